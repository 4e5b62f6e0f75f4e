/*
 * Builds three scenes in code: a menu, a local game and a game with computer players. Each playing
 * scene creates its manager first and hands it to BuildTable, which adds the board, camera, sounds
 * and announcements and returns the safe area, where the scene then places its own controls. The
 * controls hold little logic themselves: their handlers call a component or load a scene by name.
 */
#include "chess/game/sandbox/sandbox_scenes.h"

#include "chess/app/scene/parts.h"
#include "chess/app/session/sounds.h"
#include "chess/game/clocks/player_indicator.h"
#include "chess/game/clocks/turn_indicator_ui.h"
#include "chess/game/input/invoke_event_after_delay.h"
#include "chess/game/input/invoke_event_on_start.h"
#include "chess/game/input/touch_clicker.h"
#include "chess/game/managers/chess_undo_manager.h"
#include "chess/game/sandbox/ai_game_settings_ui_controller.h"
#include "chess/game/sandbox/fen_start_game_controller.h"
#include "chess/game/sandbox/main_menu_ui_controller.h"
#include "chess/game/sandbox/piece_type_steal_gamemode.h"
#include "chess/game/set/chess_set.h"
#include "engine/core/scene.h"
#include "engine/ui/canvas.h"

namespace ChessEngine::Game {
namespace {

namespace anchor = engine::anchor;

// The host bridge takes any scene with "Chess" in its name for the app's.
constexpr const char* kMenuScene = "RulesMenu";
// Each name is used twice, as the target of a menu button and as the key under which the scene is
// registered, so the constant keeps the two in step.
constexpr const char* kLocalScene = "LocalPlay";
constexpr const char* kVersusScene = "VersusAI";

void BuildMenuScene() {
    const auto page = look::Page(engine::AddCanvas("Canvas"), "Menu", "Chess rules");
    // The menu is where the Back buttons of the playing scenes lead, and it has no scene of its
    // own to go back to.
    page.back.Hidden();
    const Ref<MainMenuUIController> menu = page.root->Add<MainMenuUIController>();
    menu->localPlayScene = kLocalScene;
    menu->versusAIScene = kVersusScene;
    look::Column(
        page.content,
        {look::PrimaryButton("LocalPlay-Button", "Local play").OnClick(*menu, [menu] { menu->LocalPlay(); }),
         look::PrimaryButton("VersusAI-Button", "Versus computer")
             .OnClick(*menu, [menu] { menu->VersusAI(); }),
         look::QuietButton("Quit-Button", "Quit").OnClick(*menu, [menu] { menu->QuitGame(); })});
}

/// Says whose turn it is, and for a few seconds how a game has ended.
void AddAnnouncements(Ref<Object> safe, Ref<ChessGameManager> manager) {
    constexpr float kResultSeconds = 4;
    const auto turn = look::Pill(safe, "", {420, 92}).Named("Turn").Dock(anchor::kTop, {0, 42}).Hidden();
    const Ref<TurnIndicatorUI> indicator = safe->Add<TurnIndicatorUI>();
    // The same pill serves as the text to write and as the object to show or hide, which is why it
    // can start hidden and empty.
    indicator->turnText = turn;
    indicator->turnIndicatorObject = turn;

    const auto result = look::Number(safe, "").Sized(1000, 130).Named("Result").Hidden();
    // Works as the timer for the result: GameOver shows the text and starts the delay, and
    // Triggered hides the text when the delay is over.
    const Ref<InvokeEventAfterDelay> hideResult = safe->Add<InvokeEventAfterDelay>();
    hideResult->Triggered.Listen(*hideResult, [result] { result.Hidden(); });
    manager->GameOver.Listen(*hideResult, [result, hideResult](ChessColor color, GameOverReason reason) {
        // For a win the colour is the winner's. For every other reason the colour is ignored and
        // the reason alone is shown.
        result->SetText(reason == GameOverReason::Won ? fmt::format("{} wins", ToString(color))
                                                      : std::string(ToString(reason)));
        result.Root()->SetActive(true);
        hideResult->DelayedInvoke(kResultSeconds);
    });
}

/// Builds all that the two playing scenes share around `manager`, and returns the area for their own
/// controls.
Ref<Object> BuildTable(Ref<ChessGameManager> manager) {
    // Shifts the object so that the middle of the squares, not its origin, lands on the stand: {0,
    // 0.5, 1.25} minus {-0.5, 0, -0.5} puts the origin at {0.5, 0.5, 1.75}, and the middle, half a
    // unit back on x and z, at {0, 0.5, 1.25}.
    manager->GetObject().SetPosition(kBoardStand - kBoardCenter);
    DressBoard(*manager);
    ReDuzur::AddAudio();
    AddLighting();
    const Ref<CameraHandler> cameras = AddBoardCamera();
    // The camera gets an object of its own at the middle of the board, because the manager's
    // object is off-centre by kBoardCenter.
    cameras->board = Object::Create("BoardMiddle");
    cameras->board->SetPosition(kBoardStand);
    // Clear of the buttons and the text field above the board and the buttons below it.
    cameras->keepClear = {12, 360, 12, 330};
    cameras->GetObject().Add<TouchClicker>();
    // Gives the camera its first view. AddBoardCamera leaves it with no layers to draw, so without
    // this call the board would stay invisible behind the backdrop.
    cameras->GetObject().Add<InvokeEventOnStart>()->Triggered.Listen(
        *cameras, [cameras] { cameras->UpdateCameraMode(false); });

    const Ref<Object> canvas = ReDuzur::AddScreenCanvas();
    const Ref<Object> safe = look::SafeArea(canvas);
    look::IconButton(safe, "Back-Button", "arrow_back")
        .Dock(anchor::kTopLeft, {28, 28})
        .OnClick(*manager, [] { engine::Scene::Load(kMenuScene); });
    look::IconButton(safe, "NewGame-Button", "refresh")
        .Dock(anchor::kTopRight, {28, 28})
        .OnClick(*manager, [manager] { manager->NewGame(); });
    AddAnnouncements(safe, manager);
    ReDuzur::AddPromotionChooser(canvas);
    ReDuzur::AddToast(canvas);
    return safe;
}

void BuildLocalScene() {
    const Ref<Object> board = Object::Create("Board");
    const Ref<ChessGameManager> manager = board->Add<ChessGameManager>();
    const Ref<ChessUndoManager> history = board->Add<ChessUndoManager>();
    const Ref<PieceTypeStealGamemode> variant = board->Add<PieceTypeStealGamemode>();
    // Ordinary rules apply until the switch at the bottom enables the variant.
    variant->SetEnabled(false);
    const Ref<Object> safe = BuildTable(manager);

    const Ref<FENStartGameController> fen = safe->Add<FENStartGameController>();
    fen->gameManager = manager;
    // The field and its button form one centred row: 760 wide at -132 spans -512 to 248, and 240
    // wide at 392 spans 272 to 512, which leaves a gap of 24.
    fen->fenInputField =
        look::TextField(safe, "Fen-Field", "A position as FEN", {760, 120}).Dock(anchor::kTop, {-132, 190});
    look::PrimaryButton(safe, "Load-Button", "Load", {240, 120})
        .Dock(anchor::kTop, {392, 190})
        .OnClick(*fen, [fen] { fen->StartGame(); });

    look::QuietButton(safe, "Undo-Button", "Undo", {400, 120})
        .Dock(anchor::kBottom, {-220, 220})
        .OnClick(*history, [history] { history->Undo(); });
    look::QuietButton(safe, "Redo-Button", "Redo", {400, 120})
        .Dock(anchor::kBottom, {220, 220})
        .OnClick(*history, [history] { history->Redo(); });
    look::Body(safe, "From the next game, a piece becomes what it takes", {660, 120})
        .Dock(anchor::kBottom, {-90, 60});
    // Works in both directions from the next game on: switching off does not take the variant out
    // of a game that was created with it.
    look::Switch(safe, "Steal-Toggle")
        .Dock(anchor::kBottom, {350, 60})
        ->Changed.Listen(*variant, [variant](bool isOn) { variant->SetEnabled(isOn); });
}

/// The settings of one colour's computer player.
struct SettingsRow {
    Ref<engine::Image> player;
    Ref<engine::Toggle> toggle;
    Ref<engine::Dropdown> className;
    Ref<engine::InputField> seconds;
    Ref<engine::InputField> depth;
};

// The side's name is both the heading and the prefix of the object names, so the two rows of a
// scene stay distinguishable. Headings 48 high at 68 cover 44 to 92, and the fields 120 high at
// -22 cover -82 to 38, so the two lines of the card do not touch.
SettingsRow AddSettingsRow(Ref<Object> safe, const std::string& side, Vec2 edge) {
    const Ref<Object> card = look::Card(safe, side + "Settings", {1030, 200}).Dock(edge, {0, 165});
    const auto addHeading = [card](std::string text, float x) {
        look::Caption(card, std::move(text), {180, 48}).At(x, 68);
    };
    addHeading(side, -440);
    addHeading("Computer", -280);
    addHeading("Class", 15);
    addHeading("Seconds", 290);
    addHeading("Depth", 440);
    // The braces fill SettingsRow by position, so this order has to follow its members. The
    // seconds and depth fields share a type, and swapping them would still compile. The class list
    // and both number fields start empty, and AIGameSettingsUIController fills them from the
    // manager.
    return {look::Picture(card, "look/face", {110, 110}).At(-440, -22),
            look::Switch(card, side + "-Toggle").At(-285, -22),
            look::Dropdown(card, side + "-Class", {}, {410, 120}).At(15, -22),
            look::TextField(card, side + "-Seconds", "", {130, 120}).At(298, -22),
            look::TextField(card, side + "-Depth", "", {130, 120}).At(438, -22)};
}

void BuildVersusScene() {
    const Ref<ChessAIGameManager> manager = Object::Create("Board")->Add<ChessAIGameManager>();
    // Has to be a name that ChessAIFactory lists, or the dropdowns find no entry to select. The
    // values set here are also what the panel shows first, as it reads them from the manager.
    manager->whiteChessAI = manager->blackChessAI = "MediumChessAI";
    manager->whiteAIThinkTime = manager->blackAIThinkTime = 1;
    manager->aiUseAllThinkTime = true;
    const Ref<Object> safe = BuildTable(manager);
    const SettingsRow white = AddSettingsRow(safe, "White", anchor::kBottom);
    const SettingsRow black = AddSettingsRow(safe, "Black", anchor::kTop);

    // Its aiGameManager stays unset on purpose, since OnEnable then finds the scene's manager. The
    // eight controls have no such fallback and must all be assigned before OnEnable runs.
    const Ref<AIGameSettingsUIController> settings = safe->Add<AIGameSettingsUIController>();
    settings->toggleWhiteAI = white.toggle;
    settings->whiteAIDropdown = white.className;
    settings->whiteThinkTimeField = white.seconds;
    settings->whiteThinkDepthField = white.depth;
    settings->toggleBlackAI = black.toggle;
    settings->blackAIDropdown = black.className;
    settings->blackThinkTimeField = black.seconds;
    settings->blackThinkDepthField = black.depth;

    const Ref<PlayerIndicator> players = safe->Add<PlayerIndicator>();
    players->whiteImage = white.player;
    players->blackImage = black.player;
    // The same picture that AddSettingsRow puts on each card, so a card looks right for a human
    // player from the start.
    players->humanSprite = engine::Sprite("look/face");
    players->aiSprite = engine::Sprite("chess/computer");
}

}  // namespace

// Only hands over the builders under their names and builds nothing itself. It has to run before
// one of these scenes is loaded.
void RegisterSandboxScenes() {
    engine::Scene::Register("chess", kMenuScene, BuildMenuScene);
    engine::Scene::Register("chess", kLocalScene, BuildLocalScene);
    engine::Scene::Register("chess", kVersusScene, BuildVersusScene);
}

}  // namespace ChessEngine::Game
