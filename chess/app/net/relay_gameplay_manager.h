#pragma once

#include <optional>

#include "chess/app/net/player_info.h"
#include "chess/app/net/user.h"
#include "chess/game/names.h"
#include "engine/net/record_refusals.h"
#include "engine/net/room_client.h"
#include "framework/singleton/auto_singleton_manager.h"

namespace ReDuzur::Networking {

enum class GameEvent : wire::Byte { eMatchMakingDone = 10, eBotsAdd = 11, eAbortGame = 14 };
enum class AbortReason : wire::Byte { Inactivity, LowPing };

/// The room's own events and properties (docs/protocols/chess.md). Moves and clocks travel on the players'
/// objects.
class RelayGameplayManager : public VTools::Singleton::AutoSingletonManager<RelayGameplayManager> {
public:
    /// These two come with their sender, and only when that is the master.
    static inline Event<int> onMatchMakingDone;
    static inline Event<int, const wire::IntArray&> onBotsAdded;
    /// With the player who gives up, who can speak only for himself.
    static inline Event<int, AbortReason> onPlayerAbortGame;

    void SendMatchMakingDoneEvent();
    void SendBotsAddedEvent(const wire::IntArray& bots);
    /// For the master, when the match has been made.
    void SetupInitialRoomProperties();
    /// Tells the room that this player gives up, and then leaves it.
    void AbandoneGame(AbortReason reason);

    // Outside a room, and for a property that is absent or malformed, these give nothing.
    wire::IntArray GetAllBotsId() const;
    wire::IntArray GetPlayerTurnOrder() const;
    std::optional<Room::User> GetPlayerInfo(int actorNo) const;
    /// In turn order.
    std::vector<Room::User> GetAllPlayers() const;

    /// What a player has told the room about himself, with defaults for what he has not.
    static PlayerInfo ReadPlayerProperties(int actorNo);
    static std::string PlayerInfoKey(int actorNo);
    static wire::IntArray GetSeatArrangements(const wire::IntArray& allRealPlayers,
                                              const wire::IntArray& botsIds);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnEvent(const engine::RoomEvent& event);
    void OnAbortEvent(const engine::RoomEvent& event);

    /// A record is read again whenever the seats are shown, and each refusal is told once.
    mutable engine::RecordRefusals refusedRecords_;
};

}  // namespace ReDuzur::Networking
