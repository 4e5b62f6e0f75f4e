/*
 * Keeps a number between two ends and shows it as a fill and a knob. A press or drag goes through
 * MoveTo to SetValue, which raises Changed only if the number differs from before.
 */
#include "engine/ui/slider.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/internal/tree.h"

namespace engine {

float Slider::Value() const {
    // Limited on reading too, because `min` and `max` can change after the value was set. If they
    // cross, `min` wins.
    return std::max(min, std::min(value_, max));
}

void Slider::SetValue(float value) {
    const float before = Value();
    value_ = std::max(min, std::min(wholeNumbers ? std::round(value) : value, max));
    Show();
    if (value_ != before) Changed.Raise(value_);
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Control::OnPointerDown(event);
    MoveTo(event.position);
}

void Slider::MoveTo(Vec2 screenPoint) {
    if (!IsPressed() || !IsInteractable()) return;
    const Ref<Object> track = knob ? knob->GetObject().Parent() : Ref<Object>(GetObject());
    const Rect span = ui_tree::RectFor(track);
    // On a track from -100 to 100, a touch at 50 is a share of 0.75, which is 7.5 between 0 and
    // 10.
    SetValue(Lerp(min, max, InverseLerp(span.min.x, span.max.x, track->ToLocal({screenPoint, 0}).x)));
}

void Slider::Show() {
    const float share = InverseLerp(min, max, Value());
    if (fill) fill->fillAmount = share;
    if (knob) knob->Place({share, 0.5f});
}

}  // namespace engine
