#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "wire/value.h"

namespace services {

/// What the other players may know of a player or a bot.
struct Profile {
    std::string id;
    std::string name;
    std::string avatar;
    std::string mobileNumber;
    int appVersion = 0;
    int gameVersion = 0;
    bool debugMode = false;
    std::int64_t loginUtcMilliseconds = 0;

    /// From the parameters of a login or of a bot's registration. Throws wire::Error for ill-formed ones.
    static Profile FromParameters(const wire::Table& parameters, std::string_view idKey,
                                  std::int64_t utcMilliseconds);
};

/// A player's or a bot's part in one game.
struct Contestant {
    enum class State { Playing, Finished, Gone };

    Profile profile;
    bool isBot = false;
    State state = State::Playing;
    int score = 0;
    std::int64_t elapsedMilliseconds = 0;
    std::int64_t endUtcMilliseconds = 0;
    std::string endReason;
};

/// The PLAYERS_LIST text.
std::string PlayerListJson(const std::vector<Contestant>& contestants);
/// The LEADERBOARD text: best score first, and equal scores share a rank. Only a final one names winners.
std::string LeaderboardJson(const std::string& room, std::int64_t startUtcMilliseconds,
                            std::vector<Contestant> contestants, bool isFinal);

}  // namespace services
