#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/net/record_refusals.h"
#include "ludo/framework/auto_singleton_manager.h"
#include "ludo/gameplay/rules/records.h"
#include "ludo/net/game_event.h"
#include "ludo/net/user.h"
#include "wire/value.h"

namespace engine {
struct RoomEvent;
}

namespace qo::ludo::networking {

/// Ludo's protocol: every event that is sent or received, and every room and player property.
/// Nothing malformed, out of range, or from a sender without the right to it is republished.
/// Outside a room a read gives the default and a write does nothing. It outlives scenes, and hears events
/// from its first use on.
class RelayGameplayManager : public AutoSingletonManager<RelayGameplayManager> {
public:
    using Byte = wire::Byte;
    using RelayEventCallbackDel = std::function<void(const engine::RoomEvent&)>;

    // Events that have arrived, the sender's own among them. An int is an actor: the sender in the first
    // three, and else the one whom the event is about.

    static inline engine::Event<int> onMatchMakingDone;
    static inline engine::Event<int, const wire::IntArray&> onBotsAdded;
    static inline engine::Event<int> onStartGame;
    /// With the sender, and the player who is ready.
    static inline engine::Event<int, int> onReadyStatusReceived;
    static inline engine::Event<const gameplay::GameStateData&> onTurnStart;
    static inline engine::Event<const gameplay::DiceRollData&> onDiceRolled;
    static inline engine::Event<const gameplay::DiceRollData&> onUndoRoll;
    static inline engine::Event<const gameplay::PawnMoveData&> onPawnMoved;
    static inline engine::Event<const gameplay::GameStateData&> onTurnComplete;
    static inline engine::Event<int, bool> onAutoPlaySelection;
    static inline engine::Event<int, const wire::Bytes&> onExtraDiceIndicesUpdatedReceived;
    static inline engine::Event<int, gameplay::AbortReason> onPlayerAbortGame;
    static inline engine::Event<int, MessageType, const std::string&> onChatMessageReceived;
    static inline engine::Event<int, const gameplay::ReSyncStateData&> onResyncDataReceived;
    static inline engine::Event<int> onRequestResyncDataReceived;
    static inline engine::Event<int, bool> onMutePlayer;
    /// The master has written every seat's pawns, as it does ahead of each turn.
    static inline engine::Event<const gameplay::BoardPositions&> onBoardPublished;
    /// The master has written who has left.
    static inline engine::Event<const wire::IntArray&> onLeaversPublished;
    /// The master has written that the game is over.
    static inline engine::Event<> onGameCompletePublished;

    // Sending.

    void SendMatchMakingDoneEvent();
    void SendBotsAddedEvent(const wire::IntArray& bots);
    void SendStartGameEvent();
    void SendReadyStatus(int playerActorNo);
    void SendTurnStartEvent(int playerTurn);
    void SendDiceRollEvent(int playerDice, Byte diceValue, bool isAutoplay);
    void SendUndoRollEvent(int playerUndo, Byte diceValue);
    void SendPawnMoveEvent(int playerPawn, Byte pawnId, Byte tileIndex, bool isAutoplay, Byte diceValue);
    void SendTurnCompleteEvent(int playerTurnComplete);
    void SendAutoPlaySelectionEvent(int playerActorNo, bool selected);
    void SendExtraDiceIndiceUpdateEvent(int senderId, const wire::Bytes& indices);
    void SendAbortGameEvent(int actorNo, gameplay::AbortReason reason);
    void SendChatMessageEvent(int playerActorNo, MessageType msgType, const std::string& msg);
    void SendResyncData(int sendItToPlayerId);
    void RequestForResyncDataFromMasterClient(int playerActorNo);
    void SendPlayerMuteStatus(int playerId, bool isMute);
    /// Tells the room that the local player gives up, and leaves it once the room has heard.
    void AbandoneGame(gameplay::AbortReason reason);

    // The handlers of the event codes.

    engine::ListenerId Add(GameEvent code, RelayEventCallbackDel handler);
    void Remove(GameEvent code, engine::ListenerId handler);
    void Remove(GameEvent code);
    void Call(GameEvent code, const engine::RoomEvent& event);

    // The table.

    /// For the master, before it announces that matchmaking is done.
    void SetupInitialRoomProperties();
    static wire::IntArray GetSeatArrangements(const wire::IntArray& allRealPlayers,
                                              const wire::IntArray& botsIds);
    wire::IntArray GetPlayerTurnOrder() const;
    wire::IntArray GetAllBotsId() const;
    /// Empty when the room has no sound record of that actor.
    UserPtr GetPlayerInfo(int actorNo) const;
    /// In turn order, with an empty entry for an actor without a record.
    std::vector<UserPtr> GetAllPlayers() const;
    gameplay::ReSyncStateData GetReSyncStateData() const;

    // The turn.

    int GetCurrentTurnPlayerId() const;
    void SetCurrentTurnPlayerId(int actorNo);
    std::int32_t GetTurnStartTime() const;
    void SetTurnStartTime(std::int32_t time);
    gameplay::GameState GetGameState() const;
    /// Also restarts the turn time. GameComplete is final.
    void SetGameState(gameplay::GameState state);
    Byte GetConsecutiveSixesCount() const;
    void SetConsecutiveSixesCount(Byte count);

    // The seats.

    gameplay::SeatPositions GetPawnPositions(int actorNo) const;
    void SetPawnPositions(int actorNo, const gameplay::SeatPositions& pwns);
    /// Every seat's in one write.
    void PublishBoard(const gameplay::BoardPositions& board);
    /// Takes a leaver's pawns off the board, unless they are all home.
    void WithdrawPawns(int actorNo);
    Byte GetAutoMoveCount(int actorNo) const;
    void SetAutoMoveCount(int actorNo, Byte count);
    bool IsAutoPlayEnabled(int actorNo) const;
    void SetAutoPlayEnable(int actorNo, bool enable);
    /// 0 before the first roll.
    Byte GetLastDiceValue(int actorNo) const;
    void SetLastDiceValue(int actorNo, Byte diceValue);
    Byte GetRecentlyMovedPawnId(int actorNo) const;
    void SetRecentlyMovedPawnId(int actorNo, Byte pawnId);
    wire::Bytes GetExtraDicePowerUpIndices() const;
    int GetExtraDiceOwnerId() const;
    void SetExtraDicePowerUpIndices(int playerId, const wire::Bytes& extraDices);

    // Winners and leavers.

    wire::IntArray GetWonPlayers() const;
    void SetWonPlayers(const wire::IntArray& wonPlayers);
    wire::IntArray GetDisconnectedPlayers() const;
    void SetDisconnectedPlayers(const wire::IntArray& disc);
    void AddToDisconnectedPlayersList(int playerId);
    void RemoveFromDisconnectedPlayersList(int playerId);
    wire::IntArray GetAbortedPlayers() const;
    bool IsAbortedPlayer(int playerId) const;
    void SetAbortedPlayers(const wire::IntArray& aborted);
    void AddToAbortPlayerList(int playerId);
    void RemoveFromAbortPlayerList(int playerId);

    // Player properties. A client can write only its own.

    /// In milliseconds.
    int GetPlayerPing(int playerId) const;
    void SetPlayerPing(int playerId, int Ping);
    /// True also for a player who is not in the room.
    bool IsPlayerMinimized(int playerId) const;
    wire::IntArray GetMinimizedPlayerIds() const;
    void SetPlayerMinimized(int playerId, bool isMinimize);

    /// Warns that a record from the room, which `what` names, is refused, and why; once for the same
    /// bytes in one room, since a record is read again whenever the seats are laid out.
    void WarnOfRefusal(const std::string& what, wire::ByteSpan bytes, std::string_view refusal) const;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnEvent(const engine::RoomEvent& event);
    void OnPropertiesWritten(int writer, const wire::Table& properties);
    void OnAbandonedGame(int actorNo, gameplay::AbortReason reason);

    std::map<GameEvent, engine::Event<const engine::RoomEvent&>> m_relayEventCallbacks;
    mutable engine::RecordRefusals refusedRecords_;
};

}  // namespace qo::ludo::networking
