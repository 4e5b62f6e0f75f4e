#pragma once

#include <algorithm>
#include <limits>

#include "engine/core/scene.h"
#include "engine/ui/box.h"
#include "tests/support/test_host.h"

// Where a match's pop-ups rise, for the tests of the games that pop scores up.
namespace minigames {

/// The lowest edge of what the strip along the top, or the overlay of an asynchronous battle, shows.
inline float LowestEdgeOfTheStrip() {
    float lowest = std::numeric_limits<float>::infinity();
    int parts = 0;
    for (const char* name :
         {"PlayerPanel", "OpponentPanel", "MatchClock", "Button-InGameExit", "AsyncScore", "Lives"}) {
        if (const engine::Ref<engine::Object> part = engine::Scene::Find(name)) {
            lowest = std::min(lowest, engine::BoxOf(part).ScreenRect().min.y);
            ++parts;
        }
    }
    EXPECT_GE(parts, 3);
    return lowest;
}

/// The highest that any floating text reaches in the next two seconds, by when all are gone.
inline float HighestPopUp(support::TestHost& host) {
    float highest = -std::numeric_limits<float>::infinity();
    for (int frame = 0; frame < 120; ++frame) {
        engine::Scene::Walk(engine::Among::Active, [&](engine::Object& object) {
            if (object.Name() == "FloatingText")
                highest = std::max(highest, engine::BoxOf(object).ScreenRect().max.y);
        });
        host.Step();
    }
    return highest;
}

}  // namespace minigames
