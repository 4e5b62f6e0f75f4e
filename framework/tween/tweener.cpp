#include "framework/tween/tweener.h"

#include "engine/core/time.h"

namespace VTools::Tween {

namespace {

namespace Time = engine::Time;

constexpr float kHalfPi = 1.5707964f;
constexpr float kTwoPi = 6.2831855f;
/// The speed of a tween without a duration.
constexpr float kInstantAmountPerSecond = 1000;

float Squared(float value) {
    return value * value;
}

float Bounce(float v) {
    if (v < 0.363636f) return 7.5685f * Squared(v);
    if (v < 0.727272f) return 7.5625f * Squared(v - 0.545454f) + 0.75f;
    if (v < 0.90909f) return 7.5625f * Squared(v - 0.818181f) + 0.9375f;
    return 7.5625f * Squared(v - 0.9545454f) + 0.984375f;
}

float Ease(Tweener::Method method, float v) {
    switch (method) {
        case Tweener::Method::Linear: break;
        case Tweener::Method::EaseIn: return 1 - std::sin(kHalfPi * (1 - v));
        case Tweener::Method::EaseOut: return std::sin(kHalfPi * v);
        case Tweener::Method::EaseInOut: return v - std::sin(kTwoPi * v) / kTwoPi;
        case Tweener::Method::BounceIn: return Bounce(v);
        case Tweener::Method::BounceOut: return 1 - Bounce(1 - v);
    }
    return v;
}

float Steepen(Tweener::Method method, float eased) {
    switch (method) {
        case Tweener::Method::EaseIn: return Squared(eased);
        case Tweener::Method::EaseOut: return 1 - Squared(1 - eased);
        case Tweener::Method::EaseInOut: {
            const float fromMiddle = 2 * eased - 1;
            return std::copysign(1 - Squared(1 - std::abs(fromMiddle)), fromMiddle) * 0.5f + 0.5f;
        }
        default: return eased;
    }
}

float Fraction(float value) {
    return value - std::floor(value);
}

}  // namespace

float Tweener::amountPerDelta() const {
    const float amount = duration > 0 ? 1 / duration : kInstantAmountPerSecond;
    return reversed ? -amount : amount;
}

void Tweener::Play(bool forward) {
    reversed = !forward;
    SetEnabled(true);
    Step();
}

void Tweener::ResetToBeginning() {
    mStarted = false;
    mFactor = reversed ? 1 : 0;
    Sample(mFactor, /*isFinished=*/false);
}

void Tweener::Toggle() {
    reversed = mFactor > 0;
    SetEnabled(true);
}

void Tweener::Reset() {
    if (mStarted) return;
    SetStartToCurrentValue();
    SetEndToCurrentValue();
}

void Tweener::Sample(float factor, bool isFinished) {
    float eased = Ease(method, engine::Clamp01(factor));
    if (steeperCurves) eased = Steepen(method, eased);
    OnUpdate(animationCurve.IsEmpty() ? eased : animationCurve.At(eased), isFinished);
}

void Tweener::Restart(float seconds) {
    mStarted = false;
    duration = seconds;
    mFactor = 0;
    reversed = false;
    style = Style::Once;
    animationCurve = engine::Curve::Linear();
    eventReceiver = {};
    callWhenFinished.clear();
    SetEnabled(true);
}

void Tweener::SkipIfInstant() {
    if (duration > 0) return;
    Sample(1, /*isFinished=*/true);
    SetEnabled(false);
}

void Tweener::Step() {
    const double now =
        ignoreTimeScale ? static_cast<double>(Time::FrameCount()) * Time::kFrameSeconds : Time::Now();
    if (!std::exchange(mStarted, true)) mStartTime = now + delay;
    if (now < mStartTime) return;

    mFactor += amountPerDelta() * (ignoreTimeScale ? Time::UnscaledDelta() : Time::Delta());
    const bool isPastAnEnd = mFactor > 1 || mFactor < 0;
    if (style == Style::Once && (duration == 0 || isPastAnEnd)) return Finish();
    if (isPastAnEnd) TurnAtEnds();
    Sample(mFactor, /*isFinished=*/false);
}

void Tweener::TurnAtEnds() {
    if (style == Style::PingPong) {
        mFactor = mFactor > 1 ? 1 - Fraction(mFactor) : Fraction(-mFactor);
        reversed = !reversed;
    } else if (mFactor > 1) {
        mFactor = Fraction(mFactor);
    } else {
        mFactor = -mFactor;
        reversed = false;
    }
}

void Tweener::Finish() {
    mFactor = engine::Clamp01(mFactor);
    Sample(mFactor, /*isFinished=*/true);
    SetEnabled(false);
    if (current) return;

    current = this;
    onFinished.Raise();
    addedOnFinished.Raise();
    onFinishedOneShot.Raise();
    onFinishedOneShot.Clear();
    if (eventReceiver && !callWhenFinished.empty()) eventReceiver->SendMessage(callWhenFinished);
    current = {};
}

void Tweener::SetOnFinished(const engine::Tracked& owner, std::function<void()> del, bool oneShot) {
    Run(ReplaceListeners(owner, std::move(del), oneShot));
}

void Tweener::AddOnFinished(const engine::Tracked& owner, std::function<void()> del, bool oneShot) {
    Run(AddListener(owner, std::move(del), oneShot));
}

void Tweener::RemoveOnFinished(const engine::Tracked& owner) {
    if (onFinished.HasListeners()) addedOnFinished.Remove(owner);
}

void Tweener::Subscribe(Owner owner, std::function<void()> del, bool oneShot) {
    if (owner && del) (oneShot ? onFinishedOneShot : addedOnFinished).Listen(*owner, std::move(del));
}

engine::Routine Tweener::ReplaceListeners(Owner owner, std::function<void()> del, bool oneShot) {
    co_await engine::NextFrame();
    onFinished.Clear();
    addedOnFinished.Clear();
    Subscribe(owner, std::move(del), oneShot);
}

engine::Routine Tweener::AddListener(Owner owner, std::function<void()> del, bool oneShot) {
    co_await engine::NextFrame();
    Subscribe(owner, std::move(del), oneShot);
    SetOnFinished(
        *this, [this] { mStarted = false; }, /*oneShot=*/false);
}

}  // namespace VTools::Tween
