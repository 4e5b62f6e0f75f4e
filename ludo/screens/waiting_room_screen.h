#pragma once

#include <array>
#include <optional>

#include "ludo/net/relay_manager.h"
#include "ludo/screens/screen.h"
#include "ludo/session/game_type_data.h"

namespace KUVSDK {
class WebImage;
}

namespace qo::ludo::ui {

/// What random matchmaking and a private room share: the seats filling up, the ways out, and the step from
/// the room to the table, at which the fee is charged. It listens to the room only while it is shown.
class WaitingRoomScreen : public Screen {
public:
    static constexpr int kSlotCount = 3;

    /// Where one opponent appears.
    struct Slot {
        engine::Ref<engine::Label> name;
        engine::Ref<KUVSDK::WebImage> picture;
        engine::Ref<engine::Object> searching;
        std::optional<int> actor;
    };

    engine::Ref<engine::Label> _topHudPlayerName;
    engine::Ref<engine::Label> _topHudPlayerId;
    engine::Ref<engine::Label> _topHudCoinCount;
    engine::Ref<engine::Label> playerName;
    engine::Ref<KUVSDK::WebImage> playerAvatar;
    engine::Ref<KUVSDK::WebImage> profilePicture;
    std::array<Slot, kSlotCount> slots;
    /// The player's own seat, and then those of the slots.
    engine::Refs<engine::Object> playersObjects;

    void ExitMatchMaking();

protected:
    static networking::RelayManager& Relay();

    /// Shows the screen with that many seats, all but the player's empty.
    void ShowSeats(int seatCount);
    /// OnConnectRelay follows.
    static void Connect();
    /// The fee and the mode, as a room states them.
    static wire::Table RoomTerms();
    /// Those who join play and pay by the room's terms.
    static void AdoptRoomTerms();
    /// Tells the room who the player is, shows who is there, and asks for a voice room.
    void TakeSeat();
    /// Null when all are taken.
    Slot* ShowOpponent(int actor, const std::string& name);
    /// For the master. It takes effect once.
    void AnnounceStart();
    bool HasAnnouncedStart() const { return hasAnnouncedStart_; }
    /// A message that leads back to the main menu.
    void ShowFailure(const std::string& message);

    /// Owns the subscriptions of one showing.
    const engine::Tracked& Subscriber() const { return *subscriber_; }
    void OnEnable() override;
    void OnDisable() override;
    /// What the screen hears of the room while it is shown. A screen that hears more adds to it.
    virtual void RegisterToRelayNetworkEvents();
    void UnRegisterToRelayNetworkEvents();

    virtual void OnConnectRelay() = 0;
    virtual void OnJoinRoomSucessful() = 0;
    virtual void OnPlayerLeftRelayEvent(const engine::RoomPlayer& player);
    virtual void UpdateDisplayForAvatar(int actor);
    /// Gives the game that the table is to play.
    virtual std::shared_ptr<gameplay::BaseGameType> PrepareGame() = 0;

private:
    void OnFrame() override;
    void OnMatchMakingDone(int actor);
    void OnNetworkErrorClose();
    static void Vacate(Slot& slot);

    std::optional<engine::Tracked> subscriber_;
    bool hasAnnouncedStart_ = false;
    bool isMatchMade_ = false;
};

}  // namespace qo::ludo::ui
