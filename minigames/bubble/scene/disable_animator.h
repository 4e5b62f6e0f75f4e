#pragma once

#include "engine/animation/animator.h"

namespace BubbleShooter {

/// Lets a clip of the animator beside it end with one of two cues.
class DisableAnimator : public engine::Component {
public:
    /// Stops the animator, so that what is at rest costs nothing.
    static constexpr const char* kRestCue = "disableAnimator";
    /// Destroys the object.
    static constexpr const char* kVanishCue = "Suicide";

    void disableAnimator() { animator_->SetEnabled(false); }
    void Suicide() { GetObject().Destroy(); }

private:
    void OnCreate() override {
        animator_ = GetObject().Get<engine::Animator>();
        animator_->OnCue(kRestCue, *this, [this] { disableAnimator(); });
        animator_->OnCue(kVanishCue, *this, [this] { Suicide(); });
    }

    engine::Ref<engine::Animator> animator_;
};

}  // namespace BubbleShooter
