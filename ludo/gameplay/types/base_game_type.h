#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "ludo/framework/cyclic_iterator.h"
#include "ludo/gameplay/rules/records.h"
#include "ludo/net/user.h"

namespace qo::ludo::networking {
class IRoom;
}

namespace qo::ludo::gameplay {

class GamePlayManager;

/// A way of playing. It decides what the turn machine hears after each action of a seat, and holds the
/// rules that all ways share: the turn order, three sixes, winners, leavers and the ranking.
/// `Send...` puts an action on its way; `On...Event` is that action arriving.
class BaseGameType : public engine::Tracked {
public:
    /// The hub calls it before anything else.
    void Attach(engine::Ref<GamePlayManager> hub) { _gamePlayManager = hub; }
    virtual void Dispose();

    /// Builds the room and gets the first turn under way.
    virtual void SendPlayerReadyEvent() {}
    virtual void SendTurnStartEvent(int /*playerTurn*/) {}
    virtual void SendTurnCompleteEvent(int /*playerTurnComplete*/) {}
    virtual void SendDiceRollEvent(int /*playerDice*/, Byte /*diceValue*/, bool /*isAutoplay*/) {}
    virtual void SendUndoRollEvent(int /*playerUndo*/, Byte /*diceValue*/) {}
    virtual void SendPawnSelectedEvent(int /*playerId*/, Byte /*pawnIndex*/, int /*relativeFinalTileIndex*/,
                                       Byte /*diceValue*/, bool /*isAutoplay*/) {}
    virtual void SendPlayerMuteEvent(int /*senderId*/, bool /*isMute*/) {}
    virtual void SendAutoplayToggleValueChanged(int /*playerId*/, bool /*toggleValue*/) {}
    virtual void SendExtraDiceIndiceUpdateEvent(int /*senderId*/, const std::vector<Byte>& /*indices*/) {}
    /// The turn machine has entered that state.
    virtual void SetGameState(GameState /*state*/) {}

    // What the seats report.

    virtual void OnDiceRollAnimCompleted(int playerId, bool shouldSkipturn, Byte diceValue);
    virtual void OnPawnMoveAnimationCompleted(int playerId, bool shouldRetainTurn);
    virtual void OnPawnKilled(int /*playerId*/, int /*opponentPlayerId*/, Byte /*opponentPawnIndex*/) {}
    virtual void OnPlayerWon(int playerId);

    virtual void OnFrame();
    virtual void OnPause(bool /*pause*/) {}

    /// Whether that is the local player.
    virtual bool IsCurrentPlayer(int playerId) const = 0;
    /// Whether other devices play seats, whose actions the hub must therefore show.
    virtual bool ShouldSimulate() const = 0;
    virtual int GetCurrentTurnPlayerId() const = 0;
    /// The local player's place in the turn order that all devices share, from 0.
    virtual int GetLocalTurnPosition() const { return 0; }
    virtual std::optional<ReSyncStateData> GetResyncData() const { return std::nullopt; }
    /// The next one clockwise who has neither won nor left.
    int GetNextTurnPlayerId(int currentPlayerId);
    void StopAndStartNextPlayerTurn(int playerId);
    void AddBots(const std::vector<networking::UserPtr>& bots);

    /// A countdown for the whole table, apart from the seats' own clocks.
    virtual void StartTimer(int playerId, float timerMaxValue, int elapsedTime);
    void StopTimer(int playerId);

protected:
    virtual void OnPlayerReadyEvent(int playerId);
    void OnAllPlayersReady();
    virtual void OnTurnStartEvent(const GameStateData& data);
    virtual void OnTurnCompleteEvent(const GameStateData& data);
    virtual void OnDiceRollEvent(const DiceRollData& data);
    virtual void OnUndoRollEvent(const DiceRollData& data);
    virtual void OnPawnSelectStartEvent(int /*playerId*/, Byte /*diceValue*/) {}
    virtual void OnPawnMoveEvent(const PawnMoveData& data);
    virtual void OnPlayerMuteEvent(int playerId, bool isMuted);
    virtual void OnPlayerAbortEvent(int actorNo, AbortReason abortReason);
    void OnExtraDiceIndicesUpdated(int senderId, const std::vector<Byte>& tileIndices);
    virtual void OnGameCompleted(const std::vector<int>& rankedPlayersList);
    virtual void OnTimerTick(float /*timerValue*/) {}
    virtual void OnTimerEnded(int playerId);

    /// The turn is played out: the same player goes again, or the next one is up.
    virtual void FinishTurn(int playerId, bool shouldRetainTurn);
    virtual void CheckAndAddConsecutiveDiceValues(const DiceRollData& data);
    virtual void ForgetSixes() { _consecutiveDiceValueList.clear(); }
    bool HasRolledTooManySixes() const;
    bool IsStillPlaying(int playerId) const;
    void CheckForGameCompletion();
    /// Adds `players` to a new room, the local one first, and makes that the turn order.
    void SeatPlayers(std::shared_ptr<networking::IRoom> room,
                     const std::vector<networking::UserPtr>& players);
    networking::IRoom& Room() const;

    static constexpr int _maxconsecutiveDiceCount = 3;
    static constexpr Byte _consecutiveDiceValueToCheck = kSix;

    engine::Ref<GamePlayManager> _gamePlayManager;
    common::CyclicIterator<networking::UserPtr> _playerTurnIterator;
    /// The sixes that `_prevTurnPlayerId` has rolled in a row.
    std::vector<Byte> _consecutiveDiceValueList;
    int _prevTurnPlayerId = 0;
    // Both in the order in which it happened.
    std::vector<int> _playersWonList;
    std::vector<int> _disconnectedPlayersList;
    bool _isGameCompleted = false;

private:
    float _currentTimer = 0;
    int _currentTimerPlayerId = 0;
};

}  // namespace qo::ludo::gameplay
