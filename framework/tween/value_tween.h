#pragma once

#include "framework/tween/tweener.h"

namespace VTools::Tween {

/// Base of a tween of the class `Kind` that takes a `Value` from one end to the other.
template <class Kind, class Value>
class ValueTween : public Tweener {
public:
    Value from;
    Value to;

    /// Takes the value of `go` from where it is to `target`.
    static engine::Ref<Kind> Begin(engine::Ref<engine::Object> go, float duration, Value target) {
        const engine::Ref<Kind> tween = Tweener::Begin<Kind>(go, duration);
        tween->AimAt(target);
        return tween;
    }

    virtual Value value() const = 0;
    virtual void SetValue(Value value) = 0;

    void SetStartToCurrentValue() override { from = value(); }
    void SetEndToCurrentValue() override { to = value(); }
    void SetCurrentValueToStart() override { SetValue(from); }
    void SetCurrentValueToEnd() override { SetValue(to); }

protected:
    ValueTween(Value start, Value end) : from(start), to(end) {}

    void OnUpdate(float factor, bool /*isFinished*/) override { SetValue(engine::Lerp(from, to, factor)); }

    void AimAt(Value target) {
        from = value();
        to = target;
        SkipIfInstant();
    }
};

/// Unlike engine::Lerp, goes beyond the ends where a curve overshoots.
inline engine::Vec3 Blend(engine::Vec3 from, engine::Vec3 to, float factor) {
    return from * (1 - factor) + to * factor;
}

}  // namespace VTools::Tween
