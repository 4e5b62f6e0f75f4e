/*
 * Shows the tutorial as a scene of its own or as a page of the current one, and marks it as shown
 * in the device's settings under the game's name.
 */
#include "sdk/session/kuv_tutorial_state.h"

#include "engine/core/scene.h"
#include "engine/device/settings.h"
#include "sdk/data/text.h"
#include "sdk/ui/kuv_tut_ui.h"

namespace KUVSDK {

void KUVTutorialState::Init() {
    // OnEnter stores 1 here, so a nonzero value means an earlier showing and the page gets hidden.
    if (engine::Settings::GetInt(Config().GameName) == 0) return;
    tutorialUI = engine::Scene::Find<KUVTutUI>();
    if (tutorialUI) tutorialUI->Hide(false);
}

void KUVTutorialState::OnEnter() {
    if (Manager().useSceneFlow && !Trimmed(Manager().tutorialScene).empty()) {
        engine::Scene::Load(Manager().tutorialScene);
    } else {
        tutorialUI = engine::Scene::Find<KUVTutUI>();
        tutorialUI->Show();
    }
    engine::Settings::SetInt(Config().GameName, 1);
}

void KUVTutorialState::OnExit() {
    if (!Manager().useSceneFlow && tutorialUI) tutorialUI->Hide(false);
}

}  // namespace KUVSDK
