/*
 * Turns each frame's touches into calls on handlers. The object that hears a press and the one
 * that hears its drag are both looked up when the finger lands, and stay the same wherever it goes
 * next. Route first brings the presses it holds up to date, then begins new ones, then turns the
 * wheel.
 */
#include "engine/ui/internal/pointer_router.h"

#include <algorithm>

#include "engine/ui/control.h"
#include "engine/ui/internal/tree.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_system.h"

namespace engine {
namespace {

// A finger may stray this far from where it landed and still be tapping.
constexpr float kTremblePixels = 20;
constexpr float kPixelsPerWheelNotch = 220;

// Keeps its value when a press lands on nothing or on a control that is not interactable.
Ref<Object> lastPressedControl;

template <class Handler>
void Tell(Ref<Object> target, void (Handler::*method)(const PointerEvent&), const PointerEvent& event) {
    // The target may have been doomed since the finger landed, so this is asked at each event.
    if (!target || target->IsDoomed()) return;
    target->Notify<Component>([&](Component& component) {
        auto* handler = dynamic_cast<Handler*>(&component);
        if (handler && component.IsRunning()) (handler->*method)(event);
    });
}

void TurnWheel() {
    if (Input::Wheel() == 0) return;
    const Ref<Object> target = ui_tree::NearestWith<ScrollView>(Ui::HitTest(Input::PointerPosition()));
    const Ref<ScrollView> view = target ? target->Get<ScrollView>() : nullptr;
    // A positive distance scrolls towards the end, so one notch of +1 moves 220 towards the start.
    if (view && view->IsInteractable()) view->ScrollBy(-Input::Wheel() * kPixelsPerWheelNotch);
}

}  // namespace

void PointerRouter::Route() {
    const std::vector<Touch> touches(Input::Touches().begin(), Input::Touches().end());
    // The list is emptied and refilled with the presses that go on.
    for (Press& press : std::exchange(presses_, {})) {
        const auto touch = std::ranges::find(touches, press.event.touchId, &Touch::id);
        // A known id that begins again means its release was never seen. The old press is
        // cancelled here, before the second loop begins the new one.
        const bool lost = touch == touches.end() || touch->phase == TouchPhase::Began;
        if (lost || touch->phase == TouchPhase::Canceled) {
            End(press, true);
            continue;
        }
        // Moved before it ends, so the last stretch of a drag is delivered before OnDragEnd.
        Move(press, touch->position);
        if (touch->phase == TouchPhase::Ended) {
            End(press, false);
        } else {
            presses_.push_back(press);
        }
    }
    for (const Touch& touch : touches) {
        if (touch.phase == TouchPhase::Began) Begin(touch);
    }
    TurnWheel();
}

Ref<Object> PointerRouter::LastPressedControl() {
    return lastPressedControl;
}

Ref<Object> PointerRouter::ObjectAt(Vec2 screenPoint) const {
    const Ref<Object> hit = Ui::HitTest(screenPoint);
    // The UI comes first; the world is asked only where no UI was hit.
    return hit || !pickWorld_ ? hit : pickWorld_(screenPoint);
}

void PointerRouter::Begin(const Touch& touch) {
    const Ref<Object> hit = ObjectAt(touch.position);
    if (!hit) return;
    const Press press{{touch.id, touch.position, touch.position, {}, hit},
                      ui_tree::NearestWith<PointerHandler>(hit),
                      ui_tree::NearestWith<DragHandler>(hit)};
    presses_.push_back(press);
    const Ref<Control> control = press.pointerTarget ? press.pointerTarget->Get<Control>() : nullptr;
    // Set before OnPointerDown, so a handler that asks for it already gets this press's control.
    if (control && control->IsInteractable()) lastPressedControl = press.pointerTarget;
    Tell(press.pointerTarget, &PointerHandler::OnPointerDown, press.event);
}

void PointerRouter::Move(Press& press, Vec2 position) {
    PointerEvent& event = press.event;
    event.delta = position - std::exchange(event.position, position);
    if (event.delta == Vec2{} || !press.dragTarget) return;

    if (!press.dragging) {
        // Measured straight from the landing point: 12 across and 16 up is exactly 20, and still
        // no drag.
        if (glm::distance(position, event.pressPosition) <= kTremblePixels) return;
        press.dragging = true;
        // A button inside a scroll view is released here without a click, and emptying the target
        // keeps End from telling it again. If one object takes both, it stays the target and hears
        // the release in End.
        if (press.pointerTarget != press.dragTarget) {
            Tell(std::exchange(press.pointerTarget, {}), &PointerHandler::OnPointerUp, event);
        }
        Tell(press.dragTarget, &DragHandler::OnDragBegin, event);
    }
    // The first OnDrag follows OnDragBegin at once and carries only this frame's movement, not the
    // whole way from the landing point.
    Tell(press.dragTarget, &DragHandler::OnDrag, event);
}

void PointerRouter::End(const Press& press, bool canceled) {
    // Asked first, because the release itself may move or cover the target.
    const bool clicked =
        !canceled && press.pointerTarget &&
        ui_tree::NearestWith<PointerHandler>(ObjectAt(press.event.position)) == press.pointerTarget;
    Tell(press.pointerTarget, &PointerHandler::OnPointerUp, press.event);
    if (clicked) Tell(press.pointerTarget, &PointerHandler::OnClick, press.event);
    // A cancelled press gets its OnPointerUp and OnDragEnd too, just no click, so handlers can
    // undo what they began.
    if (press.dragging) Tell(press.dragTarget, &DragHandler::OnDragEnd, press.event);
}

}  // namespace engine
