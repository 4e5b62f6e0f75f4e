#pragma once

#include "wire/value.h"

namespace engine {

/// The actor on each of a table's four seats, 0 where there is none: people first, and two players opposite
/// each other. Empty unless there are two to four players.
inline wire::IntArray ArrangeSeats(const wire::IntArray& people, const wire::IntArray& bots) {
    constexpr int kEmptySeat = 0;
    wire::IntArray actors = people;
    actors.insert(actors.end(), bots.begin(), bots.end());
    switch (actors.size()) {
        case 2: return {actors[0], kEmptySeat, actors[1], kEmptySeat};
        case 3: return {actors[0], actors[1], actors[2], kEmptySeat};
        case 4: return actors;
        default: return {};
    }
}

}  // namespace engine
