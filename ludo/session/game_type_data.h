#pragma once

#include <algorithm>
#include <memory>
#include <vector>

namespace qo::ludo::gameplay {
class BaseGameType;
}

namespace qo::ludo::utilityScripts {

// The numbers travel in room data.
enum class MyGameMode { Normal = 1, Sling = 2 };
enum class PlayerCount { Private = 1, TwoPlayer = 2, ThreePlayer = 3, FourPlayer = 4 };
enum class MyGameType { None = 0, PlayOnline = 1, PlayWithFriends = 2, VsComputer = 3, PassAndPlay = 4 };

}  // namespace qo::ludo::utilityScripts

namespace qo::ludo::game {

/// One row of a fee table. Amounts are coins.
struct GameMatchData {
    /// The row's id at the contest console.
    int betIndex = 0;
    int betAmount = 0;
    int winningAmount = 0;

    bool operator==(const GameMatchData&) const = default;
};

using FeeTable = std::vector<GameMatchData>;

/// The game that the player has chosen, and the fees there are to choose from.
struct GameTypeData {
    utilityScripts::MyGameMode gameMode = utilityScripts::MyGameMode::Normal;
    utilityScripts::PlayerCount playerCount = utilityScripts::PlayerCount::TwoPlayer;
    utilityScripts::MyGameType gameType = utilityScripts::MyGameType::None;
    /// Made by the screen that starts a game, and cleared by the table when that game is over.
    std::shared_ptr<gameplay::BaseGameType> baseGameType;
    FeeTable twoPlayersMatchData;
    FeeTable fourPlayersMatchData;

    /// The row of either table that has that id; the ids of the two tables are apart.
    const GameMatchData* FindFeeRow(int rowId) const {
        for (const FeeTable* table : {&twoPlayersMatchData, &fourPlayersMatchData}) {
            const auto row = std::ranges::find(*table, rowId, &GameMatchData::betIndex);
            if (row != table->end()) return &*row;
        }
        return nullptr;
    }
};

}  // namespace qo::ludo::game
