#pragma once

#include "engine/animation/animator.h"
#include "engine/core/object.h"

namespace qo::ludo {

/// Plays a screen's way in when it is enabled, and its way out on request.
class ScreenTransitionController : public engine::Component {
public:
    /// With the states "EnableScreen" and "DisableScreen".
    engine::Ref<engine::Animator> animator;

    void HideScreen() { animator->Play("DisableScreen"); }
    /// For the cue at the end of the way out.
    void DisableScreenObject() { GetObject().SetActive(false); }

private:
    void OnEnable() override { animator->Play("EnableScreen"); }
};

}  // namespace qo::ludo
