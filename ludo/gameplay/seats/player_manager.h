#pragma once

#include <vector>

#include "engine/audio/sound.h"
#include "ludo/framework/auto_singleton_manager.h"
#include "ludo/gameplay/board/pawn_data.h"
#include "ludo/gameplay/rules/records.h"

namespace engine {
class Speaker;
}

namespace qo::ludo::gameplay {

class Player;

/// Lays the room's users out on the four seats, and is then the switchboard between the hub and the seats.
/// A step for a player id that no seat holds does nothing.
class PlayerManager : public AutoSingletonManager<PlayerManager> {
public:
    /// Clockwise from the local player's corner. A missing one is looked up as "Player 1" to "Player 4".
    engine::Refs<Player> players;
    std::vector<PawnData> pawnData;
    engine::Ref<engine::Speaker> commonAudioSource;
    engine::Sound sfxTokenKill;
    engine::Sound sfxTokenDeath;
    engine::Sound sfxTokenHome;
    engine::Sound sfxTokenSling;
    engine::Sound sfxTokenAdditionalRole;
    engine::Sound sfxSafeZone;
    engine::Sound sfxWin;
    /// Has every seat that is played on this device roll `diceRollNumber`.
    bool debugDiceRoll = false;
    int diceRollNumber = 1;

    /// `localTurnPosition` is the local player's place, from 0, in the turn order that all devices share.
    /// Throws std::invalid_argument unless the room has a user for each of the session's seats.
    void InitPlayers(int localTurnPosition);

    engine::Ref<Player> MyPlayer() const { return players.front(); }
    engine::Ref<Player> GetPlayer(int playerId) const;
    /// The seats in use, in turn order from the local one.
    const engine::Refs<Player>& ActivePlayers() const { return _activePlayer; }
    /// Null for a colour without a look.
    const PawnData* GetPawnData(PlayerColors colour) const;
    /// From 1; 0 for a player who has not finished.
    int GetRank(int playerId) const;
    BoardPositions Positions() const;
    bool HasGameCompleted() const { return _hasGameCompleted; }
    void PlayAudio(const engine::Sound& clip);
    /// 0 switches the debug roll off.
    void SetDiceDebugValue(int value);

    // From the hub to the seats.

    void TurnStart(int playerId, int elapsedTime);
    void TurnComplete(int playerId);
    void SimulateDiceRoll(int playerId, Byte steps, bool isReSync);
    void StartPawnSelection(int playerId, int elapsedTime, Byte diceValue);
    void StartPawnMovement(int playerId, Byte pawnIndex, int relativeFinalTileIndex, Byte diceValue,
                           bool isReSync);
    void OnConsecutiveSixReached(int /*playerId*/) {}
    void MutePlayer(int playerId, bool isMute);
    void OnPlayerLeftTheGame(int playerId, AbortReason reason);
    void StopGame();
    void MasterReSyncPawn(int playerId, Byte pawnIndex, int relativeFinalTileIndex, Byte diceValue);
    void MasterReSyncDice(int playerId, Byte steps);
    void ReSyncPlayers(const std::vector<int>& winners, const std::vector<int>& disconnected);
    void ReSyncPlayersPawnsPosition(const BoardPositions& positions);
    void ReSyncPlayersDiceValue(const std::map<int, Byte>& values);
    /// Moves only the pawns that stand elsewhere, and leaves the power-ups alone.
    void AlignPawns(const BoardPositions& positions);

    // From the seats to the hub.

    void RollDice(int playerId, Byte diceValue);
    void SelectDiceValueForAutoplay(int playerId, Byte diceValue);
    void SendUndoTheDice(int playerId, Byte diceValue);
    void SendDiceRollAnimCompleted(int playerId, bool shouldSkipTurn, Byte diceValue);
    void SendPawnSelected(int playerId, Byte pawnIndex, int relativeFinalTileIndex, Byte diceValue);
    void SelectPawnForAutoPawnMovement(int playerId, Byte pawnIndex, int relativeFinalTileIndex,
                                       Byte diceValue);
    void SendPawnMoveAnimationCompleted(int playerId, bool shouldRetainTurn);
    void SendPawnKilled(int playerId, int opponentPlayerId, Byte opponentPawnIndex);
    void SendPlayerWon(int playerId);
    void SendAutoplayToggleValue(int playerId, bool value);
    void SetPlayerMute(int playerId, bool isMute);

private:
    engine::Ref<Player> SeatAt(size_t index);

    std::vector<int> finishedPlayers;
    bool _hasGameCompleted = false;
    engine::Refs<Player> _activePlayer;
};

}  // namespace qo::ludo::gameplay
