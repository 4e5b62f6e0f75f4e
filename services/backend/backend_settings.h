#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "services/backend/local_account.h"

namespace services {

/// What the REST backend gives each client. Far more than a game's request needs, even over a slow network.
struct HttpLimits {
    /// From a connection's start to the end of its request, and again from the reply's first byte to its
    /// last.
    std::chrono::milliseconds requestDeadline{10'000};
    /// Served at once. When all are taken, the one that has been sending its request the longest is closed to
    /// make room, so that slow clients cannot lock out the others.
    std::size_t mostConnections = 512;
};

/// Where the REST backend listens, where it keeps its data and which development secrets it accepts.
struct BackendSettings {
    std::string address = "127.0.0.1";
    int port = kBackendPort;         ///< 0 takes any free port.
    std::filesystem::path database;  ///< Empty keeps everything in memory.
    std::int64_t startingBalance = 5000;
    HttpLimits http;
    std::string botServiceToken = "local.bot-service.token";  ///< Without "Bearer ".
    std::string loginPassword = "local-password";             ///< Of every account, for the developer tools.
    /// The scenes that the developer tools' list of games offers.
    std::vector<std::string> gameScenes = {"Ludo",          "Chess",        "Bowling",    "SoccerStrike",
                                           "BubbleShooter", "BlockBuilder", "KunaiThrow", "SpaceShooter",
                                           "ColorsRoad",    "FruitChopper", "HelixJump",  "Match3D"};
    /// The one of them that is played sideways.
    std::string landscapeScene = "FruitChopper";
};

/// What the console tells a game about the bot it should field.
struct BotConfiguration {
    bool status = true;  ///< False makes the game choose at random.
    int skillRangeFrom = 0;
    int skillRangeto = 10;
    int winningProbability = 40;  ///< Percent.
    int winningCertainty = 0;     ///< 1 is certain.
};

}  // namespace services
