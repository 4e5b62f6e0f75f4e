/*
 * Keeps game time as plain file state and takes real time from a Clock. BeginFrame adds one scaled
 * frame to the time not yet stepped, and RunFixedSteps uses that up in whole fixed steps. The
 * clock pointer and the real start are atomic because Real and UtcNow may be called from any
 * thread.
 */
#include "engine/core/time.h"

#include <algorithm>

#include "engine/core/internal/timekeeper.h"

namespace engine {
namespace {

constexpr float kShortestFixedStepSeconds = 0.001f;
constexpr float kHighestScale = 100;

struct GameTime {
    double now = 0;
    double delta = Time::kFrameSeconds;
    double notYetStepped = 0;
    std::int64_t frameCount = 0;
    float scale = 1;
    float fixedStep = Time::kDefaultFixedStepSeconds;
    bool inFixedStep = false;
};

constinit GameTime game;
constinit std::atomic<const Clock*> injectedClock = nullptr;
constinit std::atomic<double> realStart = 0;

const Clock& CurrentClock() {
    static const SystemClock system;
    const Clock* injected = injectedClock;
    return injected ? *injected : system;
}

}  // namespace

double Time::Now() {
    return game.now;
}
float Time::Delta() {
    return game.inFixedStep ? game.fixedStep : static_cast<float>(game.delta);
}
std::int64_t Time::FrameCount() {
    return game.frameCount;
}
float Time::Scale() {
    return game.scale;
}
void Time::SetScale(float scale) {
    // A negative or NaN scale fails the comparison and becomes 0.
    game.scale = scale > 0 ? std::min(scale, kHighestScale) : 0;
}
float Time::FixedStep() {
    return game.fixedStep;
}
void Time::SetFixedStep(float seconds) {
    // The lower bound keeps the step above zero; at zero the loop in RunFixedSteps would never end
    // and FixedStepShare would divide by zero.
    game.fixedStep = std::max(kShortestFixedStepSeconds, seconds);
}
float Time::FixedStepShare() {
    return std::min(1.0f, static_cast<float>(game.notYetStepped / game.fixedStep));
}
double Time::Real() {
    return CurrentClock().MonotonicSeconds() - realStart;
}
UtcTime Time::UtcNow() {
    return CurrentClock().UtcNow();
}

void timekeeper::Reset(const Clock* clock) {
    game = {};
    injectedClock = clock;
    // Must follow the line above, so that the start is read from the clock that Real will use.
    realStart = CurrentClock().MonotonicSeconds();
}

void timekeeper::BeginFrame() {
    ++game.frameCount;
    game.delta = Time::kFrameSeconds * game.scale;
    game.now += game.delta;
    game.notYetStepped += game.delta;
}

void timekeeper::RunFixedSteps(FunctionRef<void()> step) {
    game.inFixedStep = true;
    // What is left over carries into the next frame. With scale 1 and a step of 0.02, frame 1
    // brings 0.0167 and runs no step; frame 2 makes it 0.0333, runs one step and leaves 0.0133.
    while (game.notYetStepped >= game.fixedStep) {
        game.notYetStepped -= game.fixedStep;
        step();
    }
    game.inFixedStep = false;
}

}  // namespace engine
