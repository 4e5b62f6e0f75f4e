// What the developer tools ask for in place of a real host: a login and the lists of contests.

#include <charconv>

#include <nlohmann/json.hpp>

#include "services/backend/endpoints.h"

namespace services::backend {
namespace {

using nlohmann::json;

// Also serves as the creation and update time of every account that logs in.
constexpr std::string_view kOpenedAt = "2024-01-01T00:00:00+00:00";
constexpr std::string_view kClosesAt = "2099-12-31T23:59:59+00:00";

/// A battle or tournament that every game offers.
struct Contest {
    std::string_view name;
    std::string_view type;
    int maximumPlayers;
    // The entry fee is in two parts that are sent separately: 8 and 2 for the Quick Duel, 10 in
    // total.
    int depositFee;
    int bonusFee;
    int prize;
};

constexpr Contest kBattles[] = {
    {"Quick Duel", "ONE_VS_ONE", 2, 8, 2, 18},
    {"High Stakes Duel", "ONE_VS_ONE", 2, 40, 10, 90},
    {"Beat the Best", "ASYNC_BATTLE", 1, 4, 1, 50},
};
constexpr Contest kTournaments[] = {
    {"Daily Cup", "ONE_VS_ONE", 2, 16, 4, 200},
    {"Weekly Marathon", "ASYNC_BATTLE", 1, 20, 5, 500},
};

// Finds the account by the first run of digits in the email, then demands that the email equal
// that account's own, so another spelling with the same number is turned down.
json Login(Platform& platform, const Call& call) {
    const std::string& email = call.Text("email");
    // Without a digit the search gives npos, which is cut down to the size. The range to parse is
    // then empty and the number stays 0, as it does when the digits overflow an int; the check
    // below rejects both.
    const std::size_t firstDigit = std::min(email.find_first_of("0123456789"), email.size());
    int number = 0;
    std::from_chars(email.data() + firstDigit, email.data() + email.size(), number);
    const LocalAccount account = LocalAccountByNumber(number);
    if (number < 1 || email != account.email || call.Text("password") != platform.settings.loginPassword) {
        throw HttpError(kUnauthorized, "wrong email or password");
    }

    const json user = {
        {"id", AccountGuid(number)},
        {"group", AccountGuid(0)},
        {"email", email},
        {"phone", account.phone},
        {"name", platform.players.ProfileOf(number).name},
        {"token", account.token},
        {"password", ""},
        {"createdAt", kOpenedAt},
        {"updatedAt", kOpenedAt},
    };
    // The status appears twice, once in the reply itself and once inside its data.
    json reply = Success({{"status", true}, {"user", user}});
    reply["code"] = 200;
    return reply;
}

// The index must lie within gameScenes. Ids are places in that list counted from 1, so index 0 has
// the id "1", and reordering the scenes changes the ids.
json Game(const Platform& platform, std::size_t index) {
    const std::string& scene = platform.settings.gameScenes[index];
    const char* orientation = scene == platform.settings.landscapeScene ? "Landscape" : "Portrait";
    return {
        {"id", std::to_string(index + 1)}, {"name", scene},     {"gameName", scene}, {"sceneName", scene},
        {"gameOrientation", orientation},  {"is_active", true},
    };
}

json Games(Platform& platform, const Call&) {
    // Made an array from the start, so that an empty list of scenes is sent as [] and not as null.
    json games = json::array();
    for (std::size_t index = 0; index < platform.settings.gameScenes.size(); ++index)
        games.push_back(Game(platform, index));
    return Success(games);
}

// Builds the part that battles and tournaments share; ContestList adds the id and the type. The
// prize goes out as a number and again as text in the prize list, and the number of players as
// text.
json Describe(const Contest& contest, const json& game) {
    const json firstPrize = {{"rank", "1"}, {"prize", std::to_string(contest.prize)}, {"currency", "Coins"}};
    return {
        {"name", contest.name},
        {"game_id", game["id"]},
        {"game", game},
        {"entryfee_deposit", contest.depositFee},
        {"entryfee_bouns", contest.bonusFee},
        {"prize", contest.prize},
        {"no_of_winners", 1},
        {"prizes_distribution", json::array({firstPrize})},
        {"maximum_players", std::to_string(contest.maximumPlayers)},
        {"maximum_attempt", "2"},
        {"start_date_time", kOpenedAt},
        {"end_date_time", kClosesAt},
        {"is_active", true},
    };
}

/// The contests of the game that the call names; none for a game that is not listed.
json ContestList(Platform& platform, const Call& call, std::span<const Contest> contests,
                 const std::string& kind) {
    json list = json::array();
    for (std::size_t index = 0; index < platform.settings.gameScenes.size(); ++index) {
        const json game = Game(platform, index);
        // Ids are text, so "1" matches the first game and "01" matches none. At most one game
        // passes, which is why the list's size can number its contests.
        if (game["id"] != call.Text("gameID")) continue;
        for (const Contest& contest : contests) {
            json entry = Describe(contest, game);
            // The second tournament of the third game gets "tournament-3-2".
            entry["id"] = fmt::format("{}-{}-{}", kind, index + 1, list.size() + 1);
            // The key depends on the kind as well: "battle_type" or "tournament_type".
            entry[kind + "_type"] = contest.type;
            list.push_back(entry);
        }
    }
    // Built by hand because the status here is the number 1, where Success would send true.
    return {{"status", 1}, {"message", "Success"}, {"data", list}};
}

json Battles(Platform& platform, const Call& call) {
    return ContestList(platform, call, kBattles, "battle");
}

json Tournaments(Platform& platform, const Call& call) {
    return ContestList(platform, call, kTournaments, "tournament");
}

// These paths have no named segments, so values such as "gameID" and "email" come from the query
// or form.
constexpr Endpoint kEndpoints[] = {
    {"POST", "/api/auths/users/login", Login},
    {"POST", "/api/games", Games},
    {"POST", "/api/battles", Battles},
    {"POST", "/api/tournaments", Tournaments},
};

}  // namespace

std::span<const Endpoint> DeveloperEndpoints() {
    return kEndpoints;
}

}  // namespace services::backend
