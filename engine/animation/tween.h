#pragma once

#include <functional>
#include <memory>

#include "engine/animation/curve.h"
#include "engine/animation/ease.h"
#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace engine {

class Visual;

/// A change spread over time. It runs by itself from the next animation phase on, whether or not its
/// target is active, and ends with its target. This is only a handle: dropping it stops nothing.
class Tween {
public:
    struct State;
    static constexpr int kForever = -1;

    Tween() = default;
    explicit Tween(std::weak_ptr<State> state) : state_(std::move(state)) {}

    /// Linear unless told otherwise.
    Tween With(Ease ease) const;
    Tween With(Curve curve) const;
    /// The starting value is read when the delay is over.
    Tween Delay(float seconds) const;
    /// Plays that many times in all.
    Tween Repeat(int times = kForever) const;
    /// Goes there and back that many times.
    Tween PingPong(int times = kForever) const;
    /// Goes on at time scale 0, as the UI should.
    Tween Unscaled() const;
    /// Called at the natural end, not after Stop.
    Tween Then(std::function<void()> action) const;

    bool IsRunning() const;
    /// Leaves the value where it is.
    void Stop() const;
    /// `co_await tween.Finished()` waits for its end.
    Wait Finished() const;

private:
    std::weak_ptr<State> state_;
};

namespace tween {

/// Calls `apply` in each frame with a value on its way from `from` to `to`, for as long as `target` lives.
Tween Value(const Tracked& target, float from, float to, float seconds, std::function<void(float)> apply);

// From the present value.
Tween Position(Ref<Object> object, Vec3 to, float seconds);
Tween LocalPosition(Ref<Object> object, Vec3 to, float seconds);
Tween Scale(Ref<Object> object, Vec3 to, float seconds);
inline Tween Scale(Ref<Object> object, float to, float seconds) {
    return Scale(object, Vec3{to}, seconds);
}
/// By the shortest way.
Tween LocalRotation(Ref<Object> object, Quat to, float seconds);
/// About one of its own axes, by any number of degrees.
Tween Turn(Ref<Object> object, Vec3 axis, float degrees, float seconds);
// The target of these two is the visual's object.
Tween Tint(Ref<Visual> visual, Color to, float seconds);
Tween Fade(Ref<Visual> visual, float alpha, float seconds);

/// Stops every tween of that target.
void StopAll(const Tracked& target);

}  // namespace tween
}  // namespace engine
