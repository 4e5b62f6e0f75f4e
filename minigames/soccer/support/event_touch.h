#pragma once

#include <map>

#include "engine/input/input.h"
#include "minigames/soccer/vocabulary.h"

namespace SoccerStrike {

/// Turns touches into taps and swipes.
class EventTouch : public engine::Component {
public:
    enum class Swipe { Left, Right, Up, Down };

    /// Raised for each touch in each frame, with its phase.
    engine::Event<const engine::Touch&> Touched;
    engine::Event<Vec2> Tapped;
    engine::Event<Swipe> Swiped;
    /// A touch that ends nearer than this many pixels to where it began is a tap.
    float minSwipeDistance = 50;

    /// The scene's reader, made on first use.
    static Ref<EventTouch> Instance();

private:
    void OnFrame() override;
    void Conclude(Vec2 from, Vec2 to);

    /// Where each touch that is down began, by its id.
    std::map<int, Vec2> beginnings_;
};

}  // namespace SoccerStrike
