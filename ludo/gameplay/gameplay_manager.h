#pragma once

#include <functional>
#include <memory>

#include "engine/core/object.h"
#include "ludo/gameplay/fsm/game_state_context.h"
#include "ludo/net/user.h"

namespace qo::ludo::gameplay {

class BaseGameType;
class BoardManager;
class PlayerManager;

/// The hub through which the seats, the board, the turn machine and the game type reach each other. It holds
/// no rule; it only decides whether an action must be shown on its seat, or is being shown there already.
/// Creating it starts the game, so it comes last in its template, and no lookup ever creates one.
class GamePlayManager : public engine::Component, public fsm::ITable {
public:
    /// Empty outside a game.
    static engine::Ref<GamePlayManager> Instance() { return instance; }

    /// Ignores an empty pointer.
    void SetGameType(std::shared_ptr<BaseGameType> gameType);
    /// Calls `callback` after that many game seconds, unless the game is left first.
    void InvokeAfterDelay(float delay, std::function<void()> callback) { After(delay, std::move(callback)); }
    /// Whether the game should go on while the app is in the background. It is for the host to honour.
    void SetBackground(bool set) { _runsInBackground = set; }
    void SetBackgroundTrue() { SetBackground(true); }
    void SetBackgroundFalse() { SetBackground(false); }
    bool RunsInBackground() const { return _runsInBackground; }

    // From the seats to the game type.

    void SendDiceRollEvent(int playerId, Byte diceValue, bool isAutoplay);
    void SendUndoDiceRollEvent(int playerId, Byte diceValue);
    void SendPawnSelectedEvent(int playerId, Byte pawnIndex, int relativeFinalTileIndex, Byte diceValue,
                               bool isAutoplay);
    void SetPlayerMuteEvent(int playerId, bool isMute);
    void SendAutoplayToggleValueChanged(int playerId, bool toggleValue);
    void SendExtraDiceIndiceUpdateEvent(int senderId, const std::vector<Byte>& indices);
    void OnDiceRollAnimCompleted(int playerId, bool shouldSkipTurn, Byte diceValue);
    void OnPawnMoveAnimationCompleted(int playerId, bool shouldRetainTurn);
    void OnPlayerWon(int playerId);
    void OnPawnKilled(int playerId, int opponentPlayerId, Byte opponentPawnIndex);
    /// Only an online game has a room to go back to.
    void RejoinAndResyncTheRoom();
    /// The room could not be got back into: the game is over for the local player.
    void OnRejoinRefused();

    // From the game type to the turn machine.

    const fsm::GameStateContext& TurnMachine() const { return *_gameStateContext; }
    void OnTurnStart(const GameStateData& data);
    void OnTurnComplete(const GameStateData& data);
    void OnDiceRoll(const DiceRollData& data);
    void OnUndoRoll(const DiceRollData& data);
    void OnPawnSelectStartEvent(const DiceRollData& data);
    void OnPawnMove(const PawnMoveData& data);
    void OnGameCompleted(const GameCompleteData& data);
    void OnMasterSwitched(const ReSyncStateData& data);
    void OnGamePaused(const GameStateData& data);
    void OnGameResumed(const ReSyncStateData& data);
    void OnTimerEnded();

    // From the game type to the seats, the board and the room.

    PlayerManager& Seats() const;
    /// Lays the table out, the first time.
    void OnPlayerReadyEvent(int playerId);
    void OnAllPlayersReady();
    void OnPlayerMute(int playerId, bool isMute);
    void OnExtraDiceIndicesUpdated(int sender, const std::vector<Byte>& indices);
    void OnConsecutiveSixReached(int playerId);
    void OnPlayerDisconnected(int playerId, AbortReason abortReason);
    void AddBots(const std::vector<networking::UserPtr>& bots);

    // From the turn machine to the seats.

    void TurnStart(int playerId, int elapsedTime) override;
    void TurnComplete(int playerId) override;
    void StopAllTurns() override;
    void RollPlayerDice(int playerId, Byte diceValue, bool isAutoplay, bool isResync) override;
    void StartPawnSelection(int playerId, int elapsedTime, Byte diceValue) override;
    void StartPawnMovement(int playerId, Byte pawnIndex, int relativeFinalTileIndex, bool isAutoplay,
                           Byte diceValue, bool isResync) override;
    void StopGame(const std::vector<int>& rankedPlayersList) override;
    void SetGameState(GameState state) override;
    void ResyncPlayers(const std::vector<int>& playersWon,
                       const std::vector<int>& disconnectedPlayers) override;
    void ResyncPlayerPawnPositions(const BoardPositions& positions) override;
    void ResyncPlayerDiceValues(const std::map<int, Byte>& values) override;
    void ResyncExtraDiceIndices(int senderId, const std::vector<Byte>& indices) override;
    void MasterResyncDiceRoll(int playerId, Byte diceValue) override;
    void MasterResyncPawnMovement(int playerId, Byte pawnIndex, int relativeFinalTileIndex,
                                  Byte diceValue) override;

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnPause(bool paused) override;
    void OnDestroy() override;
    void StartGame();

    static inline engine::Ref<GamePlayManager> instance;
    std::shared_ptr<BaseGameType> _gameType;
    engine::Ref<fsm::GameStateContext> _gameStateContext;
    bool _runsInBackground = false;
};

}  // namespace qo::ludo::gameplay
