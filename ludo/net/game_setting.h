/*
 * Holds the times, tile lists, player counts and mode of a game as a plain value that can be
 * written to bytes and read back.
 */
#pragma once

#include <optional>
#include <string>

#include "wire/value.h"

namespace qo::ludo::networking {

/// A record to try the binary format with.
struct GameSetting {
    GameSetting() = default;
    // The one turn time goes to the dice roll only; the undo and move times and the counts stay
    // zero, and the tile lists stay empty.
    GameSetting(float turnTime, int gameMode, int gameType)
        : m_DiceRollTime(turnTime), m_GameMode(gameMode), m_GameType(gameType) {}

    float m_UndoRollTime = 0;
    float m_DiceRollTime = 0;
    float m_PawnMoveTime = 0;
    wire::IntArray m_SlingShotTileIndices;
    wire::IntArray m_SafeTileIndices;
    int m_MaxPlayersCount = 0;
    int m_TotalBotPlayersCount = 0;
    int m_GameMode = 0;
    int m_GameType = 0;

    std::string Debug() const;
    wire::Bytes ToBytes() const;
    static std::optional<GameSetting> FromBytes(wire::ByteSpan bytes, std::string* refusal = nullptr);
};

}  // namespace qo::ludo::networking
