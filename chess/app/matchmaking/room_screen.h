#pragma once

#include <optional>

#include "chess/app/screens/online_screen.h"
#include "engine/net/room_client.h"
#include "sdk/ui/web_image.h"

namespace ReDuzur {

/// Base of the two screens on which a player waits in a room for an opponent. They listen only while they are
/// shown and close when the match is made, so a match opens, and is charged for, once.
class RoomScreen : public OnlineScreen {
public:
    Ref<engine::Label> playerName;
    Ref<engine::Label> opponentName;
    Ref<KUVSDK::WebImage> playerAvatar;
    Ref<KUVSDK::WebImage> opponentAvatar;
    /// Shown while the opponent's seat is empty.
    Ref<Object> opponentLoading;
    Ref<engine::Label> opponentWaitingText;

protected:
    /// Between the second player's arrival and the match.
    static constexpr double kPauseBeforeMatchSeconds = 2;

    virtual void OnConnectedToRelay() = 0;
    virtual void OnJoinRoomSuccessful() = 0;
    virtual void OnPlayerEnteredRelayRoom(int actor) = 0;
    /// After the leaver's seat has been emptied.
    virtual void OnPlayerLeftRelayRoom() = 0;
    /// Comes before the game screen opens.
    virtual void PrepareGame() = 0;

    void OnEnable() override;
    void OnDisable() override;
    Need Needs() const override { return Need::Room; }

    /// The bet and the clock rule as a room holds them.
    static wire::Table RoomSettings();
    /// Takes the room's name, bet and clock rule into the session.
    static void AdoptRoomSettings();
    /// Shows who is there already, and puts this player's object into the room.
    void TakeSeat();
    /// For the master: closes the room and has every client open the game.
    static void AnnounceMatch();
    void ShowOpponent(int actor, const std::string& name, int userId);
    void EmptyOpponentSeat();

private:
    void ShowRoomPlayer(int actor);
    void OnPlayerLeft(const engine::RoomPlayer& player);
    void OnMatchMakingDone(int sender);

    std::optional<int> opponentActor_;
};

}  // namespace ReDuzur
