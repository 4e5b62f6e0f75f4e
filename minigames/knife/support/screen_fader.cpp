#include "minigames/knife/support/screen_fader.h"

#include "engine/core/scene.h"
#include "minigames/knife/support/startup_request.h"

namespace KunaiThrow {

void ScreenFader::OnCreate() {
    instance = this;
    engine::Scene::Loaded.Listen(*this, [this] {
        if (animator->StateName() == kOutState) FadeIn();
    });
}

void ScreenFader::OnStart() {
    StartupRequest::Init(*this);
}

void ScreenFader::GotoScene(int sceneIndex) {
    FadeOut([sceneIndex] { engine::Scene::Load(sceneIndex); });
}

void ScreenFader::FadeOut(Timer::Task onComplete) {
    animator->Trigger(kOutState);
    image->SetVisible(true);
    if (onComplete) Timer::Schedule(*this, DURATION, std::move(onComplete));
}

void ScreenFader::FadeIn(Timer::Task onComplete) {
    animator->Trigger(kInState);
    Timer::Schedule(*this, DURATION, [this, onComplete = std::move(onComplete)] {
        image->SetVisible(false);
        if (onComplete) onComplete();
    });
}

}  // namespace KunaiThrow
