/*
 * Grows a group of linked bubbles outwards from its origins, one ring of links at a time. The
 * group doubles as the queue: its entries are followed in order, and new finds go to its end.
 */
#include "minigames/bubble/board/group_search.h"

#include <cstdlib>
#include <unordered_set>

#include "minigames/bubble/board/bubble.h"

namespace BubbleShooter {
namespace {

// The delay is the x distance plus the y distance from the wave's root: root (3, 4) and bubble (5,
// 3) give 2 + 1 = 3.
void JoinWave(Bubble& bubble, const Bubble& reachedFrom) {
    bubble.rootDelay = reachedFrom.rootDelay ? reachedFrom.rootDelay : bubble;
    const Cell root = bubble.rootDelay->GetCell();
    bubble.dieDelayCount = std::abs(bubble._positionX - root.x) + std::abs(bubble._positionY - root.y);
}

}  // namespace

engine::Refs<Bubble> GetConnectedBubble(engine::Refs<Bubble> origins, int maxLinks, Follow follow) {
    engine::Refs<Bubble> group = std::move(origins);
    std::unordered_set<const Bubble*> seen;
    for (const auto& origin : group) seen.insert(origin.Get());

    // Ring by ring, so that a bubble is always reached by its shortest way and the limit holds all round.
    size_t next = 0;
    // With kAnyDistance, -1, the count of links never matches the limit, and the search ends when
    // no bubble is left to follow.
    for (int links = 0; links != maxLinks && next < group.size(); ++links) {
        for (const size_t ringEnd = group.size(); next < ringEnd; ++next) {
            // Refers to the bubble, not to its entry in the group, which push_back may move.
            const Bubble& from = *group[next];
            for (const auto& neighbour : from.linkedBubbles) {
                if (!neighbour) continue;
                if (follow == Follow::SameColor && (neighbour->ID != from.ID || neighbour->isFreezed))
                    continue;
                if (!seen.insert(neighbour.Get()).second) continue;
                JoinWave(*neighbour, from);
                group.push_back(neighbour);
            }
        }
    }
    return group;
}

}  // namespace BubbleShooter
