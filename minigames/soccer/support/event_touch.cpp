/*
 * Reads the frame's touches, passes each one on through Touched, and sorts the finished ones into
 * taps and swipes. OnFrame remembers where a touch began, and Conclude compares that with where it
 * ended.
 */
#include "minigames/soccer/support/event_touch.h"

#include "engine/core/scene.h"

namespace SoccerStrike {

Ref<EventTouch> EventTouch::Instance() {
    const Ref<EventTouch> present = engine::Scene::Find<EventTouch>();
    // While the scene is torn down nothing new is made, so callers may get a null reference then.
    if (present || engine::Scene::IsTearingDown()) return present;
    return Object::Create("EventTouchSingleTon")->Add<EventTouch>();
}

void EventTouch::OnFrame() {
    using engine::TouchPhase;
    for (const engine::Touch& touch : engine::Input::Touches()) {
        Touched.Raise(touch);
        if (touch.phase == TouchPhase::Began) beginnings_[touch.id] = touch.position;
        if (touch.phase != TouchPhase::Ended && touch.phase != TouchPhase::Canceled) continue;
        // Extracting forgets the touch in either case, but a canceled one raises neither tap nor
        // swipe. One whose beginning was not seen yields an empty handle and is skipped.
        const auto beginning = beginnings_.extract(touch.id);
        if (beginning && touch.phase == TouchPhase::Ended) Conclude(beginning.mapped(), touch.position);
    }
}

// The longer axis wins, and a tie counts as vertical. A travel of (30, -60) is about 67 long, over
// the default 50, and so a swipe down.
void EventTouch::Conclude(Vec2 from, Vec2 to) {
    const Vec2 travel = to - from;
    if (glm::length(travel) < minSwipeDistance) {
        Tapped.Raise(to);
    } else if (std::abs(travel.x) > std::abs(travel.y)) {
        Swiped.Raise(travel.x < 0 ? Swipe::Left : Swipe::Right);
    } else {
        Swiped.Raise(travel.y < 0 ? Swipe::Down : Swipe::Up);
    }
}

}  // namespace SoccerStrike
