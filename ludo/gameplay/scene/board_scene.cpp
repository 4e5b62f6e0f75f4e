/*
 * Builds the board, its tiles and the pawns as an object tree, and fills in the fields through
 * which the game's components reach them. AddBoard lays the shared track and then each seat's home
 * column, and PathOf strings those same tiles into one seat's route, so it needs a board that
 * AddBoard has filled. AddPawn makes a single pawn in a layer that the caller supplies. The sling,
 * the extra roll, their controller and the kill effect are only described here, as a name with a
 * build function, and come into being when their template is instantiated.
 */
#include "ludo/gameplay/scene/board_scene.h"

#include "engine/animation/animator.h"
#include "engine/render/particles.h"
#include "framework/look/look.h"
#include "framework/tween/tween_scale.h"
#include "ludo/gameplay/board/board_manager.h"
#include "ludo/gameplay/board/board_tile.h"
#include "ludo/gameplay/board/highlight_follow_pawn.h"
#include "ludo/gameplay/board/pawn.h"
#include "ludo/gameplay/board/sling_controller.h"
#include "ludo/gameplay/scene/table_style.h"

namespace qo::ludo::gameplay::scene {
namespace {

using namespace layout;
using engine::Animator;
using engine::Clip;
using engine::Ease;
using engine::Object;
using engine::Ref;
using engine::Vec2;

constexpr int kExtraRollTiles = 4;
const Vec2 kCell{kCellUnits};
/// Larger than a tile, yet short of the middle of the next.
const Vec2 kPawnTouchSize{32};
// Taller than the touch area: lifted by kPawnLift, the figure reaches from 3.5 - 17.2 = -13.7 to
// 20.7 around the pawn's point, while the touch area reaches from -16 to 16.
const Vec2 kPawnSize{27.2f, 34.4f};
constexpr float kPawnLift = 3.5f;

// `point` is in the layer's own space, so in board units. The caller settles the protection:
// IsSafe decides for a track tile, and a home column tile is always protected.
Ref<BoardTile> AddTile(Ref<Object> layer, std::string name, Vec2 point, bool isProtected) {
    const Ref<BoardTile> tile = layer->AddChild(std::move(name), {point, 0})->Add<BoardTile>();
    tile->isProtectedPlace = isProtected;
    return tile;
}

void BuildSling(Ref<Object> object) {
    look::Picture(object, "ludo/sling", kCell);
    object->Add<SlingPowerup>();
}

void BuildExtraRoll(Ref<Object> object) {
    look::Picture(object, "ludo/extra_roll", kCell);
    // The clip finds its target by name, here the picture added just above, which goes by the last
    // part of its sprite's path. First and last scale are both 0.9, so the loop has no jump.
    object->Add<Animator>()->AddState(
        "Beckon", Clip().Looping().ScaleEvenly("extra_roll", {{0, 0.9f}, {0.7f, 1.05f}, {1.4f, 0.9f}}));
    object->Add<AdditioalRollPowerup>();
}

void BuildSlingController(Ref<Object> object) {
    const Ref<SlingController> controller = object->Add<SlingController>();
    for (int seat = 0; seat < kSeatCount; ++seat) {
        // The offset counts from the seat's own start, and TrackIndex turns it into an index on
        // the shared track, so every seat meets its sling after the same number of steps. The
        // index is kept in a Byte and has to fit one.
        controller->slingTilesIndices.push_back(static_cast<Byte>(TrackIndex(seat, kSlingOffset)));
    }
    controller->slingTemplate = {"Sling", BuildSling};
    controller->additionalRollTemplate = {"ExtraRoll", BuildExtraRoll};
    controller->noOfAdditionalRollPowers = kExtraRollTiles;
}

Ref<Object> AddHighlight(Ref<Object> pawn) {
    const auto marker = look::Area(pawn, "Highlight", kCell).At(0, -1.5f).Hidden();
    // Beneath every pawn, so that it hides none that shares the tile.
    marker->Add<engine::Canvas>(order::kHighlights);
    look::Picture(marker, "ludo/pawn_ring", Vec2{38});
    // A loop ends at -135 degrees and the next begins at 0. The restart stays unseen only with a
    // ring that looks the same after every 45 degrees, since 135 is three such steps.
    marker->Add<Animator>()->AddState(
        "Turn", Clip()
                    .Looping()
                    .Turn("pawn_ring", {{0, {0, 0, 0}}, {1, {0, 0, -135}, Ease::Linear}})
                    .ScaleEvenly("pawn_ring", {{0, 0.92f}, {0.5f, 1.06f}, {1, 0.92f}}));
    marker->Add<controller::HighlightFollowPawn>();
    return marker;
}

/// A flash that swells and is gone again.
Ref<VTools::Tween::TweenScale> AddBlast(Ref<Object> pawn) {
    const Ref<Object> flash = look::Picture(pawn, "look/rays", Vec2{90}).Tinted(look::Color::Hex(0xA347FF));
    flash->SetLocalScale(0);
    const auto tween = flash->Add<VTools::Tween::TweenScale>();
    tween->from = engine::Vec3{0};
    tween->duration = 0.6f;
    // The curve ends at 0, where it began, so the flash leaves nothing on the pawn once it has
    // run. Until the tween is enabled, the zero scale set above keeps it out of sight.
    tween->animationCurve = engine::Curve({{0, 0}, {0.3f, 1}, {1, 0}});
    tween->SetEnabled(false);
    return tween;
}

void BuildPawnCut(Ref<Object> object) {
    const auto flash = look::Picture(object, "look/ring", Vec2{70}).Tinted(look::kAlert);
    flash.Root()->Add<Animator>()->AddState(
        "Burst",
        Clip().ScaleEvenly("", {{0, 0.2f}, {0.45f, 1, Ease::OutCubic}}).Fade("", {{0.15f, 1}, {0.45f, 0}}));
    // Stars are born during the first 0.1 seconds and live 0.9 at most, so the last is gone about
    // one second after the start. The ring is done after 0.45.
    object->Add<engine::ParticleEmitter>(engine::ParticleEffect{
        .sprites = {engine::Sprite("look/star")},
        .burst = 14,
        .runSeconds = 0.1f,
        .lifeSeconds = {0.5f, 0.9f},
        .speed = {60, 150},
        .size = {8, 15},
        .degreesPerSecond = {-300, 300},
        .gravity = {0, -120, 0},
        .drag = 2.5f,
    });
}

}  // namespace

Ref<BoardManager> AddBoard(Ref<Object> parent) {
    const Vec2 size{kBoardCells * kCellUnits};
    const Ref<Object> root = look::Area(parent, "Board", size);
    // Turns board units into pixels for all that hangs below. Whatever is laid out in pixels
    // inside the board has to undo this scale first.
    root->SetLocalScale({kPixelsPerUnit, kPixelsPerUnit, 1});

    const Ref<BoardManager> board = root->Add<BoardManager>();
    board->board = look::Picture(root, "ludo/board", size);
    board->antiBoard = look::Area(board->board, "AntiBoard", size);
    board->slingControllerTemplate = {"SlingController", BuildSlingController};

    const Ref<Object> tiles = board->antiBoard->AddChild("Tiles");
    for (int index = 0; index < kTrackTiles; ++index) {
        // Added in index order, so that a tile's position in pathRef is its track index.
        board->pathRef.push_back(
            AddTile(tiles, fmt::format("Tile {}", index), TrackPoint(index), IsSafe(index)));
    }
    // The columns lie end to end in one flat list: the tile for a seat and step is at seat *
    // kColumnTiles + step. PathOf cuts out its column by that rule, so the two loops must not
    // change places.
    for (int seat = 0; seat < kSeatCount; ++seat) {
        for (int step = 0; step < kColumnTiles; ++step) {
            const std::string name = fmt::format("Column {}-{}", seat + 1, step);
            board->homePathRef.push_back(AddTile(tiles, name, ColumnPoint(seat, step), true));
        }
    }
    return board;
}

// Index 0 is the seat's own start, and kLastTrackIndex is included, so the result holds
// kLastTrackIndex + 1 track tiles followed by kColumnTiles of the column. A position in it is thus
// a pawn's relative tile index. The tiles are shared: the track tiles turn up in other seats'
// paths too. `seat` must be from 0 to kSeatCount - 1.
engine::Refs<BoardTile> PathOf(const BoardManager& board, int seat) {
    engine::Refs<BoardTile> path;
    for (int index = 0; index <= kLastTrackIndex; ++index)
        path.push_back(board.GetTile(TrackIndex(seat, index)));
    const auto column = board.homePathRef.begin() + seat * kColumnTiles;
    path.insert(path.end(), column, column + kColumnTiles);
    return path;
}

// Later children are drawn over earlier ones, so glow, blast and highlight are made before the
// figure, and the counter badge after it.
Ref<Pawn> AddPawn(Ref<Object> layer, int seat, int index) {
    const Ref<Object> object = look::Area(layer, fmt::format("Pawn {}-{}", seat + 1, index), kPawnTouchSize)
                                   .At(look::anchor::kCenter, BasePoint(seat, index))
                                   .Hidden();
    const Ref<Pawn> pawn = object->Add<Pawn>();
    pawn->pawnIndex = static_cast<Byte>(index);
    pawn->pawnCanvas = object->Add<engine::Canvas>();
    pawn->tokenAudioSource = AddSpeaker(object);
    pawn->tokenMoveSource = AddSpeaker(object, "ludo/step");
    pawn->pawnGlow = look::Sunburst(object, 96, engine::kWhite).Hidden();
    pawn->blastEfect = AddBlast(object);
    pawn->highlight = AddHighlight(object);
    pawn->pawnImage = look::Picture(object, "ludo/pawn_red", kPawnSize).Named("Figure").At(0, kPawnLift);

    // The number is a child of the disc, so showing or hiding the disc does the same for both.
    const auto badge = look::Picture(object, "look/disc", Vec2{15}).Named("Counter").At(0, -4.5f).Hidden();
    pawn->countIndicator = badge;
    pawn->countText = look::Number(badge, "1", 14);
    // The handler holds its own copy of the reference, because the local one is gone by the time
    // of a click.
    engine::OnClick(object, *pawn, [pawn] { pawn->OnPawnClicked(); });
    return pawn;
}

engine::Template PawnCutTemplate() {
    return {"PawnCut", BuildPawnCut};
}

}  // namespace qo::ludo::gameplay::scene
