/*
 * Starts timed motions of an object's scale, place, opacity or number. PopIn, Punch, Pulse and
 * Shake hand a curve to the object's one Displacement, added on first use, and StopMotion resets
 * that component alone. FadeTo and CountUp instead drive a Group or a Label, after stopping the
 * tweens already on it.
 */
#include "framework/look/motion.h"

#include <cmath>

#include "engine/ui/canvas.h"
#include "framework/look/internal/displacement.h"

namespace look {
namespace {

using engine::Ease;
using engine::kPi;
using engine::Tween;

constexpr float kPopSeconds = 0.32f;
constexpr float kPunchSeconds = 0.28f;
constexpr float kShakesPerSecond = 11;

class PopInOnEnable : public engine::Component {
public:
    explicit PopInOnEnable(float delaySeconds) : delaySeconds_(delaySeconds) {}

private:
    void OnEnable() override { PopIn(GetObject(), delaySeconds_); }

    float delaySeconds_;
};

}  // namespace

Tween PopIn(Ref<Object> object, float delaySeconds) {
    const auto shape = [](float share) { return engine::Eased(Ease::OutBack, share); };
    return object->GetOrAdd<Displacement>()->Swell(kPopSeconds, shape).Delay(delaySeconds);
}

void PopInWhenShown(Ref<Object> object, float delaySeconds) {
    object->Add<PopInOnEnable>(delaySeconds);
}

Tween Punch(Ref<Object> object, float swell) {
    // The root makes it rise quickly and settle slowly.
    const auto shape = [swell](float share) { return 1 + swell * std::sin(kPi * std::sqrt(share)); };
    return object->GetOrAdd<Displacement>()->Swell(kPunchSeconds, shape);
}

Tween Pulse(Ref<Object> object, float swell, float periodSeconds) {
    // The cosine starts and ends at 1 with no slope, so repeats join without a jerk; halfway it
    // reaches 1 + swell.
    const auto shape = [swell](float share) { return 1 + swell * (1 - std::cos(2 * kPi * share)) / 2; };
    return object->GetOrAdd<Displacement>()->Swell(periodSeconds, shape).Repeat();
}

Tween Shake(Ref<Object> object, float distance, float seconds) {
    return object->GetOrAdd<Displacement>()->Shift(seconds, [distance, seconds](float share) {
        // Multiplying by seconds keeps the rate at 11 swings a second for any length: 0.4 seconds
        // gives 4.4 swings, dying down to zero.
        return Vec2{distance * (1 - share) * std::sin(2 * kPi * kShakesPerSecond * seconds * share), 0};
    });
}

void StopMotion(Ref<Object> object) {
    if (const Ref<Displacement> displacement = object->Get<Displacement>()) displacement->Reset();
}

Tween FadeTo(Ref<Object> object, float alpha, float seconds) {
    const Ref<engine::Group> group = object->GetOrAdd<engine::Group>();
    // An earlier fade would go on writing alpha too. The new one starts from the present alpha, so
    // nothing jumps.
    engine::tween::StopAll(*group);
    const auto apply = [group](float value) { group->alpha = value; };
    return engine::tween::Value(*group, group->alpha, alpha, seconds, apply).Unscaled();
}

Tween CountUp(Ref<engine::Label> label, long long from, long long to, float seconds) {
    engine::tween::StopAll(*label);
    label->SetNumber(from);
    const auto apply = [label, from, to](float share) {
        // The last step writes the target itself, free of rounding. The double keeps digits that a
        // float product would lose in large numbers.
        label->SetNumber(share < 1 ? from + std::llround(static_cast<double>(to - from) * share) : to);
    };
    return engine::tween::Value(*label, 0, 1, seconds, apply).With(Ease::OutCubic).Unscaled();
}

}  // namespace look
