#pragma once

#include <functional>
#include <string>

#include "engine/animation/curve.h"
#include "engine/core/event.h"
#include "engine/core/object.h"

namespace VTools::Tween {

enum class Direction { Reverse = -1, Toggle = 0, Forward = 1 };

/// Base of the components that drive one value of their object, a step in each frame while enabled.
/// One that plays once disables itself at its end.
class Tweener : public engine::Component {
public:
    enum class Method { Linear, EaseIn, EaseOut, EaseInOut, BounceIn, BounceOut };
    enum class Style { Once, Loop, PingPong };

    /// The tween whose end is being reported. One that ends meanwhile reports nothing.
    static inline engine::Ref<Tweener> current;

    Method method = Method::Linear;
    Style style = Style::Once;
    /// Applied after `method`, unless it has no keys.
    engine::Curve animationCurve = engine::Curve::Linear();
    bool ignoreTimeScale = true;
    /// These two are in seconds.
    float delay = 0;
    float duration = 1;
    bool steeperCurves = false;
    /// Begin reuses only tweens of group 0.
    int tweenGroup = 0;
    /// For the listeners that a scene wires.
    engine::Event<> onFinished;
    engine::Event<> onFinishedOneShot;
    /// Gets the message `callWhenFinished` at the end, and finds this tween in `current`.
    engine::Ref<engine::Object> eventReceiver;
    std::string callWhenFinished;

    /// Restarts the group-0 `T` of `go`, which is added if there is none. Its easing, delay and listeners
    /// stay.
    template <class T>
    static engine::Ref<T> Begin(engine::Ref<engine::Object> go, float duration) {
        engine::Ref<T> tween;
        for (const engine::Ref<T>& candidate : go->GetAll<T>()) {
            if (!tween && candidate->tweenGroup == 0) tween = candidate;
        }
        if (!tween) tween = go->Add<T>();
        tween->Restart(duration);
        return tween;
    }

    /// The change of the factor per second; negative in reverse.
    float amountPerDelta() const;
    float tweenFactor() const { return mFactor; }
    void SetTweenFactor(float factor) { mFactor = engine::Clamp01(factor); }
    Direction direction() const { return reversed ? Direction::Reverse : Direction::Forward; }

    /// Goes on from where it is, with one step at once.
    void Play(bool forward = true);
    void PlayForward() { Play(true); }
    void PlayReverse() { Play(false); }
    void ResetToBeginning();
    /// Plays forward from the very start, and backward from anywhere else.
    void Toggle();
    /// Makes the present value both ends, unless it is playing.
    void Reset();
    /// Eases `factor` and applies it.
    void Sample(float factor, bool isFinished);

    /// One frame from now, drops every permanent listener and adds `del`, which lasts as long as `owner`.
    void SetOnFinished(const engine::Tracked& owner, std::function<void()> del, bool oneShot);
    /// Adds `del` one frame from now. A frame later every permanent listener is dropped, so use `oneShot`.
    void AddOnFinished(const engine::Tracked& owner, std::function<void()> del, bool oneShot);
    /// Removes what `owner` added with these two, but only while the scene's own listeners are there.
    void RemoveOnFinished(const engine::Tracked& owner);

    virtual void SetStartToCurrentValue() {}
    virtual void SetEndToCurrentValue() {}
    virtual void SetCurrentValueToStart() {}
    virtual void SetCurrentValueToEnd() {}

protected:
    /// Applies the eased factor to the driven value.
    virtual void OnUpdate(float factor, bool isFinished) = 0;
    /// Without a duration, jumps to the end and reports nothing.
    void SkipIfInstant();

private:
    using Owner = engine::Ref<const engine::Tracked>;

    void OnStart() override { Step(); }
    void OnFrame() override { Step(); }
    void OnDisable() override { mStarted = false; }

    void Restart(float seconds);
    void Step();
    void TurnAtEnds();
    void Finish();
    void Subscribe(Owner owner, std::function<void()> del, bool oneShot);
    engine::Routine ReplaceListeners(Owner owner, std::function<void()> del, bool oneShot);
    engine::Routine AddListener(Owner owner, std::function<void()> del, bool oneShot);

    engine::Event<> addedOnFinished;
    bool mStarted = false;
    double mStartTime = 0;
    bool reversed = false;
    float mFactor = 0;
};

}  // namespace VTools::Tween
