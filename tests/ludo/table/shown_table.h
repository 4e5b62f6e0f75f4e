#pragma once

#include <map>
#include <string>
#include <vector>

#include "ludo/gameplay/rules/positions.h"

namespace qo::ludo::testing_support {

/// A table as a player sees it, read from the host's `dump`. It is how another process's board is checked.
struct ShownTable {
    explicit ShownTable(const std::string& dump);

    /// By player name, for those who have not left. Only true while no pawn walks.
    std::map<std::string, gameplay::SeatPositions> pawns;
    /// By player name: the indices on that player's path that carry an extra-roll tile, ascending.
    std::map<std::string, std::vector<int>> extraRolls;
    /// The names in the finish window; empty before it opens.
    std::vector<std::string> ranking;
    /// Every visible object by name, with its text.
    std::map<std::string, std::string> objects;
};

}  // namespace qo::ludo::testing_support
