/*
 * Reads profiles from request parameters and writes the player list and the leaderboard as JSON
 * text. FromParameters checks what a client sent before it becomes a Profile; the two writers put
 * that profile into their entries through ToJson and finish in Dump. Ranks are worked out afresh
 * from the scores on each call, and nothing is kept between calls.
 */
#include "services/arena/contestant.h"

#include <algorithm>
#include <limits>

#include <nlohmann/json.hpp>

#include "services/arena/parameters.h"

namespace services {
namespace {

using nlohmann::json;

/// Players may send any bytes as text, and the others must still get valid JSON.
std::string Dump(const json& value) {
    // The library's default handler throws on invalid UTF-8; this one writes a replacement
    // character instead. The -1 keeps the text on one line.
    return value.dump(-1, ' ', false, json::error_handler_t::replace);
}

json ToJson(const Profile& profile) {
    return {{"loginTime", profile.loginUtcMilliseconds},
            {"playerId", profile.id},
            {"playerName", profile.name},
            {"profilePicUrl", profile.avatar},
            {"mobileNo", profile.mobileNumber},
            {"appVersion", profile.appVersion},
            {"gameVersion", profile.gameVersion}};
}

const char* NameOf(Contestant::State state) {
    switch (state) {
        case Contestant::State::Playing: return "PLAYING";
        case Contestant::State::Finished: return "FINISHED";
        case Contestant::State::Gone: return "LEFT";
    }
    return "";
}

}  // namespace

// Everything but IS_IN_DEBUG_MODE is required, and texts over 1024 bytes are refused. The login
// time is the caller's, not one that the client sent.
Profile Profile::FromParameters(const wire::Table& parameters, std::string_view idKey,
                                std::int64_t utcMilliseconds) {
    return {.id = RequireText(parameters, idKey),
            .name = RequireText(parameters, "NAME"),
            .avatar = RequireText(parameters, "AVATAR"),
            .mobileNumber = RequireText(parameters, "MOBILE_NUMBER"),
            .appVersion = wire::Require<int>(parameters, "APP_VERSION"),
            .gameVersion = wire::Require<int>(parameters, "GAME_VERSION"),
            .debugMode = wire::FindOr(parameters, "IS_IN_DEBUG_MODE", false),
            .loginUtcMilliseconds = utcMilliseconds};
}

std::string PlayerListJson(const std::vector<Contestant>& contestants) {
    json list = json::array();
    for (const Contestant& contestant : contestants) list.push_back(ToJson(contestant.profile));
    return Dump(list);
}

std::string LeaderboardJson(const std::string& room, std::int64_t startUtcMilliseconds,
                            std::vector<Contestant> contestants, bool isFinal) {
    // Sorts its own copy, so the caller's order is untouched. Equal scores keep the order in which
    // they came.
    std::ranges::stable_sort(contestants, std::greater(), &Contestant::score);
    json list = json::array();
    for (const Contestant& entry : contestants) {
        // The search relies on the descending sort above and must use the same comparison. Scores
        // of 50, 40, 40, 10 get ranks 1, 2, 2, 4: both 40s find their group starting at index 1.
        const auto equals =
            std::ranges::equal_range(contestants, entry.score, std::greater(), &Contestant::score);
        const auto rank = equals.begin() - contestants.begin() + 1;
        // The elapsed time comes from clients as 64 bits and is held within 0 and 2147483647, so
        // -5 is written as 0. The end time stays 0 for a contestant who has not reported a finish.
        const json game = {{"sessionId", room},
                           {"rank", rank},
                           {"score", entry.score},
                           {"elapsedTime", std::clamp<std::int64_t>(entry.elapsedMilliseconds, 0,
                                                                    std::numeric_limits<int>::max())},
                           {"gameStartTime", startUtcMilliseconds},
                           {"gameEndTime", entry.endUtcMilliseconds},
                           {"isFinished", entry.state == Contestant::State::Finished},
                           {"gameEndReason", entry.endReason}};
        // Players tied for first place are all winners in a final list. The state plays no part in
        // the rank, so one who left can win too.
        list.push_back({{"playerId", entry.profile.id},
                        {"loginTime", entry.profile.loginUtcMilliseconds},
                        {"isDebugMode", entry.profile.debugMode},
                        {"profileData", ToJson(entry.profile)},
                        {"playerState", NameOf(entry.state)},
                        {"gameData", game},
                        {"isWinner", isFinal && rank == 1},
                        {"isTie", equals.size() > 1}});
    }
    // The room's name is the only key, as in {"battle-1": [...]}.
    return Dump(json::object({{room, list}}));
}

}  // namespace services
