#pragma once

#include "engine/animation/animator.h"
#include "engine/ui/image.h"
#include "minigames/knife/support/timer.h"

namespace KunaiThrow {

/// Darkens the screen before a change of scene, and clears it afterwards.
class ScreenFader : public engine::Component {
public:
    static constexpr float DURATION = 0.37f;
    static constexpr const char* kOutState = "ScreenFader_Out";
    static constexpr const char* kInState = "ScreenFader_In";

    static inline engine::Ref<ScreenFader> instance;

    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::Image> image;

    void GotoScene(int sceneIndex);
    void FadeOut(Timer::Task onComplete = {});
    void FadeIn(Timer::Task onComplete = {});

private:
    void OnCreate() override;
    void OnStart() override;
};

}  // namespace KunaiThrow
