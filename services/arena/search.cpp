/*
 * Turns the parameters of a battle or tournament request into a Search and decides whether two
 * searches may meet. FromParameters looks the battle type up in a fixed table, which settles the
 * number of seats and the fate of a lone player. Suits then compares two finished searches,
 * relying on seat counts that were already brought into range.
 */
#include "services/arena/search.h"

#include <algorithm>
#include <cmath>

#include "services/arena/parameters.h"

namespace services {
namespace {

using enum Search::WhenAlone;

// Marks a kind that takes its seats from the request; a real seat count in the table is at least
// 1.
constexpr int kAsRequested = 0;
constexpr int kMostSeats = 6;
/// A tournament's search names no number of players.
constexpr int kTournamentSeats = 5;

struct ContestKind {
    std::string_view type;
    int seats;
    Search::WhenAlone whenAlone;
};

constexpr ContestKind kKinds[] = {
    {"ONE_VS_ONE", 2, FaceBot},
    {"ONE_VS_ANY", kAsRequested, SearchAgain},
    {"RAPID_FIRE", kAsRequested, NoMatch},
    {"KNOCK_OUT_TOURNAMENT", 2, NoMatch},
    {"IN_A_POOL_TOURNAMENT", kAsRequested, NoMatch},
    {"LEADERBOARD_CONTEST_TOURNAMENT", kAsRequested, SearchAgain},
    {"ASYNC_BATTLE", 1, NoMatch},
    {"SINGLE_PLAYER_TOURNAMENT", 1, NoMatch},
    {"BEAT_THE_SCORE_TOURNAMENT", 1, NoMatch},
};

}  // namespace

Search Search::FromParameters(const wire::Table& parameters, bool isTournament) {
    const std::string& type = RequireText(parameters, "BATTLE_TYPE");
    const auto* kind = std::ranges::find(kKinds, type, &ContestKind::type);
    if (kind == std::end(kKinds)) throw wire::Error("BATTLE_TYPE is unknown");
    // A tournament does not read TOTAL_PLAYERS. Any other search must carry it, even where the
    // table fixes the seats and the value goes unused.
    const int requestedSeats =
        isTournament ? kTournamentSeats : wire::Require<int>(parameters, "TOTAL_PLAYERS");

    // For a kind marked kAsRequested, 9 players become 6 and 1 becomes 2, so searches for 6 and
    // for 9 end up with equal seats and can meet.
    const Contest contest{
        .game = RequireText(parameters, "GAME_NAME"),
        .gameId = RequireText(parameters, "GAME_ID"),
        .type = type,
        .battleId = RequireText(parameters, "BATTLE_ID"),
        .lobbyId = isTournament ? RequireText(parameters, "LOBBY_ID") : "",
        .entryFee = wire::Require<double>(parameters, "ENTRY_FEE"),
        .seats = kind->seats == kAsRequested ? std::clamp(requestedSeats, 2, kMostSeats) : kind->seats};
    return {contest, kind->whenAlone, wire::Require<double>(parameters, "PLAYER_SKILL"),
            wire::Require<double>(parameters, "SKILL_LIMIT")};
}

// Symmetric, since the gap must satisfy both limits. Skills 40 and 55 differ by 15: limits 20 and
// 10 fail, 20 and 0 pass.
bool Search::Suits(const Search& other) const {
    const double gap = std::abs(skill - other.skill);
    const auto accepts = [gap](double limit) { return limit <= 0 || gap <= limit; };
    return contest == other.contest && accepts(skillLimit) && accepts(other.skillLimit);
}

}  // namespace services
