/*
 * Works out a finished game's order by splitting the seated players into winners, those still
 * playing and leavers.
 */
#include "ludo/gameplay/rules/ranking.h"

#include "ludo/gameplay/rules/positions.h"

namespace qo::ludo::gameplay {

std::optional<std::vector<int>> FinalRanking(const std::vector<int>& seated, const std::vector<int>& winners,
                                             const std::vector<int>& leavers) {
    std::vector<int> playing = seated;
    std::erase_if(playing, [&](int id) { return IsListed(winners, id) || IsListed(leavers, id); });
    if (playing.size() > 1) return std::nullopt;

    std::vector<int> ranking;
    const auto rank = [&](int id) {
        if (IsListed(seated, id)) ListOnce(ranking, id);
    };
    std::ranges::for_each(winners, rank);
    std::ranges::for_each(playing, rank);
    // Walked backwards: seats 1 to 4 with winners {3} and leavers {1, 4} give 3, 2, 4, 1.
    std::for_each(leavers.rbegin(), leavers.rend(), rank);
    return ranking;
}

}  // namespace qo::ludo::gameplay
