/*
 * Gives a chess game its look: the wooden board, templates for squares and pieces, highlights,
 * camera and light. DressBoard hands the visual table one builder for squares and one per piece
 * type, to be run for the objects made from them. Every piece carries both a solid model and a
 * flat picture on separate layers, and the camera's masks decide which of the two is seen. Sizes
 * and positions are tied together by the constants for the board's side, surface, centre and
 * stand, so a change to one of them affects the rim, the framing and the views.
 */
#include "chess/game/set/chess_set.h"

#include "chess/game/board/board_marks.h"
#include "chess/game/board/rotate_chess_piece_by_color.h"
#include "chess/game/input/clickable.h"
#include "chess/game/set/piece_shapes.h"
#include "engine/core/lower_case.h"
#include "engine/physics/colliders_3d.h"
#include "engine/render/shapes.h"
#include "engine/render/sunlight.h"

namespace ChessEngine::Game {
namespace {

namespace shapes = engine::shapes;
using engine::Color;
using engine::Material;
using engine::Sprite;
using engine::SpriteRenderer;

constexpr int kSolidPieceLayer = 8;
constexpr int kFlatPieceLayer = 9;

/// Just under the squares' objects, which carry the highlights.
constexpr float kSurfaceHeight = 0.115f;
// Eight squares of side 1 and a border of 0.4 on each side.
constexpr float kBoardSide = 8.8f;
// A quarter turn about x, which lays an upright sprite on the board and, used for the camera,
// makes it look straight down.
const Vec3 kLyingFlat{90, 0, 0};

const Material kIvory{.color = Color::Hex(0xFCF1DC), .gloss = 0.6f};
const Material kEbony{.color = Color::Hex(0x4A425C), .gloss = 0.85f};
const Material kGilt{.color = Color::Hex(0xFFC83D), .gloss = 0.9f};
const Material kRimWood{.color = Color::Hex(0x6B3A1E), .gloss = 0.6f};

void BuildSquare(Ref<Object> square) {
    // It reaches a little above the wood, so that a tap on a piece's body counts for the square it stands on.
    constexpr float kTapDepth = 0.36f;
    // After this turn the square's local z axis is vertical, so the third size of the collider is
    // its height and the first two cover the square.
    square->SetLocalEuler(kLyingFlat);
    square->Add<engine::BoxCollider>(Vec3{1, 1, kTapDepth});
    const Ref<VisualChessTableTile> tile = square->Add<VisualChessTableTile>();
    tile->Renderer = square->Add<SpriteRenderer>();
    tile->Renderer->size = {1, 1};
    // A renderer of its own, so that a mark and a highlight can lie on one square together. It
    // stays transparent until its alpha is raised.
    tile->MarkRenderer = square->AddChild("Mark")->Add<SpriteRenderer>(Sprite(), -1);
    tile->MarkRenderer->size = {1, 1};
    tile->MarkRenderer->SetAlpha(0);
    square->Add<Clickable>()->PrimaryClicked.Listen(*tile, [tile](Ref<Clicker>, Vec2) { tile->Select(); });
}

void BuildPiece(Ref<Object> piece, ChessPieceType type, const engine::Mesh& mesh) {
    const Ref<Object> model = piece->AddChild("Model");
    model->SetLayer(kSolidPieceLayer);
    const Ref<engine::MeshRenderer> renderer = model->Add<engine::MeshRenderer>(mesh);
    renderer->receivesShadow = false;
    if (type == ChessPieceType::King) renderer->materials = {kGilt, kIvory};

    const Ref<VisualChessPiece> view = piece->Add<VisualChessPiece>();
    view->offset = {0, -0.01f, 0};
    view->m_WhiteMaterial = kIvory;
    view->m_BlackMaterial = kEbony;

    // Both players are to see a knight's profile rather than its neck.
    const Ref<RotateChessPieceByColor> facing = piece->Add<RotateChessPieceByColor>();
    // The colours always stand half a turn apart. A knight gets 200 for White and 380 for Black,
    // which is the same as 20; other pieces get 0 and 180.
    facing->whiteRotation = type == ChessPieceType::Knight ? 200 : 0;
    facing->blackRotation = facing->whiteRotation + 180;

    const Ref<Object> picture = piece->AddChild("Picture", {0, 0.04f, 0});
    picture->SetLayer(kFlatPieceLayer);
    const Ref<ChessPieceSprite> flat = piece->Add<ChessPieceSprite>();
    flat->whiteSprite = PiecePicture(type, ChessColor::White);
    flat->blackSprite = PiecePicture(type, ChessColor::Black);
    flat->spriteRenderer = picture->Add<SpriteRenderer>(Sprite(), 1);
    flat->spriteRenderer->size = Vec2{1.62f};
}

// Four copies of one rail, each turned together with its offset, so that the offset along z
// becomes one along x for the quarter turns. A rail 9.0 long reaches 4.5 to either side, and its
// outer face lies at 4.41 + 0.09 = 4.5 from the middle, so the corners close. The camera's framed
// box uses the same 4.5 and has to change with it.
engine::Shape RimShape() {
    const engine::Shape rail = shapes::RoundedBox({kBoardSide + 0.2f, 0.46f, 0.18f}, 0.07f, 3);
    engine::Shape rim;
    for (const float degrees : {0.0f, 90.0f, 180.0f, 270.0f}) {
        rim.Add(rail,
                {engine::Euler({0, degrees, 0}) * Vec3{0, -0.17f, kBoardSide / 2 + 0.01f}, {0, degrees, 0}});
    }
    return rim;
}

void AddWoodenBoard(Ref<Object> parent) {
    // The parent's origin is not the middle of the squares, hence the shift by kBoardCenter; the
    // rim, as a child, follows it.
    const Ref<Object> board = parent->AddChild("Board", kBoardCenter + kSurfaceHeight * engine::kUp);
    const Material inlay{.texture = Sprite("chess/board"), .gloss = 0.1f};
    board->Add<engine::MeshRenderer>(shapes::Plane(Vec2{kBoardSide}), inlay)->castsShadow = false;
    const auto rim = board->AddChild("Rim")->Add<engine::MeshRenderer>(RimShape(), kRimWood);
    rim->castsShadow = rim->receivesShadow = false;
}

/// Looks at the board's stand from that far away.
CameraConfig Orbit(float pitch, float yaw, float distance, float fieldOfView) {
    const Vec3 rotation{pitch, yaw, 0};
    // Steps back from the stand against the viewing direction, then down by 0.75, so the line of
    // sight passes a little below the stand. A pitch of 55, a yaw of 0 and a distance of 14.9 give
    // a camera at about {0, 11.96, -7.3}.
    return {kBoardStand - engine::Euler(rotation) * engine::kForward * distance - 0.75f * engine::kUp,
            rotation, fieldOfView};
}

}  // namespace

Sprite PiecePicture(ChessPieceType type, ChessColor color) {
    return Sprite(engine::LowerCase(fmt::format("chess/{}_{}", ToString(color), ToString(type))));
}

void DressBoard(ChessGameManager& manager) {
    AddWoodenBoard(manager.GetObject());
    const Ref<VisualChessTable> table = manager.GetObject().AddChild("Table")->Add<VisualChessTable>();
    table->tileTemplate = {"Square", BuildSquare};
    for (const ChessPieceType type : kPieceTypes) {
        // The mesh is made here, once per type, and captured, so PieceShape does not run again for
        // each piece that is built.
        const auto build = [type, mesh = engine::Mesh(PieceShape(type))](Ref<Object> piece) {
            BuildPiece(piece, type, mesh);
        };
        table->pieceTemplates[type] = {std::string(ToString(type)), build};
    }
    manager.visualTable = table;
    manager.m_SelectedHighlightMaterial = Sprite("chess/selected");
    manager.m_MoveHighlightMaterial = Sprite("chess/move");
    manager.m_AttackHighlightMaterial = Sprite("chess/attack");
    const Ref<BoardMarks> marks = manager.GetObject().Add<BoardMarks>();
    marks->lastMoveMaterial = Sprite("chess/last_move");
    marks->checkMaterial = Sprite("chess/check");
}

Ref<CameraHandler> AddBoardCamera() {
    const Ref<Object> object = Object::Create("BoardCamera");
    const Ref<CameraHandler> handler = object->Add<CameraHandler>();
    handler->boardCamera = object->Add<engine::Camera>();
    handler->boardCamera->backdrop = Sprite("chess/hall");
    handler->boardCamera->layers = 0;
    handler->boardCamera->nearPlane = 2;
    handler->boardCamera->farPlane = 40;
    // Each mask shows everything but the other view's pieces. Without them, a model and its
    // picture would be drawn on the same square.
    handler->topDownlayerMask = ~engine::LayerBit(kSolidPieceLayer);
    handler->threeDLayerMask = ~engine::LayerBit(kFlatPieceLayer);
    // Around the board's middle: the wood with its rim, and the tallest piece on any square.
    handler->framedBoxes = {
        {.center = {0, -0.055f, 0}, .halfSize = {4.5f, 0.23f, 4.5f}},
        {.center = {0, 0.94f, 0}, .halfSize = {3.85f, 0.82f, 3.85f}, .isInTopDownView = false}};
    // Both players' boards are turned so that their own first rank lies nearest to the camera.
    handler->firstRankEdge = {0, kSurfaceHeight, -3};
    // A view is a position, a rotation and a field of view. This one is written out, while the
    // other three circle the stand through Orbit and differ in yaw: 0 from behind the first rank,
    // -32 from a corner and 90 from the side.
    handler->topDownCameraMode = {{0, 11.8f, 0}, kLyingFlat, 70};
    handler->thirdPersonCameraMode = Orbit(55, 0, 14.9f, 70);
    handler->cornerViewCameraMode = Orbit(48, -32, 17.4f, 68);
    handler->sideViewCameraMode = Orbit(48, 90, 15.3f, 70);
    return handler;
}

Ref<Object> AddLighting() {
    const Ref<Object> sun = Object::Create("Environment");
    sun->SetPosition(kBoardStand);
    sun->SetWorldEuler({52, 58, 0});
    const Ref<engine::Sunlight> light = sun->Add<engine::Sunlight>();
    light->color = {0.66f, 0.62f, 0.54f};
    light->skyLight = {0.52f, 0.51f, 0.56f};
    light->groundLight = {0.36f, 0.29f, 0.24f};
    // Wider than the 5.66 from the middle of the eight by eight squares to their corners.
    light->shadowRadius = 6;
    light->shadowStrength = 0.7f;
    return sun;
}

}  // namespace ChessEngine::Game
