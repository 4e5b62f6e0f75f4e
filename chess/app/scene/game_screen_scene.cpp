/*
 * Builds the screen of a running game: corner buttons, a panel for each colour, the trays of
 * captured pieces and the room the camera must leave for them. Handles to the widgets go into
 * GameViewUI, which works on them later. Two small components act on their own: TurnLight
 * recolours a clock plate each frame from the session and the screen's shown time, and
 * BoardCurtain blanks the board camera when the screen goes off.
 */
#include "chess/app/scene/parts.h"
#include "chess/app/screens/game_view_ui.h"
#include "chess/app/session/game_data.h"
#include "chess/game/input/mouse_clicker.h"
#include "chess/game/set/chess_set.h"

namespace ReDuzur {
namespace {

namespace anchor = engine::anchor;
using ChessEngine::Game::PiecePicture;

constexpr float kEdge = 28;
/// A clock at this or less turns to the alert colour.
constexpr float kLowTimeSeconds = 30;
constexpr int kTraySlots = 16;
constexpr Vec2 kPanelSize{530, 172};
/// Between the board and the edges of the screen or the players' panels.
constexpr float kBoardGap = 12;
const Vec2 kTraySize{478, 172};

/// Keeps the board out of sight while the menus, which share its camera's backdrop, are up.
class BoardCurtain : public Component {
public:
    explicit BoardCurtain(Ref<engine::Camera> camera) : camera_(camera) {}

private:
    void OnDisable() override {
        // With an empty mask the camera draws no layer. This class never restores the mask, so
        // whoever shows the board has to set it. The check covers a camera that is no longer
        // there.
        if (camera_) camera_->layers = 0;
    }

    Ref<engine::Camera> camera_;
};

/// Lights a clock's plate while its colour is to move, in the alert colour once its time runs low.
class TurnLight : public Component {
public:
    TurnLight(Ref<GameViewUI> screen, Ref<engine::Image> plate, ChessColor color)
        : screen_(screen), plate_(plate), color_(color) {}

private:
    void OnFrame() override {
        // After the game is over neither plate is lit, though a clock at 30 seconds or less keeps
        // the dark alert shade.
        const bool isLit = Session().currentTurn == color_ && !Session().isGameOver;
        const bool isLow = screen_->ShownSeconds(color_) <= kLowTimeSeconds;
        if (isLow) {
            plate_->color = isLit ? look::kAlert.Darker(0.15f) : look::kAlert.Darker(0.6f);
        } else {
            plate_->color = isLit ? look::kGreen.Darker(0.3f) : look::kWell;
        }
    }

    Ref<GameViewUI> screen_;
    Ref<engine::Image> plate_;
    ChessColor color_;
};

struct PlayerPanel {
    Ref<engine::Box> box;
    Ref<engine::Label> name;
    Ref<KUVSDK::WebImage> avatar;
    Ref<engine::Label> clock;
    Ref<engine::Image> clockPlate;
};

// The colour is fixed for the panel's life: it decides the king on the badge, the object names and
// which clock TurnLight asks for.
PlayerPanel AddPlayerPanel(Ref<Object> parent, Ref<GameViewUI> screen, ChessColor color) {
    const std::string side(ToString(color));
    const Ref<Object> card = look::Card(parent, side + "Panel", kPanelSize);
    const auto avatar = KUVSDK::WebAvatar(card, 136, color == ChessColor::White ? look::kText : look::kQuiet)
                            .Dock(anchor::kLeft, {18, 0});
    // The name runs from 174 to 440, and the badge starts at 530 - 18 - 62 = 450, so a wider name
    // would run under it.
    const auto name =
        look::Heading(card, "", {266, 60}).TextSize(42).Aligned(engine::Align::Left).Named(side + "Name");
    name.Dock(anchor::kTopLeft, {174, 12});
    const Ref<Object> badge =
        look::Picture(card, "look/disc", {62, 62}).Tinted(look::kMutedText).Dock(anchor::kTopRight, {18, 10});
    look::Picture(badge, PiecePicture(ChessPieceType::King, color).Name(), {50, 50});
    const auto plate = look::Plate(card, side + "ClockPlate", {338, 78}).Dock(anchor::kBottomLeft, {172, 16});
    plate.Root()->Add<TurnLight>(screen, plate, color);
    const auto clock = look::Heading(plate, "", {320, 72}).TextSize(56).Named(side + "Clock");
    return {engine::BoxOf(card), name, avatar, clock, plate};
}

Ref<engine::Box> AddTray(Ref<Object> parent, ChessColor color, Refs<engine::Image>& slots) {
    constexpr int kColumns = kTraySlots / 2;
    constexpr float kStep = 56;
    const Ref<Object> tray = look::Plate(parent, fmt::format("{}Captures", ToString(color)), kTraySize,
                                         look::kMutedText.WithAlpha(0.55f));
    for (int slot = 0; slot < kTraySlots; ++slot) {
        // Eight columns of 56 centred on the tray: slot 0 lies at (0 - 3.5) * 56 = -196 in the
        // upper row, slot 7 at 196, and slot 8 is back at -196 in the lower row. Dividing by 2.0f
        // keeps the half column. The pictures are 72 wide and so overlap by 16.
        const Vec2 place{(slot % kColumns - (kColumns - 1) / 2.0f) * kStep, slot < kColumns ? 39 : -39};
        slots.push_back(look::Picture(tray, "chess/white_pawn", {72, 72}).Named("Slot").At(place.x, place.y));
    }
    return engine::BoxOf(tray);
}

void AddButtons(GameViewUI& screen, Ref<Object> safe) {
    const Vec2 gap{kEdge, kEdge};
    screen.helpButton = look::IconButton(safe, "Help-Button", "help_outline").Dock(anchor::kTopLeft, gap);
    screen.pauseButton = look::IconButton(safe, "Pause-Button", "pause").Dock(anchor::kTopRight, gap);
    screen.cameraSideViewMode =
        look::IconButton(safe, "SideView-Button", "cameraswitch").Dock(anchor::kBottomLeft, gap);
    const auto camera = look::IconButton(safe, "Camera-Button", "").Dock(anchor::kBottomRight, gap);
    screen.cameraMode = camera;
    screen.twoDSprite = engine::Sprite("chess/view_flat");
    screen.threeDSprite = engine::Sprite("chess/view_solid");
    screen.cameraModePicture =
        look::Picture(look::CaptionOf(camera)->GetObject(), "chess/view_flat", {84, 84});
}

}  // namespace

void AddGameScreen(Ref<Object> canvas, Ref<ChessEngine::Game::CameraHandler> cameras) {
    const Ref<engine::Camera> boardCamera = cameras->boardCamera;
    const Ref<Object> root = look::Layer(canvas, "GameViewUI");
    const Ref<GameViewUI> screen = AddScreen<GameViewUI>(root);
    screen->computerPicture = engine::Sprite("chess/computer");
    root->Add<BoardCurtain>(boardCamera);
    root->Add<ChessEngine::Game::MouseClicker>()->m_CameraOverride = boardCamera;

    const Ref<Object> safe = look::SafeArea(root);
    AddButtons(*screen, safe);

    constexpr float kButtonRow = 2 * kEdge + look::kTouchSize;
    constexpr float kPlayerBand = kButtonRow + kPanelSize.y + kBoardGap;
    // The sides keep 12 clear. Above and below, the camera leaves the button row, a panel of 172
    // and another 12, so a change of panel height carries over to the board's room.
    cameras->keepClear = {kBoardGap, kPlayerBand, kBoardGap, kPlayerBand};
    const Ref<Object> seats = look::Layer(safe, "Seats", {kEdge, kButtonRow, kEdge, kButtonRow});
    const PlayerPanel white = AddPlayerPanel(seats, screen, ChessColor::White);
    // The player fields take White's parts and the opponent fields Black's, so here the two words
    // stand for colours and not for who sits at the device.
    screen->playerRect = white.box;
    screen->playerName = white.name;
    screen->playerAvatar = white.avatar;
    screen->playerRemainingTime = white.clock;
    screen->playerTimerBg = white.clockPlate;
    const PlayerPanel black = AddPlayerPanel(seats, screen, ChessColor::Black);
    screen->opponentRect = black.box;
    screen->opponentName = black.name;
    screen->opponentAvatar = black.avatar;
    screen->opponentRemainingTime = black.clock;
    screen->opponenetTimerBg = black.clockPlate;

    const Ref<Object> trays = look::Layer(seats, "ReviewBoard");
    screen->reviewBoard = trays->Add<ReviewBoard>();
    screen->reviewBoard->whiteReviewBoard =
        AddTray(trays, ChessColor::White, screen->reviewBoard->whitePieces);
    screen->reviewBoard->blackReviewBoard =
        AddTray(trays, ChessColor::Black, screen->reviewBoard->blackPieces);
    // Two opposite corners of the seats layer, measured from its middle: for 1000 by 1400 they are
    // (500, -700) and (-500, 700). The size is the one the layer has at this moment.
    const Vec2 corner = engine::BoxOf(trays).Size() / 2.0f;
    screen->cachePositionData = {{corner.x, -corner.y}, {-corner.x, corner.y}};
}

}  // namespace ReDuzur
