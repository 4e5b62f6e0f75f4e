#include "minigames/knife/support/general_function.h"

#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/device/device.h"
#include "engine/input/input.h"
#include "minigames/knife/game_manager.h"
#include "minigames/knife/scenes/scenes.h"
#include "minigames/knife/support/claim_instance.h"
#include "minigames/knife/support/knife_utils.h"
#include "minigames/knife/support/toast.h"
#include "sdk/host/current_config.h"

namespace KunaiThrow {
namespace {

constexpr double kSecondPressSeconds = 3;
constexpr float kHintSeconds = 2;

}  // namespace

void GeneralFunction::OnCreate() {
    if (!ClaimInstance(intance, *this)) return;
    GetObject().KeepAcrossScenes();
    appleLbl->SetNumber(GameManager::Apple());
}

void GeneralFunction::OnFrame() {
    if (!engine::Input::KeyReleased(engine::Key::Escape)) return;
    if (EscTime && engine::Time::Now() - *EscTime < kSecondPressSeconds) {
        engine::Device::ExitApplication();
        return;
    }
    Toast::instance->ShowMessage(KUVSDK::Wording{"Press again to exit game", "اضغط مرة أخرى للخروج"}.Chosen(),
                                 kHintSeconds);
    EscTime = engine::Time::Now();
}

void GeneralFunction::LoadSceneByName(const std::string& sceneName) {
    engine::Scene::Load(sceneName);
}

void GeneralFunction::LoadSceneWithLoadingScreen(const std::string& /*sceneName*/) {
    KnifeUtils::LoadScene(kLobbyScene, true);
}

const std::string& GeneralFunction::LoadedSceneName() {
    return engine::Scene::Name();
}

}  // namespace KunaiThrow
