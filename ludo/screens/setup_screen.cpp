/*
 * Holds the choices common to the screens that set up a game, and writes them straight into the
 * GameManager, where whatever starts the game can read them. ActivateFor puts toggles and session
 * back to the defaults at each opening; later choices of mode and colour are checked before they
 * are stored. A tutorial hint is offered until a stored flag marks it as finished.
 */
#include "ludo/screens/setup_screen.h"

#include "engine/device/settings.h"
#include "engine/ui/label.h"
#include "engine/ui/toggle.h"
#include "ludo/gameplay/hud/tutorial_manager.h"
#include "ludo/screens/main_menu_screen.h"
#include "ludo/session/game_manager.h"
#include "ludo/session/stored_settings_constants.h"

namespace qo::ludo::ui {
namespace {

using namespace utilityScripts;
using common::StoredSettingsConstants::GAME_MODE_TUTORIAL;
using game::GameManager;
using tutorial::TutorialManager;

constexpr double kHintDelaySeconds = 0.5;
constexpr char kNormalModeText[] =
    "The classic board. Sling adds tiles that fling tokens on and give extra rolls.";
constexpr char kSlingModeText[] =
    "Land on a sling » to leap 2 tiles on and roll again. A dice tile gives one more roll, then moves.";

}  // namespace

void SetupScreen::ActivateFor(MyGameType gameType) {
    // Switching a toggle on may set off its listeners, so this comes before the session is written
    // and the defaults below have the last word.
    for (const auto& toggle : defaultToggles) toggle->SetOn(true);
    Screen::Activate();
    GameManager& session = *GameManager::Instance();
    session.gameTypeData.gameType = gameType;
    session.gameTypeData.gameMode = MyGameMode::Normal;
    session.tokenColorId = gameplay::PlayerColors::Red;
    // Goes through the virtual method because the derived screen decides which player count type 1
    // means.
    OnSelectGameType(1);
    // The mode was assigned directly above, bypassing OnSelectGameMode, so the text has to be
    // refreshed here.
    ShowGameMode();
}

void SetupScreen::OnButton(const std::string& buttonName) {
    if (buttonName == "Button-Start") return Start();
    Screen::OnButton(buttonName);
}

void SetupScreen::OnBackButtonClick() {
    SwitchTo<MainMenuScreen>();
}

void SetupScreen::OnSelectGameMode(int mode) {
    // The enum can be made from any int, hence the test that follows: a mode of 7 leaves the
    // session's mode as it was, and the text is simply shown again.
    const MyGameMode chosen{mode};
    if (chosen == MyGameMode::Normal || chosen == MyGameMode::Sling)
        GameManager::Instance()->gameTypeData.gameMode = chosen;
    ShowGameMode();
}

void SetupScreen::ShowGameMode() {
    const bool isSling = GameManager::Instance()->gameTypeData.gameMode == MyGameMode::Sling;
    gameModeText->SetText(isSling ? kSlingModeText : kNormalModeText);
}

void SetupScreen::OnSelectColor(int colorId) {
    // Valid ids run from 0 to kColorCount - 1; any other leaves the colour unchanged.
    if (colorId < 0 || colorId >= gameplay::kColorCount) return;
    GameManager::Instance()->tokenColorId = static_cast<gameplay::PlayerColors>(colorId);
}

void SetupScreen::SetPlayerCount(int count) {
    GameManager::Instance()->gameTypeData.playerCount = PlayerCount{count};
}

void SetupScreen::OfferHint() {
    // Any stored value but 1 counts as not yet finished; FinishHint writes the 1.
    if (engine::Settings::GetInt(GAME_MODE_TUTORIAL) != 1) Run(ShowHintSoon());
}

engine::Routine SetupScreen::ShowHintSoon() {
    co_await engine::Seconds(kHintDelaySeconds);
    TutorialManager::Instance()->ShowTutorialStep(tutorial::TutorialType::GameModeSelection);
}

void SetupScreen::FinishHint() {
    engine::Settings::SetInt(GAME_MODE_TUTORIAL, 1);
    TutorialManager::Instance()->DisableTutorial();
}

void SetupScreen::OnDisable() {
    // Takes away a hint that is still showing but leaves the stored flag alone, so an unfinished
    // hint is offered again. A missing manager is tolerated.
    if (const auto hints = TutorialManager::Instance()) hints->DisableTutorial();
}

}  // namespace qo::ludo::ui
