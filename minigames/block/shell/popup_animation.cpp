/*
 * Plays a window's opening and closing animations and, after the closing, destroys or deactivates
 * the window. The stack manager reaches it through the two free functions, whose result tells
 * whether the window had such a component.
 */
#include "minigames/block/shell/popup_animation.h"

#include "engine/ui/canvas.h"

namespace BlockBuilder {

namespace {

constexpr double kCloseSeconds = 0.2;

}  // namespace

void PopupAnimation::OnCreate() {
    if (WindowContent) PopupAnimator = WindowContent->Get<engine::Animator>();
    if (BlackLayImage) BlackLayFadeAnimator = BlackLayImage->Get<engine::Animator>();
    // Clearing the flags here is what lets the later steps trigger the animators without testing
    // them for null.
    if (!BlackLayFadeAnimator) UseBackgroundFadeEffect = false;
    if (!PopupAnimator) AnimateOnLoad = AnimateOnDestroy = false;
}

void PopupAnimation::OnWindowAdded() {
    opening_ = After(0, [this] {
        if (!AnimateOnLoad) return;
        PopupAnimator->Trigger("Open");
        if (UseBackgroundFadeEffect) BlackLayFadeAnimator->Trigger("FadeIn");
    });
}

void PopupAnimation::OnWindowRemove() {
    // A window removed before its deferred opening has run must not receive "Open" after "Close".
    opening_.Stop();
    if (AnimateOnDestroy) {
        PopupAnimator->Trigger("Close");
        if (UseBackgroundFadeEffect) BlackLayFadeAnimator->Trigger("FadeOut");
    }
    // It is off the stack already, so its buttons would act on another window.
    const auto group = GetObject().GetOrAdd<engine::Group>();
    group->interactable = false;
    After(kCloseSeconds, [this, group] {
        // A window that is only deactivated can be shown again, and its buttons must work then.
        group->interactable = true;
        if (DestroyOnRemove) {
            GetObject().Destroy();
        } else {
            GetObject().SetActive(false);
        }
    });
}

bool ExtentionMethods::OnWindowLoad(engine::Object& window) {
    const auto animation = window.Get<PopupAnimation>();
    if (animation) animation->OnWindowAdded();
    return static_cast<bool>(animation);
}

bool ExtentionMethods::OnWindowRemove(engine::Object& window) {
    const auto animation = window.Get<PopupAnimation>();
    if (animation) animation->OnWindowRemove();
    // On true the window disposes of itself after 0.2 seconds, so the caller must not destroy it
    // as well.
    return static_cast<bool>(animation);
}

}  // namespace BlockBuilder
