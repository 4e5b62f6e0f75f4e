#pragma once

#include "engine/core/object.h"
#include "engine/ui/box.h"

namespace KUVSDK {

/// Where one of the SDK's passing notices is centred: a point of the safe area, and a distance from it.
struct NoticeSpot {
    engine::Vec2 anchor = engine::anchor::kTop;
    engine::Vec2 offset;

    void Place(engine::Ref<engine::Object> notice) const { engine::BoxOf(notice).Place(anchor, offset); }
};

/// Where the offline strip and the pause box sit over play in one orientation: clear of the players' strip,
/// of the game's hints and of what is played with. They may show at once, so they must not meet either.
struct NoticeSpots {
    /// Under the players' strip, over the far end of most games' play; a game whose pieces lie there sets
    /// its own.
    NoticeSpot offline{engine::anchor::kTop, {0, -275}};
    NoticeSpot pause{engine::anchor::kTop, {0, -500}};
};

}  // namespace KUVSDK
