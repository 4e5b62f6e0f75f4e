/*
 * Moves an object along a straight line with an added push that grows and fades, then sets it
 * exactly on its destination.
 */
#include "minigames/bubble/board/arc_move.h"

#include "engine/core/time.h"

namespace BubbleShooter {

engine::Routine ArcMove(engine::Ref<engine::Object> object, engine::Vec3 destination, float duration,
                        engine::Vec3 manipulate) {
    constexpr float kCloseEnough = 0.05f;
    const engine::Vec3 start = object->Position();
    float elapsed = 0;
    // A duration of zero skips the loop, and with it the division by duration.
    while (elapsed < duration && glm::distance(object->Position(), destination) >= kCloseEnough) {
        // For a duration of 1 this rises to 0.5 halfway and falls back to 0. The clamp matters
        // from two seconds up, where it caps the push at one `manipulate`.
        const float lift = engine::Clamp01(engine::PingPong(elapsed, duration / 2));
        object->SetPosition(engine::Lerp(start, destination, elapsed / duration) + manipulate * lift);
        co_await engine::NextFrame();
        elapsed += engine::Time::Delta();
    }
    object->SetPosition(destination);
}

}  // namespace BubbleShooter
