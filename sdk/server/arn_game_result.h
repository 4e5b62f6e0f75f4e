#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The records that the game server sends as JSON inside its replies. Field names are the JSON keys.
namespace KUVSDK {

struct Profiledata {
    float loginTime = 0;
    std::string playerId;
    std::string playerName;
    std::string profilePicUrl;
    std::string mobileNo;
    int appVersion = 0;
    int gameVersion = 0;
};

/// A player's game in the room.
struct Gamedata {
    std::string sessionId;
    int rank = 0;
    int score = 0;
    int elapsedTime = 0;
    std::int64_t gameStartTime = 0;
    std::int64_t gameEndTime = 0;
    bool isFinished = false;
    std::string gameEndReason;
};

/// One entry of a leaderboard.
struct ARNGameResult {
    std::string playerId;
    std::int64_t loginTime = 0;
    bool isDebugMode = false;
    Profiledata profileData;
    std::string playerState;
    Gamedata gameData;
    bool isWinner = false;
    bool isTie = false;
};

/// Named lists of entries, in the order the server wrote them.
using Leaderboard = std::vector<std::pair<std::string, std::vector<ARNGameResult>>>;

std::vector<ARNGameResult> EntriesOf(const Leaderboard& leaderboard);

// Each is empty when the text is not JSON of its shape. Entries without a profile or a game are skipped.
std::optional<Leaderboard> ParseLeaderboard(std::string_view text);
std::optional<std::vector<ARNGameResult>> ParseGameResults(std::string_view text);
std::optional<std::vector<Profiledata>> ParsePlayerList(std::string_view text);

}  // namespace KUVSDK
