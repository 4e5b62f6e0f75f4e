/*
 * Turns pointer events into activations by following one touch from press through release to
 * click. OnPointerUp moves its id from pressingTouch_ to releasedTouch_, and OnClick accepts that
 * id alone, so the release must arrive before the click.
 */
#include "engine/ui/control.h"

#include "engine/ui/box.h"
#include "engine/ui/internal/tree.h"

namespace engine {

bool Control::IsInteractable() const {
    return interactable_ && ui_tree::GroupEffectOn(GetObject()).interactable;
}

void Control::SetInteractable(bool interactable) {
    if (std::exchange(interactable_, interactable) == interactable) return;
    // Dropping the press means that its later release matches nothing and cannot activate the
    // control.
    pressingTouch_.reset();
    StateChanged.Raise();
}

void Control::OnAttach() {
    BoxOf(GetObject());
}

void Control::OnDisable() {
    releasedTouch_.reset();
    if (std::exchange(pressingTouch_, std::nullopt)) StateChanged.Raise();
}

void Control::OnPointerDown(const PointerEvent& event) {
    releasedTouch_.reset();
    if (IsPressed() || !IsInteractable()) return;
    pressingTouch_ = event.touchId;
    StateChanged.Raise();
}

void Control::OnPointerUp(const PointerEvent& event) {
    if (pressingTouch_ != event.touchId) return;
    releasedTouch_ = std::exchange(pressingTouch_, std::nullopt);
    StateChanged.Raise();
}

void Control::OnClick(const PointerEvent& event) {
    // The exchange uses up the release even when the click is refused.
    if (std::exchange(releasedTouch_, std::nullopt) != event.touchId || !IsInteractable()) return;
    Tapped.Raise();
    OnActivate();
}

}  // namespace engine
