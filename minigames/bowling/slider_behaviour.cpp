#include "minigames/bowling/slider_behaviour.h"

#include <algorithm>

#include "engine/core/time.h"

namespace bowling {
namespace {

constexpr float kStopDegrees = 28;
/// The cursor turns further than its parent, so that the arrow bends as the ball's path will.
constexpr float kCursorBend = 2.2f;

}  // namespace

void SliderBehaviour::OnDisable() {
    StopRoutines();
    PointAt(0);
}

engine::Routine SliderBehaviour::Sway() {
    float target = -maxSliderValue;
    while (true) {
        if (zRot == target) {
            target = -target;
        } else {
            const float next = engine::MoveTowards(zRot, target, speed * engine::Time::Delta());
            PointAt(std::clamp(next, -kStopDegrees, kStopDegrees));
        }
        co_await engine::NextFrame();
    }
}

void SliderBehaviour::PointAt(float degrees) {
    zRot = degrees;
    cursorParent->SetLocalEuler({0, 0, zRot});
    sliderCursor->SetLocalEuler({0, 0, kCursorBend * zRot});
}

}  // namespace bowling
