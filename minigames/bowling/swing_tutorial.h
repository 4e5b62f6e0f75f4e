#pragma once

#include "engine/animation/animator.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"

namespace bowling {

/// The hand that teaches the swing, until the player has thrown a first ball on this device.
class SwingTutorial : public engine::Component {
public:
    static constexpr const char* tutorialName = "bowlinginteractive";
    // The states of `tutHandAnim`.
    static constexpr const char* kPullBack = "PullBack";
    static constexpr const char* kSwipeForward = "SwipeForward";

    engine::Ref<engine::Animator> tutHandAnim;
    engine::Ref<engine::Object> tutArrow;
    engine::Ref<engine::Image> tutPhaseImg;
    engine::Ref<engine::Object> tutArrowBallDir;
    engine::Sprite tutphase1ArabicSprite;
    engine::Sprite tutphase1EnglishSprite;
    engine::Sprite tutphase2ArabicSprite;
    engine::Sprite tutphase2EnglishSprite;
    bool isTutorial = false;

    // These three do nothing unless the tutorial is running.
    void ShowPullBack() { ShowPhase(false); }
    void ShowSwipeForward() { ShowPhase(true); }
    /// Ends it for good.
    void Finish();

private:
    void OnStart() override;
    void ShowPhase(bool forward);
};

}  // namespace bowling
