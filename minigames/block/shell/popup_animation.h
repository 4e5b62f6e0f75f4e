#pragma once

#include "engine/animation/animator.h"
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace BlockBuilder {

/// Eases a window in and out. What its window has no animator for is switched off.
class PopupAnimation : public engine::Component {
public:
    bool AnimateOnLoad = true;
    bool AnimateOnDestroy = true;
    /// Otherwise a removed window is only deactivated.
    bool DestroyOnRemove = true;
    bool UseBackgroundFadeEffect = true;
    /// The dimming image; its animator has the states "FadeIn" and "FadeOut".
    engine::Ref<engine::Object> BlackLayImage;
    /// The panel; its animator has the states "Open" and "Close".
    engine::Ref<engine::Object> WindowContent;

    void OnWindowAdded();
    void OnWindowRemove();

private:
    void OnCreate() override;

    engine::Ref<engine::Animator> PopupAnimator;
    engine::Ref<engine::Animator> BlackLayFadeAnimator;
    engine::Job opening_;
};

/// Each plays the window's PopupAnimation, and is false when it has none.
namespace ExtentionMethods {

bool OnWindowLoad(engine::Object& window);
bool OnWindowRemove(engine::Object& window);

}  // namespace ExtentionMethods

}  // namespace BlockBuilder
