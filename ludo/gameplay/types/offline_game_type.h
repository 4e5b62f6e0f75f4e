#pragma once

#include "ludo/gameplay/types/base_game_type.h"

namespace qo::ludo::gameplay {

/// Plays on one device: every action arrives inside the call that sends it, and no turn clock runs.
class OfflineGameType : public BaseGameType {
public:
    void SendPlayerReadyEvent() override;
    void SendTurnStartEvent(int playerTurn) override;
    void SendTurnCompleteEvent(int playerTurnComplete) override;
    void SendDiceRollEvent(int playerDice, Byte diceValue, bool isAutoplay) override;
    void SendUndoRollEvent(int playerUndo, Byte diceValue) override;
    void SendPawnSelectedEvent(int playerId, Byte pawnIndex, int relativeFinalTileIndex, Byte diceValue,
                               bool isAutoplay) override;
    void SendExtraDiceIndiceUpdateEvent(int senderId, const std::vector<Byte>& indices) override;

    bool IsCurrentPlayer(int playerId) const override;
    bool ShouldSimulate() const override { return false; }
    int GetCurrentTurnPlayerId() const override;

protected:
    void OnPlayerReadyEvent(int playerId) override;
    void OnPawnSelectStartEvent(int playerId, Byte diceValue) override;
};

/// Several people share the device.
class PassAndPlayGame : public OfflineGameType {};

}  // namespace qo::ludo::gameplay
