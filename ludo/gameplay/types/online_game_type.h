#pragma once

#include <optional>
#include <string>

#include "engine/core/event.h"
#include "engine/net/disconnect_cause.h"
#include "ludo/gameplay/types/base_game_type.h"
#include "ludo/gameplay/types/turn_ledger.h"
#include "wire/room_protocol.h"

namespace qo::ludo::networking {
class RelayGameplayManager;
class RelayManager;
}  // namespace qo::ludo::networking

namespace qo::ludo::restapi {
struct MatchCompleteResponse;
struct RoomUpdateResponse;
}  // namespace qo::ludo::restapi

namespace qo::ludo::gameplay {

enum class LostConnection;

/// Plays among the clients of one room. Each sends its own player's rolls and moves, and all of them, the
/// sender too, act on what comes back. The master starts and ends turns, plays for computer seats and for
/// the absent, and keeps the room's properties, from which a client that was away rebuilds its table.
/// See docs/protocols/ludo.md.
class OnlineGameType : public BaseGameType {
public:
    /// Listens to the room from here on.
    OnlineGameType();
    void Dispose() override;

    void SendPlayerReadyEvent() override;
    void SendTurnStartEvent(int playerTurn) override;
    void SendTurnCompleteEvent(int playerTurnComplete) override;
    void SendDiceRollEvent(int playerId, Byte diceValue, bool isAutoplay) override;
    void SendUndoRollEvent(int playerUndo, Byte diceValue) override;
    void SendPawnSelectedEvent(int playerId, Byte pawnIndex, int relativeFinalTileIndex, Byte diceValue,
                               bool isAutoplay) override;
    void SendPlayerMuteEvent(int senderId, bool isMute) override;
    void SendAutoplayToggleValueChanged(int playerId, bool toggleValue) override;
    void SendExtraDiceIndiceUpdateEvent(int senderId, const std::vector<Byte>& indices) override;
    void SetGameState(GameState state) override;

    void OnPawnKilled(int playerId, int opponentPlayerId, Byte opponentPawnIndex) override;
    void OnPlayerWon(int playerId) override;
    void OnFrame() override;
    void OnPause(bool pause) override;

    bool IsCurrentPlayer(int playerId) const override;
    bool ShouldSimulate() const override { return true; }
    int GetCurrentTurnPlayerId() const override;
    int GetLocalTurnPosition() const override;
    std::optional<ReSyncStateData> GetResyncData() const override;
    void StartTimer(int playerId, float timerMaxValue, int elapsedTime) override;

    /// Gets back into the room if need be, and then rebuilds the table.
    void RejoinAndResyncTheRoom();
    /// The way back into the room is closed, so the game is over for the local player, for want of a
    /// connection and not of a move.
    void OnRejoinRefused();

    // For replies of the Ludo backend.
    void OnRoomUpdateSuccess(const restapi::RoomUpdateResponse& response);
    void OnMatchCompleteSuccess(const restapi::MatchCompleteResponse& /*response*/) {}
    void OnFailure(int code);

protected:
    bool IsMaster() const;

private:
    // Play, in online_game_type.cpp.

    void RegisterForRelayGamePlayEvents();
    void UnRegisterForRelayGamePlayEvents();
    void OnPlayerReadyEvent(int playerId) override;
    void StartFirstTurn(bool forcedStart);
    void OnTurnStartEvent(const GameStateData& data) override;
    void OnTurnCompleteEvent(const GameStateData& data) override;
    void OnDiceRollEvent(const DiceRollData& data) override;
    void OnUndoRollEvent(const DiceRollData& data) override;
    void OnPawnSelectStartEvent(int playerId, Byte diceValue) override;
    void OnPawnMoveEvent(const PawnMoveData& data) override;
    void OnAutoplayToggleValueChanged(int actorNo, bool enable);
    void OnExtraDiceIndicesUpdatedReceived(int sender, const std::vector<Byte>& tileIndices);
    void OnGameCompleted(const std::vector<int>& rankedPlayersList) override;
    void OnTimerEnded(int playerId) override;
    void FinishTurn(int playerId, bool shouldRetainTurn) override;
    void CheckAndAddConsecutiveDiceValues(const DiceRollData& data) override;
    void SetPawnPositionsInRoomProperty(int playerId, Byte pawnIndex, int relativeTileIndex);
    void CloseOpenTurn(int nextPlayerId);
    void ForgetSixes() override;
    void ShowAutoPlayCounts();
    /// Whether it is for this client, here and now, to move the game on.
    bool IsDirecting() const;

    // Players who come and go, in online_game_type_members.cpp.

    void OnPlayerEnteredRelayEvent(int actorNo);
    void OnPlayerLeftRelayEvent(const wire::rooms::Player& player);
    void OnPlayerAbortEvent(int actorNo, AbortReason abortReason) override;
    void OnLeaversPublished(const std::vector<int>& leavers);
    void RemoveForInactivity(int playerId);
    void RecordRemoval(int actorNo);
    void PassTurnOfAbsentPlayer();
    /// The local player is out, and has nothing more to do with the room.
    void DropOut(AbortReason abortReason);

    // Interruptions, in online_game_type_recovery.cpp.

    void UpdatePingToServer();
    void SwitchMasterBasedOnPing();
    int ChooseBestMasterClient() const;
    bool CheckAndSwitchMasterClient();
    void WatchConnection();
    /// Whether the room has given the local player's seat away by now, for want of a rejoin.
    bool HasSeatRunOut() const;
    void EndForLostConnection(LostConnection cause);
    void PassStalledTurn();
    void PauseTable();
    void OnJoinRoomSuccessfulEvent();
    void OnJoinRoomFailedEvent(wire::rooms::Failure code, const std::string& msg);
    void OnDisconnected(engine::DisconnectCause cause);
    void OnLeftRoom();
    void OnMasterClientSwitched(int newMasterClient);
    void OnGameCompletePublished();
    void OnRequestResyncDataReceived(int requesterId);
    void OnResyncDataReceived(int id, const ReSyncStateData& data);
    void ResyncPlayerState(std::optional<ReSyncStateData> resyncData);
    void MergeWithOwnKnowledge(ReSyncStateData& snapshot);
    void TakeOverOpenTurn();
    void CatchUpOnMastersDuties();

    static constexpr float _timeToSwitchMasterClient = 10;
    static constexpr float kPingReportSeconds = 5;

    engine::Ref<networking::RelayGameplayManager> _RelayGamePlayManager;
    engine::Ref<networking::RelayManager> _RelayManager;
    /// Owns the subscriptions, so that they can end before the game type does.
    std::optional<engine::Tracked> _subscriber;
    float _remainingTimeToSwitchMasterClient = _timeToSwitchMasterClient;
    float _remainingTimeToUpdatePing = kPingReportSeconds;
    bool _gameStarted = false;
    bool _shouldResyncOnMasterSwitch = false;
    int _CurrentPlayerId = 0;
    std::vector<int> _ReadyPlayerList;

    TurnLedger _ledger;
    /// What the master wrote ahead of the turn start that is still to arrive.
    std::optional<BoardPositions> _publishedBoard;
    /// Once this client has played the turn out: whether the same player goes again.
    std::optional<bool> _turnOutcome;
    /// Since the turn last got anywhere, while this client directed it.
    float _stalledSeconds = 0;
    /// This client has sent the next turn start, and has not heard it yet.
    bool _isTurnStartOnItsWay = false;
    /// The table stands still, and is out of date, until the next resync.
    bool _isPaused = false;
    bool _isConnectionLost = false;
    /// In real seconds: until when the room keeps the seat of the lost connection.
    std::optional<double> _seatKeptUntil;
    bool _hasMasterEndedGame = false;
    bool _hasDroppedOut = false;
};

/// A game in a random room, where computer players may fill seats.
class PlayOnlineGame : public OnlineGameType {
public:
    void SendDiceRollEvent(int playerId, Byte diceValue, bool isAutoplay) override;
    void SendPawnSelectedEvent(int playerId, Byte pawnIndex, int relativeFinalTileIndex, Byte diceValue,
                               bool isAutoplay) override;
    void SendPlayerMuteEvent(int senderId, bool isMute) override;

private:
    /// Every client runs the computer's seats, but only the master is heard.
    bool MaySpeakFor(int playerId) const { return playerId >= 0 || IsMaster(); }
};

/// A game in a private room.
class PlayWithFriendsGame : public OnlineGameType {};

}  // namespace qo::ludo::gameplay
