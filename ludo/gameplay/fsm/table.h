/*
 * Lets the turn machine's states act on a game without knowing the seats, the board or the game
 * type. A state makes its call on entry, and GamePlayManager passes most of them on to the seats.
 * The Resync and MasterResync calls repair a table that has fallen behind, while the others play a
 * turn as it happens.
 */
#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "ludo/gameplay/rules/records.h"

namespace qo::ludo::fsm {

/// What the turn machine's states do to the seats and the board. The gameplay hub provides it.
class ITable {
public:
    using Byte = gameplay::Byte;

    virtual void TurnStart(int playerId, int elapsedTime) = 0;
    virtual void TurnComplete(int playerId) = 0;
    virtual void StopAllTurns() = 0;
    virtual void RollPlayerDice(int playerId, Byte diceValue, bool isAutoplay, bool isResync) = 0;
    virtual void StartPawnSelection(int playerId, int elapsedTime, Byte diceValue) = 0;
    virtual void StartPawnMovement(int playerId, Byte pawnIndex, int relativeFinalTileIndex, bool isAutoplay,
                                   Byte diceValue, bool isResync) = 0;
    // Player ids in order of place, so index 0 is first place.
    virtual void StopGame(const std::vector<int>& rankedPlayersList) = 0;
    virtual void SetGameState(gameplay::GameState state) = 0;

    virtual void ResyncPlayers(const std::vector<int>& playersWon,
                               const std::vector<int>& disconnectedPlayers) = 0;
    virtual void ResyncPlayerPawnPositions(const gameplay::BoardPositions& positions) = 0;
    virtual void ResyncPlayerDiceValues(const std::map<int, Byte>& values) = 0;
    virtual void ResyncExtraDiceIndices(int senderId, const std::vector<Byte>& indices) = 0;
    virtual void MasterResyncDiceRoll(int playerId, Byte diceValue) = 0;
    virtual void MasterResyncPawnMovement(int playerId, Byte pawnIndex, int relativeFinalTileIndex,
                                          Byte diceValue) = 0;

protected:
    // Protected and not virtual, so a table cannot be deleted through this interface; its lifetime
    // belongs to the implementing class.
    ~ITable() = default;
};

}  // namespace qo::ludo::fsm
