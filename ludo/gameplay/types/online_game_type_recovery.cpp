// What keeps an online game going through absences, lost connections and changes of master.

#include "engine/core/time.h"
#include "framework/text/string_color_extension.h"
#include "ludo/framework/screen_factory.h"
#include "ludo/gameplay/gameplay_manager.h"
#include "ludo/gameplay/hud/gameplay_ui_manager.h"
#include "ludo/gameplay/rules/global_constants.h"
#include "ludo/gameplay/seats/player.h"
#include "ludo/gameplay/seats/player_manager.h"
#include "ludo/gameplay/types/online_game_type.h"
#include "ludo/net/game_room.h"
#include "ludo/net/reconnection_panel.h"
#include "ludo/net/relay_gameplay_manager.h"
#include "ludo/net/relay_manager.h"
#include "ludo/screens/in_game_menus.h"
#include "ludo/screens/loading_screen.h"

namespace qo::ludo::gameplay {
namespace {

using namespace StringColorExtension;
using engine::DisconnectCause;
using masters::scripts::gameCache::ReConnectionPanel;
using Phase = TurnLedger::Phase;
namespace Log = engine::Log;

constexpr int kWorstMasterPingMilliseconds = 200;
constexpr float kResumeSeconds = 2;
constexpr float kFirstTurnAfterSwitchSeconds = 5;
/// Time for this client's own last walk to end the game.
constexpr float kGameEndGraceSeconds = 2;
/// Well beyond the longest clock.
constexpr float kLongestStallSeconds = 25;

void HideLoadingScreen() {
    const engine::Ref<ScreenFactory> screens = ScreenFactory::Instance();
    if (!screens->GetPanel<ui::LoadingScreen>()->IsActive()) return;
    screens->Deactivate<ui::LoadingScreen>();
    ui::ReturnBackKeyToTable();
}

void LogRoom(const BoardPositions& board, const wire::Table* properties) {
    wire::Table pawns;
    for (const auto& [actor, seat] : board)
        pawns[std::to_string(actor)] = wire::IntArray(seat.begin(), seat.end());
    Log::Info("{}", ToGreen("Resync data from parameter " + wire::ToJson(pawns)));

    wire::Table shown = properties ? *properties : wire::Table{};
    std::erase_if(shown, [](const auto& entry) { return entry.first.find("pinfo") != std::string::npos; });
    Log::Info("{}", ToGreen("Current Room Properties Resync data from parameter " + wire::ToJson(shown)));
}

}  // namespace

void OnlineGameType::OnFrame() {
    BaseGameType::OnFrame();
    if (_isGameCompleted || _hasDroppedOut) return;
    UpdatePingToServer();
    SwitchMasterBasedOnPing();
    WatchConnection();
    PassStalledTurn();
}

void OnlineGameType::UpdatePingToServer() {
    _remainingTimeToUpdatePing -= engine::Time::Delta();
    if (_remainingTimeToUpdatePing > 0) return;
    _remainingTimeToUpdatePing = kPingReportSeconds;
    _RelayGamePlayManager->SetPlayerPing(_CurrentPlayerId, _RelayManager->Ping());
}

void OnlineGameType::SwitchMasterBasedOnPing() {
    if (IsMaster() && _RelayManager->Ping() > kWorstMasterPingMilliseconds) {
        _remainingTimeToSwitchMasterClient -= engine::Time::Delta();
        if (_remainingTimeToSwitchMasterClient > 0) return;
        _RelayManager->SwitchMasterClient(ChooseBestMasterClient());
    }
    _remainingTimeToSwitchMasterClient = _timeToSwitchMasterClient;
}

int OnlineGameType::ChooseBestMasterClient() const {
    const networking::RelayGameplayManager& room = *_RelayGamePlayManager;
    int best = _CurrentPlayerId;
    for (const int actor : _RelayManager->GetActiveRealPlayersActorNumbers()) {
        if (!room.IsPlayerMinimized(actor) && room.GetPlayerPing(actor) < room.GetPlayerPing(best))
            best = actor;
    }
    return best;
}

void OnlineGameType::WatchConnection() {
    ReConnectionPanel& watchdog = *ReConnectionPanel::Instance;
    // The panel is the only way back to a paused table, so it outlasts the verdict that brought it up.
    if (!watchdog.IsInternetConnected()) _isConnectionLost = true;
    if (_isConnectionLost) {
        if (!_seatKeptUntil) _seatKeptUntil = engine::Time::Real() + GlobalConstants::PlayerTTL;
        if (HasSeatRunOut()) return EndForLostConnection(LostConnection::SeatRunOut);
        // The room may still hear this client, and must not be left with a master that stands still.
        if (!_isPaused) _RelayManager->SwitchMasterClient();
        PauseTable();
        watchdog.ToggleReconnection(true);
    }
    watchdog.ToggleWaitingForStableConnection(watchdog.WaitingForStableConnection());
}

bool OnlineGameType::HasSeatRunOut() const {
    if (!_seatKeptUntil || engine::Time::Real() < *_seatKeptUntil) return false;
    // A rejoin that is on its way, or a room that still holds this client, is left to give its answer.
    return !_RelayManager->IsInRoom() && _RelayManager->NetworkState() == engine::PeerState::Disconnected;
}

void OnlineGameType::PassStalledTurn() {
    // The last resort, for when a peer has written nonsense into the room or clients disagree on a turn.
    const bool isTurnRunning = IsDirecting() && _ledger.CurrentPhase() != Phase::NoTurn;
    _stalledSeconds = isTurnRunning ? _stalledSeconds + engine::Time::Delta() : 0;
    if (_stalledSeconds < kLongestStallSeconds) return;
    Log::Warning("The turn of player {} has stalled, and is passed on", _ledger.PlayerId());
    StopAndStartNextPlayerTurn(_ledger.PlayerId());
}

void OnlineGameType::PauseTable() {
    if (std::exchange(_isPaused, true)) return;
    _turnOutcome.reset();
    _gamePlayManager->OnGamePaused({GetCurrentTurnPlayerId(), kNoClock, false});
}

void OnlineGameType::OnPause(bool pause) {
    if (_isGameCompleted || _hasDroppedOut) return;
    if (pause) {
        Log::Info("{}", ToFuchsia("Game paused "));
        _RelayManager->SwitchMasterClient();
        PauseTable();
    } else {
        Log::Info("{}", ToDarkBlue("Resuming game"));
        ScreenFactory::Instance()->Activate<ui::LoadingScreen>();
        _gamePlayManager->InvokeAfterDelay(kResumeSeconds, [this] { RejoinAndResyncTheRoom(); });
    }
    _RelayGamePlayManager->SetPlayerMinimized(_CurrentPlayerId, pause);
}

void OnlineGameType::RejoinAndResyncTheRoom() {
    if (_isGameCompleted || _hasDroppedOut) return HideLoadingScreen();
    if (IsListed(_RelayGamePlayManager->GetDisconnectedPlayers(), _CurrentPlayerId)) {
        return OnDisconnected(DisconnectCause::ByClient);
    }
    if (!_RelayManager->ReconnectAndRejoin()) {
        Log::Info("{}", ToRed("Cant Join Back "));
        const engine::PeerState state = _RelayManager->NetworkState();
        if (state == engine::PeerState::Disconnected || state == engine::PeerState::Disconnecting) {
            Log::Info("{}", ToRed("Player Already Disconnected "));
            return OnRejoinRefused();
        }
    }
    if (_RelayManager->IsInRoom() && !CheckAndSwitchMasterClient()) ResyncPlayerState(GetResyncData());
}

bool OnlineGameType::CheckAndSwitchMasterClient() {
    const auto minimized = std::ssize(_RelayGamePlayManager->GetMinimizedPlayerIds());
    const int humans = _RelayManager->RealPlayersCount();
    const int active = _RelayManager->ActiveRealPlayersCount();
    Log::Info("{}", ToPurple(fmt::format("minimizedPlayerIds {} RealPlayersCount {} ActivePlayersCount {}",
                                         minimized, humans, active)));
    const bool canAnotherLead = active > 1 && minimized < humans - 1;
    if (canAnotherLead || IsMaster()) return false;

    _shouldResyncOnMasterSwitch = true;
    _RelayManager->SwitchMasterClient(_CurrentPlayerId);
    return true;
}

void OnlineGameType::OnJoinRoomSuccessfulEvent() {
    Log::Info("{}", ToCyan("Room Join Success "));
    HideLoadingScreen();
    _RelayGamePlayManager->SetPlayerMinimized(_CurrentPlayerId, false);
    RejoinAndResyncTheRoom();
}

void OnlineGameType::OnJoinRoomFailedEvent(wire::rooms::Failure code, const std::string& msg) {
    Log::Info("OnJoinRoomFailedEvent {} {}", static_cast<int>(code), msg);
    OnRejoinRefused();
}

void OnlineGameType::OnRejoinRefused() {
    EndForLostConnection(LostConnection::RejoinRefused);
}

void OnlineGameType::EndForLostConnection(LostConnection cause) {
    HideLoadingScreen();
    if (_isGameCompleted || std::exchange(_hasDroppedOut, true)) return;
    PauseTable();
    // Its panels offer a way back that is no longer there.
    ReConnectionPanel& watchdog = *ReConnectionPanel::Instance;
    watchdog.StopCheckingConnection();
    watchdog.ToggleReconnection(false);
    watchdog.ToggleWaitingForStableConnection(false);
    GamePlayUiManager::Instance()->LeaveForLostConnection(cause);
}

void OnlineGameType::OnDisconnected(DisconnectCause cause) {
    HideLoadingScreen();
    _ledger.MarkGap();
    _publishedBoard.reset();
    _isTurnStartOnItsWay = false;
    _shouldResyncOnMasterSwitch = false;
    if (cause == DisconnectCause::ByClient || cause == DisconnectCause::ByServer) {
        return DropOut(AbortReason::Inactivity);
    }
    _isConnectionLost = true;
    PauseTable();
}

void OnlineGameType::OnLeftRoom() {
    if (_hasDroppedOut) _RelayManager->Disconnect();
}

void OnlineGameType::OnMasterClientSwitched(int newMasterClient) {
    // What the old master sent and the room has not passed on by now will be refused by everyone.
    _isTurnStartOnItsWay = false;
    _publishedBoard.reset();
    _gamePlayManager->InvokeAfterDelay(kFirstTurnAfterSwitchSeconds, [this] { StartFirstTurn(true); });

    if (std::exchange(_shouldResyncOnMasterSwitch, false)) return ResyncPlayerState(GetResyncData());
    // Behind the reconnection panel this client would hold the game up until its player retries.
    if (_isConnectionLost) return _RelayManager->SwitchMasterClient();
    if (newMasterClient != _CurrentPlayerId || _isPaused) return;
    CatchUpOnMastersDuties();
    TakeOverOpenTurn();
}

void OnlineGameType::TakeOverOpenTurn() {
    if (!IsDirecting() || _ledger.CurrentPhase() == Phase::NoTurn) return;
    if (_turnOutcome) return FinishTurn(_ledger.PlayerId(), *_turnOutcome);

    // An action of the local player that is on its way will carry the turn on by itself.
    const Player& me = *_gamePlayManager->Seats().MyPlayer();
    if (me.HasUnconfirmedRoll() || me.HasUnconfirmedMove()) return;

    // The room is only as far as the old master got with writing; this client has heard every event.
    ReSyncStateData snapshot = _RelayGamePlayManager->GetReSyncStateData();
    _ledger.Describe(snapshot);
    _gamePlayManager->OnMasterSwitched(snapshot);
}

void OnlineGameType::CatchUpOnMastersDuties() {
    if (!IsMaster()) return;
    networking::RelayGameplayManager& room = *_RelayGamePlayManager;
    if (std::ssize(room.GetWonPlayers()) < std::ssize(_playersWonList)) room.SetWonPlayers(_playersWonList);
    for (const int actor : _disconnectedPlayersList) RecordRemoval(actor);
    if (_isGameCompleted) return SetGameState(GameState::GameComplete);

    // A seat may have run out while there was no master to see it.
    for (const networking::UserPtr& user : Room().GetPlayers()) {
        const int actor = user->PlayerId();
        if (actor > 0 && !_RelayManager->Client().FindPlayer(actor)) {
            OnPlayerAbortEvent(actor, AbortReason::Inactivity);
        }
    }

    const int player = _ledger.PlayerId();
    if (_ledger.CurrentPhase() != Phase::Complete) return PassTurnOfAbsentPlayer();
    // The ledger names the player whose turn has ended, but the room already the one who is next.
    const bool isNamedNext = !_ledger.IsExact() && IsStillPlaying(player);
    SendTurnStartEvent(isNamedNext ? player : GetNextTurnPlayerId(player));
}

void OnlineGameType::OnGameCompletePublished() {
    _hasMasterEndedGame = true;
    _gamePlayManager->InvokeAfterDelay(kGameEndGraceSeconds, [this] {
        if (!_isGameCompleted && !_isPaused) ResyncPlayerState(GetResyncData());
    });
}

void OnlineGameType::OnRequestResyncDataReceived(int requesterId) {
    if (IsMaster()) _RelayGamePlayManager->SendResyncData(requesterId);
}

void OnlineGameType::OnResyncDataReceived(int /*id*/, const ReSyncStateData& data) {
    _ledger.MarkGap();
    ResyncPlayerState(data);
}

std::optional<ReSyncStateData> OnlineGameType::GetResyncData() const {
    if (!_RelayManager->IsInRoom()) return std::nullopt;
    return _RelayGamePlayManager->GetReSyncStateData();
}

void OnlineGameType::ResyncPlayerState(std::optional<ReSyncStateData> resyncData) {
    HideLoadingScreen();
    LogRoom(_RelayGamePlayManager->GetReSyncStateData().PawnPositions,
            _RelayManager->GetRoomCustomProperties());
    if (!resyncData || _isGameCompleted || _hasDroppedOut) return;

    PauseTable();
    _isPaused = false;
    _isConnectionLost = false;
    _seatKeptUntil.reset();
    _hasMasterEndedGame = false;
    ReConnectionPanel::Instance->OnRejoined();

    MergeWithOwnKnowledge(*resyncData);
    if (_ledger.CurrentPhase() != Phase::NoTurn) _gameStarted = true;
    _gamePlayManager->OnGameResumed(*resyncData);
    ShowAutoPlayCounts();
    if (IsMaster()) CatchUpOnMastersDuties();
    CheckForGameCompletion();
    StartFirstTurn(true);
}

void OnlineGameType::MergeWithOwnKnowledge(ReSyncStateData& snapshot) {
    for (const int actor : _playersWonList) ListOnce(snapshot.WonPlayers, actor);
    for (const int actor : _disconnectedPlayersList) ListOnce(snapshot.DisconnectedPlayers, actor);
    _playersWonList = snapshot.WonPlayers;
    _disconnectedPlayersList = snapshot.DisconnectedPlayers;

    if (_ledger.IsExact() && snapshot.GameState != GameState::GameComplete) {
        // A pawn that is put back first knows where its move began, and so whether it was flung.
        _gamePlayManager->Seats().ReSyncPlayersPawnsPosition(_ledger.BoardAtStart());
        return _ledger.Describe(snapshot);
    }
    if (!Room().GetUserById(snapshot.CurrentPlayerTurn)) snapshot.CurrentPlayerTurn = _CurrentPlayerId;
    _ledger.Adopt(snapshot);
    _prevTurnPlayerId = snapshot.CurrentPlayerTurn;
    _consecutiveDiceValueList.assign(snapshot.ConsecutiveSixCounts, _consecutiveDiceValueToCheck);
}

}  // namespace qo::ludo::gameplay
