#pragma once

#include <cstdint>

#include "engine/core/clock.h"

/// Game time, which has a scale and stands still while the app is away, and real time, which does neither.
namespace engine::Time {

/// The logic of one frame always covers this long, before scaling.
inline constexpr double kFrameSeconds = 1.0 / 60;
inline constexpr float kDefaultFixedStepSeconds = 0.02f;

/// Game seconds since the engine started.
double Now();
/// Game seconds that this frame covers; inside a fixed step, that step's length.
float Delta();
inline float UnscaledDelta() {
    return static_cast<float>(kFrameSeconds);
}
/// The number of the frame that is running, or that ran last.
std::int64_t FrameCount();

float Scale();
/// 0 freezes the game, but not buttons or the network. Survives scene loads.
void SetScale(float scale);

float FixedStep();
/// Every scene starts with the default.
void SetFixedStep(float seconds);
/// How far this frame lies between the last fixed step and the next, 0..1.
float FixedStepShare();

/// Monotonic seconds since the engine started, time away included. Any thread.
double Real();
/// Any thread.
UtcTime UtcNow();

}  // namespace engine::Time
