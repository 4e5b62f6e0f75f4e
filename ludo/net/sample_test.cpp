/*
 * Drives a small matchmaking demo through the events of RelayManager. Connecting leads to joining
 * or creating a room, and a failed attempt leads to creating another one. Joins, entries and
 * property changes fill the avatar slots, and departures free them. When the third player enters,
 * the master prepares the room and announces the match, and that announcement makes a listening
 * client open the game scene.
 */
#include "ludo/net/sample_test.h"

#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/ui/input_field.h"
#include "ludo/gameplay/rules/gameplay_utility.h"
#include "ludo/gameplay/rules/global_constants.h"
#include "ludo/gameplay/types/online_game_type.h"
#include "ludo/net/game_setting.h"
#include "ludo/net/relay_gameplay_manager.h"
#include "ludo/net/relay_manager.h"
#include "ludo/session/game_manager.h"
#include "ludo/shell/scene_handler.h"

namespace qo::ludo::networking {
namespace {

using engine::Ref;
using engine::RoomFailure;
using gameplay::GlobalConstants::PlayerNameStr;
namespace Log = engine::Log;

constexpr int kSeats = 3;
constexpr int kRoomTtlSeconds = 10;
// Used for the first attempt after connecting. Rooms created after a failure use
// kPlayerTtlSeconds.
constexpr int kShortPlayerTtlSeconds = 5;
constexpr int kPlayerTtlSeconds = 10;
constexpr double kSecondRejoinSeconds = 2;

RelayManager& Relay() {
    return *RelayManager::Instance();
}

std::string DrawRoomName() {
    return std::to_string(engine::Random().Range(3452, 9999));
}

std::string DrawPlayerName() {
    return std::to_string(engine::Random().Range(400, 423423));
}

// If this creation fails too, onCreateRoomFailedEvent leads back here with a newly drawn name, so
// a name that is taken is not tried over and over.
void CreateRoomAfter(std::string_view failedStep, RoomFailure code, const std::string& message,
                     const std::string& roomName) {
    Log::Info("{} Failed {} {}", failedStep, static_cast<int>(code), message);
    Relay().CreateRoom(roomName, kSeats, kRoomTtlSeconds, kPlayerTtlSeconds, {}, true);
}

}  // namespace

void DemoAvatar::ShowLoading() {
    ActorNo = kFree;
    m_NameText->SetText("Loading");
}

// The slot is claimed even when the name is absent or not a string. The label then keeps its text
// until a later property update brings a name.
void DemoAvatar::SetUI(int actorNo, const wire::Table& properties) {
    ActorNo = actorNo;
    if (const auto* name = wire::Find<std::string>(properties, PlayerNameStr)) m_NameText->SetText(*name);
}

void SampleTest::OnEnable() {
    // This one object owns the listeners below, so OnDisable ends them by resetting it. Enabling
    // again starts with a new owner and does not double them.
    const engine::Tracked& owner = subscriber_.emplace();
    RelayManager::onConnectToRelayEvent.Listen(owner, [] {
        Relay().JoinOrCreateRoom(DrawRoomName(), kSeats, kRoomTtlSeconds, kShortPlayerTtlSeconds, {}, true);
    });
    RelayManager::onJoinRandomRoomFailedEvent.Listen(owner, [](RoomFailure code, const std::string& message) {
        CreateRoomAfter("Join Random Room", code, message, "test");
    });
    RelayManager::onCreateRoomFailedEvent.Listen(owner, [](RoomFailure code, const std::string& message) {
        CreateRoomAfter("Create Room", code, message, DrawRoomName());
    });
    RelayManager::onJoinRoomSuccessfulEvent.Listen(owner, [this] { OnJoinedRoom(); });
    RelayManager::onPlayerEnteredRelayEvent.Listen(owner, [this](int) { OnPlayerEntered(); });
    RelayManager::onPlayerPropertiesUpdateRelayEvent.Listen(owner, [this](int actor) { RefreshSlot(actor); });
    RelayManager::onPlayerLeftRelayEvent.Listen(owner, [this](const engine::RoomPlayer& player) {
        // ShowLoading also sets the slot's actor to kFree, which lets SlotOf hand it to the next
        // player.
        if (const Ref<DemoAvatar> slot = SlotOf(player.actor)) slot->ShowLoading();
    });
    // The disconnect button only leaves the room. The connection is closed here, once the room has
    // been left, and the disconnect event then clears the slots.
    RelayManager::onLeftRoomRelayEvent.Listen(owner, [this] {
        _RoomNameText->SetText("");
        Relay().Disconnect();
    });
    RelayManager::onDisconnectedFromRelayEvent.Listen(owner, [this](engine::DisconnectCause) {
        for (const Ref<DemoAvatar>& slot : _Avatars) slot->ShowLoading();
    });
    RelayGameplayManager::Instance()->onMatchMakingDone.Listen(owner, [this](int) { OnMatchMakingDone(); });
}

void SampleTest::OnClickConnect() {
    Relay().Connect();
}

void SampleTest::OnClickDisconnect() {
    Relay().LeaveRoom();
}

void SampleTest::RejoinTheRoom() {
    Relay().ReconnectAndRejoin();
}

void SampleTest::OnJoinedRoom() {
    _RoomNameText->SetText(Relay().RoomName());
    if (_InputField->Text().empty()) _InputField->SetText(DrawPlayerName());
    Relay().SetPlayerProperties({{PlayerNameStr, _InputField->Text()}});
    Log::Info("JOIN ROOM SUCCESSFUL");
    // Covers the players who were in the room before this client. Later arrivals show up through
    // their property updates.
    for (const int actor : Relay().GetRealPlayersActorNumbers()) RefreshSlot(actor);
}

void SampleTest::OnPlayerEntered() {
    // Only the master continues, and only when the count is exactly kSeats: the second player's
    // entry gives 2 and returns, the third gives 3 and goes on.
    if (Relay().RealPlayersCount() != kSeats || !Relay().IsMasterClient()) return;
    Relay().SetRoomState(false);
    // The properties are set up before the announcement, since receivers react to it by opening
    // the game scene.
    RelayGameplayManager::Instance()->SetupInitialRoomProperties();
    RelayGameplayManager::Instance()->SendMatchMakingDoneEvent();
}

void SampleTest::OnMatchMakingDone() {
    // A reference into the session, so the choice is in place before the game scene is activated.
    game::GameTypeData& choice = game::GameManager::Instance()->gameTypeData;
    choice.playerCount = utilityScripts::PlayerCount::ThreePlayer;
    choice.baseGameType = std::make_shared<gameplay::PlayWithFriendsGame>();
    GetObject().SetActive(false);
    SceneHandler::Instance()->ActivateGameScene();
}

// Returns the first match or null. Asking for kFree therefore yields the first free slot.
Ref<DemoAvatar> SampleTest::SlotOf(int actor) const {
    const auto slot =
        std::ranges::find_if(_Avatars, [actor](Ref<DemoAvatar> s) { return s->ActorNo == actor; });
    return slot == _Avatars.end() ? nullptr : *slot;
}

void SampleTest::RefreshSlot(int actor) {
    // A known actor keeps its slot and a new one takes the first free slot. With slots 1, -1, -1,
    // actor 2 gets the second, and its next update finds it there again. With no slot or no
    // properties nothing happens.
    const Ref<DemoAvatar> slot = SlotOf(actor) ? SlotOf(actor) : SlotOf(DemoAvatar::kFree);
    const wire::Table* properties = Relay().GetPlayerCustomProperties(actor);
    if (slot && properties) slot->SetUI(actor, *properties);
}

void SampleTest::OnPause(bool paused) {
    Log::Warning("Application Pause {}", paused);
    if (paused) return Relay().Disconnect();
    RejoinTheRoom();
    // A second attempt follows two seconds after the first, whether or not the first one worked.
    After(kSecondRejoinSeconds, [this] { RejoinTheRoom(); });
}

void SampleTest::OnFrame() {
    using namespace gameplay::GamePlayUtility;
    if (!engine::Input::KeyPressed(engine::Key::L)) return;
    // Sends a setting through the byte form and back, so the logged text shows what survives the
    // round trip.
    const GameSetting setting(gameplay::GlobalConstants::diceRollTimer, 2, 1);
    Log::Info("{}", ByteArrayToObject<GameSetting>(ObjectToByteArray(setting)).value().Debug());
}

}  // namespace qo::ludo::networking
