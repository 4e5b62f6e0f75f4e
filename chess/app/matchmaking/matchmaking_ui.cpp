/*
 * Seats the player in a public room with matching terms and fills the free seats with bots if the
 * wait runs out. Once connected, it asks for a random room and makes one if that fails; joining
 * starts a countdown. One waiting job, step_, runs at a time, so an arrival, a departure or the
 * bots' event replaces what was pending. The master closes the room, writes its properties and
 * sends events; the base class answers the final event by calling PrepareGame. The session's
 * isOfflineGame tells a bot game from one between people at each of these steps.
 */
#include "chess/app/matchmaking/matchmaking_ui.h"

#include <fmt/ranges.h>

#include "chess/app/net/relay_gameplay_manager.h"
#include "chess/app/net/relay_manager.h"
#include "chess/app/screens/main_menu_ui.h"
#include "chess/app/screens/play_online_ui.h"
#include "chess/app/screens/screens.h"
#include "chess/app/session/exit_game.h"
#include "chess/app/session/game_data.h"
#include "chess/app/session/global_constants.h"
#include "chess/app/session/reduzur_events.h"
#include "chess/game/board/board_position_handler.h"
#include "chess/game/online/network_chess_game_manager.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/device/settings.h"
#include "framework/text/string_color_extension.h"

namespace ReDuzur {
namespace {

using namespace GlobalConstants;
using namespace Networking;
using namespace StringColorExtension;

constexpr int kExtraSecondsPerArrival = 2;
constexpr double kBotRevealSeconds = 0.5;
// Bots count down from here, -100, -101 and so on. The numbers must stay negative, because
// GetPlayerInfo tells a bot by actorNo < 0.
constexpr int kFirstBotActor = -100;

/// Longer than a private room's code, so the two never meet.
std::string DrawRoomName() {
    return std::to_string(engine::Random().Range(100'000, 2'147'483'646));
}

/// The manager is usually still switched off, and deaf to the hub.
void AnnounceOpponent() {
    ReDuzurEvents::OnPlayerEnteredRoom.Raise();
    engine::Scene::Find<ChessEngine::Game::NetworkChessGameManager>(engine::Among::All)
        ->Internal_OnOpponentFound();
}

/// Writes a record for each free seat, and gives the bots' actor numbers.
wire::IntArray AddBotRecords() {
    // With two seats and one person present this is 1, so the only bot is -100.
    const int freeSeats = Relay().CurrentRoom()->maxPlayers - Relay().ActiveRealPlayersCount();
    if (freeSeats <= 0) return {};
    // A random start and then neighbours, wrapping at the end: with 10 names and a start of 9 the
    // bots take names 9, 0, 1. Names repeat only when there are more free seats than names.
    const int firstName = engine::Random().Range(0, static_cast<int>(guestNames.size()));
    wire::IntArray bots;
    wire::Table properties;
    for (int seat = 0; seat < freeSeats; ++seat) {
        const PlayerInfo bot{.PlayerName = guestNames[(firstName + seat) % guestNames.size()],
                             .ActorNo = kFirstBotActor - seat};
        properties[RelayGameplayManager::PlayerInfoKey(bot.ActorNo)] =
            GamePlayUtility::ObjectToByteArray(bot);
        bots.push_back(bot.ActorNo);
    }
    // The list goes out in the same table as the records it points to, before the event that makes
    // RevealBots look them up.
    properties[BotsIdInGameStr] = bots;
    Relay().SetRoomProperties(properties);
    return bots;
}

}  // namespace

void MatchmakingUI::Activate() {
    SetBackAction([this] { OnBackButtonClicked(); });
    // Drawn before connecting, so that CreateRoom has a name ready if no random room is found.
    Session().roomID = DrawRoomName();
    RoomScreen::Activate();
    Relay().Connect();
}

void MatchmakingUI::OnShow() {
    // A tournament opens this screen from inside the menu's activation, which then claims the back key.
    if (IsActive()) VTools::UI::ScreenFactory::Instance()->currentScreen = this;
}

void MatchmakingUI::OnBackKeyPressed() {
    if (IsActive()) OnBackButtonClicked();
}

void MatchmakingUI::OnBackButtonClicked() {
    Relay().CloseRoomAndLeave();
    Session().isOfflineGame = false;
    Close();
    // A tournament has no online menu to go back to, so backing out quits to the host.
    if (Session().IsTournament()) return ExitGame();
    ShowScreen<PlayOnlineUI>();
}

void MatchmakingUI::OnNetworkDisconnected() {
    Session().MarkDisconnected();
    Session().isOfflineGame = false;
    Close();
    ShowScreen<MainMenuUI>();
    Relay().LeaveRoomAndDisconnect();
}

void MatchmakingUI::ExitGame() {
    QuitToHost("shoud exit");
}

// The limits themselves belong to the lower level: 7 wins in 10 is exactly 70 percent and gives
// Medium, 8 in 10 gives Hard, 4 in 10 gives Easy.
GameDifficulty MatchmakingUI::DifficultyFor(int matchesPlayed, int matchesWon) {
    constexpr double kHardAbovePercent = 70;
    constexpr double kMediumAbovePercent = 40;
    // Also keeps the division below from dividing by zero for a new player.
    if (matchesPlayed <= 0) return GameDifficulty::Easy;
    const double percent = 100.0 * matchesWon / matchesPlayed;
    if (percent > kHardAbovePercent) return GameDifficulty::Hard;
    return percent > kMediumAbovePercent ? GameDifficulty::Medium : GameDifficulty::Easy;
}

void MatchmakingUI::OnEnable() {
    RoomScreen::OnEnable();
    // Each showing may reveal bots once; the base class has just cleared isOfflineGame too.
    areBotsRevealed_ = false;
    const auto logLeaving = [](auto...) { Log::Info("{}", ToRed("Player Left")); };
    RelayManager::OnLeftRelayRoom.Listen(*this, logLeaving);
    RelayManager::OnDisconnectedFromRelay.Listen(*this, logLeaving);
    RelayManager::OnJoinRandomRoomFailedRelayEvent.Listen(*this, [this](auto, const auto&) { CreateRoom(); });
    RelayGameplayManager::onBotsAdded.Listen(*this, &MatchmakingUI::OnBotsAdded);
}

void MatchmakingUI::OnDisable() {
    RoomScreen::OnDisable();
    RelayManager::OnLeftRelayRoom.Remove(*this);
    RelayManager::OnJoinRandomRoomFailedRelayEvent.Remove(*this);
    RelayGameplayManager::onBotsAdded.Remove(*this);
}

void MatchmakingUI::OnConnectedToRelay() {
    wire::Table wanted = RoomSettings();
    // The room must be for the same number of players as well; CreateRoom stores the same four
    // keys that are asked for here.
    wanted[PlayerCountStr] = Session().requiredPlayers;
    Relay().JoinRandomRoom(std::move(wanted));
}

void MatchmakingUI::CreateRoom() {
    GameData& data = Session();
    if (data.roomID.empty()) data.roomID = DrawRoomName();
    wire::Table properties = RoomSettings();
    properties[PlayerCountStr] = data.requiredPlayers;
    Relay().JoinOrCreateRoom(data.roomID, data.requiredPlayers, EmptyRoomTTL, PlayerTTL,
                             std::move(properties),
                             /*isPublicRoom=*/true, {PlayerCountStr, BetAmountStr, GameModeStr, BetIndexStr});
}

void MatchmakingUI::OnJoinRoomSuccessful() {
    GameData& data = Session();
    // Only a fallback: AdoptRoomSettings replaces it when the room carries a bet index of its own.
    data.betIndex = 1;
    AdoptRoomSettings();
    Relay().SetPlayerProperties({{PlayerNameStr, data.playerName}, {AccountIdStr, data.userID}});
    Begin(CountDownToBots());
    TakeSeat();
    AnnounceOpponent();
}

void MatchmakingUI::OnPlayerEnteredRelayRoom(int /*actor*/) {
    // The running countdown reads this same field, so the wait grows while it is in progress.
    timer += kExtraSecondsPerArrival;
    if (!Relay().IsRoomFull() || !Relay().IsMasterClient()) return;
    // Someone may have slipped in just before the room was closed for a bot.
    if (Session().isOfflineGame) DismissBots();
    AnnounceOpponent();
    Relay().SetRoomState(false);
    // Replaces the countdown or the bots' reveal, either of which could otherwise still go on to
    // start a match with bots.
    Begin(AnnounceMatchAfterPause());
}

void MatchmakingUI::OnPlayerLeftRelayRoom() {
    Log::Info("{} {}", ToRed("Player Left"),
              ToYellow(fmt::format("{}", fmt::join(Relay().GetActiveRealPlayersActorNumbers(), " "))));
    // Only the master reopens the room, and a game already given to bots goes on without the
    // leaver.
    if (!Relay().IsMasterClient() || Session().isOfflineGame) return;
    Relay().SetRoomState(true);
    // Also drops a pending AnnounceMatchAfterPause, and gives the next stranger the full wait.
    Begin(CountDownToBots());
}

void MatchmakingUI::Begin(Routine step) {
    // The old job is stopped first; two live steps could each announce a match.
    step_.Stop();
    step_ = Run(std::move(step));
}

Routine MatchmakingUI::CountDownToBots() {
    // Counts before it waits: a value of 5 gives four one-second pauses, at 4, 3, 2 and 1. Every
    // client counts, but only the one that is master at the end acts.
    timer = MatchMakingWaitTimeInSec;
    while (--timer > 0) co_await engine::Seconds(1);
    if (Relay().IsMasterClient()) StartGameWithBots();
}

Routine MatchmakingUI::AnnounceMatchAfterPause() {
    co_await engine::Seconds(kPauseBeforeMatchSeconds);
    // Checked again because the opponent may have left, or the master changed, during the pause.
    if (Relay().IsRoomFull() && Relay().IsMasterClient()) AnnounceMatch();
}

void MatchmakingUI::StartGameWithBots() {
    // Closed before the free seats are counted, so that newcomers are kept out while bots take
    // them.
    Relay().SetRoomState(false);
    const wire::IntArray bots = AddBotRecords();
    // No bots means that people already fill the room, so the match is announced as one between
    // people.
    if (bots.empty()) return AnnounceMatch();
    RelayGameplayManager::Instance()->SendBotsAddedEvent(bots);
    Log::Info("{}",
              ToYellow(fmt::format("[MatchmakingUI] :: StartGameWithBots :: Bots Added : {}", bots.size())));
    // OnBotsAdded lets the event through only where this is set.
    Session().isOfflineGame = true;
}

void MatchmakingUI::OnBotsAdded(int /*sender*/, const wire::IntArray& bots) {
    // The exchange stands last, so the flag is set only when the other tests pass; a repeated
    // event then finds it true and stops.
    if (Relay().IsRoomFull() || !Session().isOfflineGame || std::exchange(areBotsRevealed_, true)) return;
    Begin(RevealBots(bots));
}

// Takes the list by value, since the coroutine outlives the event whose payload it came from.
Routine MatchmakingUI::RevealBots(wire::IntArray bots) {
    for (const int actor : bots) {
        if (const auto bot = RelayGameplayManager::Instance()->GetPlayerInfo(actor))
            ShowOpponent(actor, bot->UserName, bot->UserId);
        co_await engine::Seconds(kBotRevealSeconds);
    }
    if (Relay().IsMasterClient()) AnnounceMatch();
}

// Undoes StartGameWithBots for a person who came after all. The stored list must be emptied, or
// SetupInitialRoomProperties would still seat the bots, and the shown seat too, or ShowOpponent
// would turn the person away.
void MatchmakingUI::DismissBots() {
    Session().isOfflineGame = false;
    areBotsRevealed_ = false;
    Relay().SetRoomProperties({{BotsIdInGameStr, wire::IntArray{}}});
    EmptyOpponentSeat();
}

void MatchmakingUI::PrepareGame() {
    GameData& data = Session();
    // The list is in turn order and includes this player as well as the opponent.
    for (Room::User& user : RelayGameplayManager::Instance()->GetAllPlayers())
        data.opponentPlayerInfo.push_back(std::move(user));
    data.ChessManagerType =
        data.isOfflineGame ? ChessManagerType::SinglePlayer : ChessManagerType::Multiplayer;
    ChessEngine::Game::BoardPositionHandler::Instance()->InitializeChessManager(data.ChessManagerType);
    // Only a game against bots needs a difficulty and raises the start event from here.
    if (!data.isOfflineGame) return;
    data.gameDifficulty = DifficultyFor(engine::Settings::GetInt(Total_Match_Played),
                                        engine::Settings::GetInt(Total_Match_Won));
    ReDuzurEvents::RaiseOnGameStart();
}

}  // namespace ReDuzur
