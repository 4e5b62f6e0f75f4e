#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "services/backend/local_account.h"

namespace services {

/// Where the REST backend listens, where it keeps its data and which development secrets it accepts.
struct BackendSettings {
    std::string address = "127.0.0.1";
    int port = kBackendPort;         ///< 0 takes any free port.
    std::filesystem::path database;  ///< Empty keeps everything in memory.
    std::int64_t startingBalance = 5000;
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
