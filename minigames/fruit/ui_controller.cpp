/*
 * Leads from the splash screen through the menu to the game on timers. On later visits the menu
 * calls PlayBtn by itself; on the first it shows the tutorial and leaves that call to come from
 * elsewhere.
 */
#include "minigames/fruit/ui_controller.h"

#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/device/device.h"
#include "engine/device/settings.h"
#include "engine/input/input.h"
#include "minigames/fruit/scenes.h"

namespace FruitChopper {
namespace {

constexpr const char* kFirstOpenKey = "isFirstOpen";
constexpr float kSplashSeconds = 2;
constexpr float kOpponentShownSeconds = 1.5f;

}  // namespace

void SplashScene::OnStart() {
    After(kSplashSeconds, [] { engine::Scene::Load(kMenuScene); });
}

void UIController::OnStart() {
    // A missing key reads as 1, so a first visit needs nothing stored.
    if (engine::Settings::GetInt(kFirstOpenKey, 1) != 1) {
        PlayBtn();
        return;
    }
    tutorialPanel->SetActive(true);
    // Stored as soon as the tutorial shows, so leaving halfway does not bring it back.
    engine::Settings::SetInt(kFirstOpenKey, 0);
}

void UIController::OnFrame() {
    if (engine::Input::KeyPressed(engine::Key::Escape)) engine::Device::ExitApplication();
}

void UIController::PlayBtn() {
    tutorialPanel->SetActive(false);
    Run(WaitForOpponent());
}

engine::Routine UIController::WaitForOpponent() {
    waitingPanel->SetActive(true);
    co_await engine::Seconds(engine::Random().Range(4.0f, 8.0f));
    spinner->SetActive(false);
    playersProfile[1]->SetActive(true);
    co_await engine::Seconds(kOpponentShownSeconds);
    engine::Scene::Load(kGameScene);
}

}  // namespace FruitChopper
