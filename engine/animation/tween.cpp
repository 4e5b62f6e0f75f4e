/*
 * Runs timed changes of values. The tween functions put a State into the list Running, which owns
 * it; a Tween is only a weak handle, so its calls do nothing once the state is gone. Each frame
 * the runner advances the live states, which turn elapsed time into a share, shape it by curve or
 * ease and hand it to apply. Ended or stopped states, and those whose target no longer resolves,
 * are removed after the pass.
 */
#include "engine/animation/tween.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/animation/internal/tween_runner.h"
#include "engine/core/time.h"
#include "engine/render/visual.h"

namespace engine {

struct Tween::State {
    /// Takes the eased share of the way, which may overshoot 0..1.
    using Apply = std::function<void(float)>;

    Handle target;
    float seconds = 0;
    /// Reads the starting value.
    std::function<Apply()> begin;
    Apply apply;
    std::function<void()> then;

    Ease ease = Ease::Linear;
    Curve curve;
    // Below 0 while a delay is running.
    double elapsed = 0;
    int times = 1;
    bool pingPong = false;
    bool unscaled = false;
    bool stopped = false;

    bool IsLive() const { return !stopped && target.Resolve(); }

    void Advance() {
        constexpr double kSlack = 1e-5;
        elapsed += unscaled ? Time::UnscaledDelta() : Time::Delta();
        if (elapsed < 0) return;
        // Put off until the delay is over, so that the tween starts from the value its target has
        // by then.
        if (!apply) apply = begin();

        // There and back are two legs, so PingPong(3) lasts six times the seconds.
        const int legs = pingPong ? 2 * times : times;
        // The slack lets a tween end in the frame meant for it despite rounding in the summed
        // deltas. With no duration, even an endless one finishes here, before ShareOfLeg would
        // divide by zero.
        const bool finished =
            seconds <= 0 || (times != kForever && elapsed + kSlack >= double{seconds} * legs);
        // A finished tween lands exactly on its end, which for a ping-pong is where it began.
        const float share = finished ? (pingPong ? 0.0f : 1.0f) : ShareOfLeg();
        apply(curve.IsEmpty() ? Eased(ease, share) : curve.At(share));
        // Marked as stopped before then is called, so that IsRunning is already false in there. If
        // apply itself stopped the tween, then is not called.
        if (finished && !std::exchange(stopped, true) && then) then();
    }

    float ShareOfLeg() const {
        // The remainder by 2 keeps odd and even legs apart. With legs of 2 s, 3 s is 1.5 legs:
        // halfway back for a ping-pong, halfway through the second run for a repeat.
        const auto legsDone = static_cast<float>(std::fmod(elapsed / seconds, 2));
        return pingPong ? engine::PingPong(legsDone, 1) : engine::Repeat(legsDone, 1);
    }
};

namespace {

using State = Tween::State;

std::vector<std::shared_ptr<State>>& Running() {
    static std::vector<std::shared_ptr<State>> tweens;
    return tweens;
}

Tween Start(const Tracked& target, float seconds, std::function<State::Apply()> begin) {
    return Tween(Running().emplace_back(
        std::make_shared<State>(State{target.GetHandle(), seconds, std::move(begin)})));
}

/// Weighted from both ends, so that the last frame lands on `to` exactly.
template <class T>
T Mix(const T& from, const T& to, float share) {
    return from * (1 - share) + to * share;
}

Tween Glide(Ref<Object> object, Vec3 (Object::*get)() const, void (Object::*set)(Vec3), Vec3 to,
            float seconds) {
    return Start(*object, seconds, [=]() -> State::Apply {
        // The member from is read when the outer function is called, at the first step, not when
        // the tween is made.
        return [=, from = (*object.*get)()](float share) { (*object.*set)(Mix(from, to, share)); };
    });
}

}  // namespace

Tween Tween::With(Ease ease) const {
    if (const auto state = state_.lock()) state->ease = ease;
    return *this;
}

Tween Tween::With(Curve curve) const {
    if (const auto state = state_.lock()) state->curve = std::move(curve);
    return *this;
}

Tween Tween::Delay(float seconds) const {
    // Sets the clock rather than adding to it: a second call replaces the first, and a tween under
    // way waits again.
    if (const auto state = state_.lock()) state->elapsed = -seconds;
    return *this;
}

Tween Tween::Repeat(int times) const {
    if (const auto state = state_.lock()) state->times = times;
    return *this;
}

Tween Tween::PingPong(int times) const {
    if (const auto state = state_.lock()) state->pingPong = true;
    return Repeat(times);
}

Tween Tween::Unscaled() const {
    if (const auto state = state_.lock()) state->unscaled = true;
    return *this;
}

Tween Tween::Then(std::function<void()> action) const {
    if (const auto state = state_.lock()) state->then = std::move(action);
    return *this;
}

bool Tween::IsRunning() const {
    const auto state = state_.lock();
    return state && state->IsLive();
}

void Tween::Stop() const {
    if (const auto state = state_.lock()) state->stopped = true;
}

Wait Tween::Finished() const {
    // Also comes true when the tween is stopped or its target is gone, not just when it has run
    // its course.
    return Until([tween = *this] { return !tween.IsRunning(); });
}

Tween tween::Value(const Tracked& target, float from, float to, float seconds,
                   std::function<void(float)> apply) {
    return Start(target, seconds,
                 [=]() -> State::Apply { return [=](float share) { apply(Mix(from, to, share)); }; });
}

Tween tween::Position(Ref<Object> object, Vec3 to, float seconds) {
    return Glide(object, &Object::Position, &Object::SetPosition, to, seconds);
}

Tween tween::LocalPosition(Ref<Object> object, Vec3 to, float seconds) {
    return Glide(object, &Object::LocalPosition, &Object::SetLocalPosition, to, seconds);
}

Tween tween::Scale(Ref<Object> object, Vec3 to, float seconds) {
    return Glide(object, &Object::LocalScale, &Object::SetLocalScale, to, seconds);
}

Tween tween::LocalRotation(Ref<Object> object, Quat to, float seconds) {
    return Start(*object, seconds, [=]() -> State::Apply {
        return [=, from = object->LocalRotation()](float share) {
            // A weighted sum as in Mix would not keep the quaternion at length 1.
            object->SetLocalRotation(glm::slerp(from, to, share));
        };
    });
}

Tween tween::Turn(Ref<Object> object, Vec3 axis, float degrees, float seconds) {
    return Start(*object, seconds, [=]() -> State::Apply {
        return [=, from = object->LocalRotation()](float share) {
            // The angle is scaled, not the rotation blended, so 720 degrees makes two whole turns.
            // Multiplying on the right turns about the object's own axis.
            object->SetLocalRotation(from * AngleAxis(degrees * share, axis));
        };
    });
}

Tween tween::Tint(Ref<Visual> visual, Color to, float seconds) {
    return Start(visual->GetObject(), seconds, [=]() -> State::Apply {
        // The whole colour includes alpha, so a Fade on the same visual at the same time writes
        // over it or is written over.
        return [=, from = visual->color](float share) { visual->color = Mix(from, to, share); };
    });
}

Tween tween::Fade(Ref<Visual> visual, float alpha, float seconds) {
    return Start(visual->GetObject(), seconds, [=]() -> State::Apply {
        return [=, from = visual->color.a](float share) { visual->color.a = Mix(from, alpha, share); };
    });
}

void tween::StopAll(const Tracked& target) {
    // Only marks the states, which leaves the list intact when a tween's callback calls this
    // during Advance.
    for (const auto& state : Running()) state->stopped |= state->target == target.GetHandle();
}

void tween_runner::Advance() {
    auto& running = Running();
    // Tweens started by these ones' callbacks wait for the next frame.
    for (size_t i = 0, count = running.size(); i < count; ++i) {
        State& state = *running[i];
        // When Guard returns false, this tween alone is stopped and the rest go on.
        if (state.IsLive() && !Log::Guard([&state] { state.Advance(); })) state.stopped = true;
    }
    std::erase_if(running, [](const auto& state) { return !state->IsLive(); });
}

void tween_runner::StopAll() {
    // Destroys the states at once, without calling any then; handles left over report that they
    // are not running.
    Running().clear();
}

}  // namespace engine
