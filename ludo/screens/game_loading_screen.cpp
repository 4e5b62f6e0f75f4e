/*
 * Finds opponents for an online match, fills the seats left over with bots and starts the game.
 * Activate connects, OnConnectRelay asks for a random room, and a failed search joins or creates
 * one under the drawn name. Each client then runs its own countdown, but only the one for which
 * IsDirecting holds closes the room, adds bots and announces the start. The waits run one at a
 * time through step_, and those begun once the room is settled end in StartIfSeatsAreFilled, which
 * counts the seats again.
 */
#include "ludo/screens/game_loading_screen.h"

#include <fmt/ranges.h>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/device/settings.h"
#include "engine/ui/button.h"
#include "ludo/gameplay/rules/global_constants.h"
#include "ludo/gameplay/types/online_game_type.h"
#include "ludo/net/player_info.h"
#include "ludo/net/relay_gameplay_manager.h"
#include "ludo/session/avatar_controller.h"
#include "ludo/session/coin_manager.h"
#include "ludo/session/game_manager.h"
#include "ludo/session/stored_settings_constants.h"
#include "sdk/ui/web_image.h"

namespace qo::ludo::ui {
namespace {

using namespace gameplay::GlobalConstants;
using game::GameManager;
using networking::RelayGameplayManager;
using networking::RelayManager;
namespace Log = engine::Log;

constexpr int kSecondsPerArrival = 2;
constexpr double kFullRoomSeconds = 2;
constexpr double kSecondsPerBot = 0.5;
/// A new master hears of its role just before it hears that the old one has gone.
constexpr double kTakeOverSeconds = 0.25;
constexpr double kLongestFeeWaitSeconds = 10;
// Bot ids count down from here: three bots get -100, -101 and -102.
constexpr int kFirstBotId = -100;
constexpr wire::Byte kBotAvatar = 1;
constexpr wire::Byte kBotColor = 1;

std::string DrawRoomName() {
    return std::to_string(engine::Random().Range(100000, 2147483646));
}

}  // namespace

void GameLoadingScreen::Activate() {
    GameManager& session = *GameManager::Instance();
    exitButton->SetInteractable(true);
    _UIPaused = isCountdownOver_ = false;
    session.roomID = DrawRoomName();
    // Drawn once for each activation, so that a repeated AddBotsDetails gives the same names
    // again.
    firstBotName_ = engine::Random().Range(0, static_cast<int>(guestNames.size()));
    ShowSeats(session.requiredPlayers);
    statusText->SetText("Connecting...");
    _topHudPlayerLives->SetNumber(CoinManager::Instance()->GetLivesData());
    CoinManager::Instance()->GetCoinsAmountReq(session.userID, session.accessToken, session.isGuest, {}, {});
    Proceed(ConnectWhenFeesAreKnown());
}

engine::Routine GameLoadingScreen::ConnectWhenFeesAreKnown() {
    // A tournament's entrants choose no fee, and meet only if they all ask for the console's first row.
    if (GameManager::Instance()->IsTournament()) {
        // After ten seconds the screen connects even if the tables have not come.
        const double deadline = engine::Time::Real() + kLongestFeeWaitSeconds;
        while (GameManager::Instance()->IsAwaitingFeeTables() && engine::Time::Real() < deadline)
            co_await engine::NextFrame();
    }
    Log::Info("[Game Loading Screen] : Relay Manager Connecting...");
    Connect();
}

void GameLoadingScreen::RegisterToRelayNetworkEvents() {
    WaitingRoomScreen::RegisterToRelayNetworkEvents();
    RelayManager::onJoinRandomRoomFailedEvent.Listen(Subscriber(),
                                                     [this](auto&&...) { OnJoinRandomRoomFailed(); });
    RelayManager::onPlayerEnteredRelayEvent.Listen(Subscriber(),
                                                   [this](int) { OnPlayerEnteredRelayEvent(); });
    RelayManager::onMasterClientSwitchRelayEvent.Listen(Subscriber(),
                                                        [this](int) { OnMasterClientSwitched(); });
    RelayGameplayManager::onBotsAdded.Listen(Subscriber(),
                                             std::bind_front(&GameLoadingScreen::OnBotsAdded, this));
}

void GameLoadingScreen::OnDisable() {
    countdown_.Stop();
    WaitingRoomScreen::OnDisable();
}

// Leaving the app gives up the room, so coming back shows a network error instead of resuming.
// _UIPaused stays set until the next Activate and keeps IsDirecting false meanwhile.
void GameLoadingScreen::OnPause(bool paused) {
    if (!IsRunning()) return;
    Log::Info("Application Pause {}", paused);
    if (!paused) return ShowFailure(kNetworkError);
    _UIPaused = true;
    countdown_.Stop();
    step_.Stop();
    Relay().LeaveRoomAndDisconnect();
    Relay().Client().Flush();
}

void GameLoadingScreen::OnButton(const std::string& buttonName) {
    if (buttonName == exitButton->GetObject().Name()) ExitMatchMaking();
}

// Used both for the search and for a room created after it fails, so that a later search with the
// same terms can find that room.
wire::Table GameLoadingScreen::MatchingProperties() {
    wire::Table properties = RoomTerms();
    properties[PlayerCountStr] = GameManager::Instance()->requiredPlayers;
    return properties;
}

void GameLoadingScreen::OnConnectRelay() {
    using common::StoredSettingsConstants::TOTAL_MATCHES_PLAYED;
    Relay().JoinRandomRoom(MatchingProperties());
    engine::Settings::SetInt(TOTAL_MATCHES_PLAYED, engine::Settings::GetInt(TOTAL_MATCHES_PLAYED) + 1);
}

void GameLoadingScreen::OnJoinRandomRoomFailed() {
    GameManager& session = *GameManager::Instance();
    if (session.roomID.empty()) session.roomID = DrawRoomName();
    Relay().JoinOrCreateRoom(session.roomID, session.requiredPlayers, EmptyRoomTTL, PlayerTTL,
                             MatchingProperties(),
                             /*isPublicRoom=*/true, {PlayerCountStr, BetAmountStr, BetIndexStr, GameModeStr});
}

void GameLoadingScreen::OnJoinRoomSucessful() {
    AdoptRoomTerms();
    TakeSeat();
    timer = MatchMakingWaitTimeInSec;
    // Stops a countdown left from an earlier room; two running at once would lower the timer twice
    // each second.
    countdown_.Stop();
    countdown_ = Every(1, 1, [this] { ShowCountDown(); });
    // Shows a number without waiting for the first tick. As the timer is lowered before it is
    // shown, a wait of 10 starts with 9 on the screen.
    ShowCountDown();
}

void GameLoadingScreen::UpdateDisplayForAvatar(int actor) {
    WaitingRoomScreen::UpdateDisplayForAvatar(actor);
    if (actor != Relay().CurrentPlayerActorNo()) exitButton->SetInteractable(false);
}

void GameLoadingScreen::OnPlayerEnteredRelayEvent() {
    // Clients that do not direct lengthen their countdown too: 5 seconds left become 7.
    timer += kSecondsPerArrival;
    if (!IsDirecting() || SeatsWithoutPlayer() > 0) return;
    EndCountDown();
    Relay().SetRoomState(false);
    Proceed(WaitAndStartGame());
}

void GameLoadingScreen::OnPlayerLeftRelayEvent(const engine::RoomPlayer& player) {
    Log::Info("{}", fmt::join(Relay().GetActiveRealPlayersActorNumbers(), " "));
    WaitingRoomScreen::OnPlayerLeftRelayEvent(player);
}

// A running step is left alone because it ends in the same seat check, where the new master now
// passes IsDirecting. Before the countdown is over, the new master's own countdown leads to the
// start.
void GameLoadingScreen::OnMasterClientSwitched() {
    if (IsDirecting() && isCountdownOver_ && !step_.IsRunning()) Proceed(TakeOverStart());
}

void GameLoadingScreen::ShowCountDown() {
    // The decrement sits inside the log call, so removing this line would stop the countdown.
    Log::Info("Remaining time {}", --timer);
    statusText->SetText(SeatsWithoutPlayer() > 0 ? fmt::format("Finding players... {}", timer)
                                                 : "Get ready!");
    if (timer > 0) return;
    EndCountDown();
    StartGameWithBots();
}

void GameLoadingScreen::EndCountDown() {
    countdown_.Stop();
    isCountdownOver_ = true;
    statusText->SetText("Get ready!");
}

// HasAnnouncedStart is part of the test so that a late event or wait does not start the match
// twice.
bool GameLoadingScreen::IsDirecting() const {
    return Relay().IsMasterClient() && !_UIPaused && !HasAnnouncedStart();
}

// Bots do not count as players: a room for 4 with 1 active player gives 3, whether or not bots
// have been added. Without a room the answer is 0.
int GameLoadingScreen::SeatsWithoutPlayer() {
    const engine::Room* room = Relay().CurrentRoom();
    if (!room) return 0;
    return std::clamp(room->maxPlayers - Relay().ActiveRealPlayersCount(), 0, kSlotCount);
}

void GameLoadingScreen::Proceed(engine::Routine step) {
    step_.Stop();
    step_ = Run(std::move(step));
}

engine::Routine GameLoadingScreen::WaitAndStartGame() {
    co_await engine::Seconds(kFullRoomSeconds);
    StartIfSeatsAreFilled();
}

engine::Routine GameLoadingScreen::TakeOverStart() {
    co_await engine::Seconds(kTakeOverSeconds);
    StartIfSeatsAreFilled();
}

void GameLoadingScreen::OnBotsAdded(int /*sender*/, const wire::IntArray& botsId) {
    Proceed(ShowBots(botsId));
}

// botsId is taken by value because the routine outlives the event that passed the array in.
engine::Routine GameLoadingScreen::ShowBots(wire::IntArray botsId) {
    EndCountDown();
    exitButton->SetInteractable(false);
    for (const int id : botsId) {
        const networking::UserPtr bot = RelayGameplayManager::Instance()->GetPlayerInfo(id);
        // A bot without player info, or one that gets no slot, is passed over but still takes its
        // half second.
        if (const Slot* slot = bot ? ShowOpponent(id, bot->UserName()) : nullptr) {
            slot->picture->SetPicture(controller::AvatarController::instance->SpriteOf(bot->AvatarId()));
        }
        co_await engine::Seconds(kSecondsPerBot);
    }
    StartIfSeatsAreFilled();
}

// A room for 4 with 2 players and 2 bots starts. If one player has gone, 3 seats stand against 2
// bots, so the bots are drawn up again and OnBotsAdded leads back here. A room full of players has
// 0 on both sides.
void GameLoadingScreen::StartIfSeatsAreFilled() {
    if (!IsDirecting()) return;
    // Players may have gone, or one may have slipped in, since the seats were last counted.
    if (std::ssize(RelayGameplayManager::Instance()->GetAllBotsId()) != SeatsWithoutPlayer())
        return StartGameWithBots();
    Relay().SetRoomState(false);
    AnnounceStart();
}

void GameLoadingScreen::StartGameWithBots() {
    if (!IsDirecting()) return;
    // The room is closed before the bots are counted, to keep a late arrival from claiming a seat
    // meant for one.
    Relay().SetRoomState(false);
    const wire::IntArray bots = AddBotsDetails();
    if (bots.empty()) return AnnounceStart();
    RelayGameplayManager::Instance()->SendBotsAddedEvent(bots);
}

wire::IntArray GameLoadingScreen::AddBotsDetails() {
    wire::IntArray ids;
    wire::Table properties;
    for (int bot = 0; bot < SeatsWithoutPlayer(); ++bot) {
        const int id = kFirstBotId - bot;
        // The remainder wraps around the list: with 5 names and a first index of 4, two bots take
        // names 4 and 0.
        const std::string name(guestNames[(firstBotName_ + bot) % guestNames.size()]);
        properties[KeyFor(PlayerInfoStr, id)] =
            networking::PlayerInfo(name, id, 0, "", kBotAvatar, kBotColor).ToBytes();
        ids.push_back(id);
    }
    // An empty list is written only when earlier bots are still on record, to clear them once
    // players hold all the seats.
    if (ids.empty() && RelayGameplayManager::Instance()->GetAllBotsId().empty()) return ids;
    properties[BotsIdInGameStr] = ids;
    Relay().SetRoomProperties(properties);
    return ids;
}

std::shared_ptr<gameplay::BaseGameType> GameLoadingScreen::PrepareGame() {
    GameManager& session = *GameManager::Instance();
    CoinManager::Instance()->RemoveCoins(session.betAmount);
    session.opponentPlayerInfo = RelayGameplayManager::Instance()->GetAllPlayers();
    std::erase(session.opponentPlayerInfo, nullptr);
    return std::make_shared<gameplay::PlayOnlineGame>();
}

void GameLoadingScreen::RemoveAllInActivePlayers() {
    for (const int actor : Relay().GetInactivePlayersActorNumbers()) Relay().KickPlayer(actor);
}

}  // namespace qo::ludo::ui
