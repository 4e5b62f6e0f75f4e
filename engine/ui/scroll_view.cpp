/*
 * Keeps how far the content is scrolled and moves it by finger, wheel or glide. During a drag,
 * OnDrag changes the distance while OnFrame only measures the finger's speed. Once the finger is
 * gone, OnFrame spends that speed as a glide and draws back whatever lies beyond the ends.
 * PlaceContent turns the distance into the content's position.
 */
#include "engine/ui/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/stack.h"

namespace engine {
namespace {

/// A fling covers its first speed times this.
constexpr float kGlideSeconds = 0.35f;
// The glide loses a share of its speed each frame and would never quite stop, so below this it is
// set to 0.
constexpr float kRestingPixelsPerSecond = 8;
/// The share of a finger's way that the content follows beyond its ends.
constexpr float kStretch = 0.35f;
// Shares for each frame.
constexpr float kSpringBack = 0.22f;
constexpr float kBrakeBeyondEnd = 0.5f;
// The weight of the newest frame in the finger's speed, so that one jerky frame does not decide
// the fling.
constexpr float kSpeedSmoothing = 0.4f;

}  // namespace

float ScrollView::Position() const {
    return InverseLerp(0, Range(), scrolled_);
}

void ScrollView::SetPosition(float position) {
    // Rows added in this frame count too.
    if (const Ref<Stack> rows = content ? content->GetObject().Get<Stack>() : nullptr) rows->ArrangeChanges();
    scrolled_ = Clamp01(position) * Range();
    // Otherwise a glide under way would carry the content off again.
    pixelsPerSecond_ = 0;
    PlaceContent();
}

void ScrollView::ScrollBy(float distance) {
    // Counts from where the present glide would end, so quick notches add up: at rest at 100, a
    // distance of 220 aims at 320, and another one right after it at 540, if the range allows.
    const float goal = std::clamp(scrolled_ + pixelsPerSecond_ * kGlideSeconds + distance, 0.0f, Range());
    pixelsPerSecond_ = (goal - scrolled_) / kGlideSeconds;
}

void ScrollView::PlaceContent() {
    if (!content) return;
    const Rect view = BoxOf(GetObject()).LocalRect();
    Vec3 position = content->GetObject().LocalPosition();
    if (horizontal) {
        position.x = view.min.x - scrolled_ - content->LocalRect().min.x;
    } else {
        // Y points up, so scrolling towards the end raises the content: with its top at 0 in its
        // own space, the view's top at 300 and 50 scrolled, it is put at 350.
        position.y = view.max.y + scrolled_ - content->LocalRect().max.y;
    }
    if (position != content->GetObject().LocalPosition()) content->GetObject().SetLocalPosition(position);
}

void ScrollView::OnAttach() {
    Control::OnAttach();
    GetObject().GetOrAdd<Mask>();
}

void ScrollView::OnDisable() {
    Control::OnDisable();
    // A drag left open here would keep OnFrame in its drag branch and make OnDragBegin refuse the
    // next finger.
    draggingTouch_.reset();
    pixelsPerSecond_ = 0;
}

void ScrollView::OnFrame() {
    const float seconds = Time::UnscaledDelta();
    if (draggingTouch_) {
        // A finger held still before it lifts brings the speed down towards 0, so nothing is
        // flung.
        const float fingerSpeed = (scrolled_ - std::exchange(scrolledFrameBefore_, scrolled_)) / seconds;
        pixelsPerSecond_ = Lerp(pixelsPerSecond_, fingerSpeed, kSpeedSmoothing);
        return;
    }
    scrolled_ += pixelsPerSecond_ * seconds;
    // Losing this share per frame makes the whole glide come to speed times kGlideSeconds: 1000
    // covers about 350.
    pixelsPerSecond_ *= 1 - seconds / kGlideSeconds;
    if (std::abs(pixelsPerSecond_) < kRestingPixelsPerSecond) pixelsPerSecond_ = 0;

    if (const float overshoot = Overshoot(); overshoot != 0) {
        pixelsPerSecond_ *= 1 - kBrakeBeyondEnd;
        // An overshoot of 100 shrinks to 78, then about 61, if the speed is 0; below 1 it is
        // removed whole, so the content comes to rest exactly at the end.
        scrolled_ -= std::abs(overshoot) < 1 ? overshoot : overshoot * kSpringBack;
    }
}

void ScrollView::OnPointerDown(const PointerEvent& event) {
    Control::OnPointerDown(event);
    pixelsPerSecond_ = 0;
}

void ScrollView::OnDragBegin(const PointerEvent& event) {
    // The first finger keeps the drag; a second one is ignored until it ends.
    if (draggingTouch_ || !IsInteractable()) return;
    draggingTouch_ = event.touchId;
    scrolledFrameBefore_ = scrolled_;
    pixelsPerSecond_ = 0;
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (draggingTouch_ != event.touchId) return;
    const Vec3 moved =
        GetObject().ToLocal({event.position, 0}) - GetObject().ToLocal({event.position - event.delta, 0});
    const float before = Overshoot();
    scrolled_ += horizontal ? -moved.x : moved.y;
    // Only the part that is newly beyond an end is held back. With a range of 500, a move of 30
    // from 490 reaches 520, and 13 of the 20 beyond are taken off, which leaves 507.
    scrolled_ -= (Overshoot() - before) * (1 - kStretch);
}

void ScrollView::OnDragEnd(const PointerEvent& event) {
    if (draggingTouch_ == event.touchId) draggingTouch_.reset();
}

float ScrollView::Range() const {
    if (!content) return 0;
    const Vec2 excess = content->Size() - BoxOf(GetObject()).Size();
    // A content shorter than the box has no range, so however it is pulled it returns to its
    // start.
    return std::max(0.0f, horizontal ? excess.x : excess.y);
}

float ScrollView::Overshoot() const {
    return scrolled_ - std::clamp(scrolled_, 0.0f, Range());
}

}  // namespace engine
