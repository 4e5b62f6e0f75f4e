#pragma once

#include "engine/animation/animator.h"
#include "engine/core/object.h"

namespace qo::ludo::controller {

/// Plays a window's way in and its way out.
class WindowTransitionController : public engine::Component {
public:
    /// It has the states "ShowScreen" and "HideScreen"; the latter ends by calling DisableScreenObject.
    engine::Ref<engine::Animator> animator;

    void HideScreen() { animator->Play("HideScreen"); }
    void DisableScreenObject() { GetObject().SetActive(false); }

private:
    void OnEnable() override { animator->Play("ShowScreen"); }
};

}  // namespace qo::ludo::controller
