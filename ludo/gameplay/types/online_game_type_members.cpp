// Players who enter an online game's room, leave it, or are removed.

#include "framework/text/string_color_extension.h"
#include "ludo/gameplay/gameplay_manager.h"
#include "ludo/gameplay/types/online_game_type.h"
#include "ludo/net/event_manager.h"
#include "ludo/net/game_room.h"
#include "ludo/net/reconnection_panel.h"
#include "ludo/net/relay_gameplay_manager.h"
#include "ludo/net/relay_manager.h"

namespace qo::ludo::gameplay {

void OnlineGameType::OnPlayerEnteredRelayEvent(int actorNo) {
    // A seat that was given up cannot be taken again: its pawns are gone.
    const bool mayPlay = Room().GetUserById(actorNo) && !IsListed(_disconnectedPlayersList, actorNo);
    if (!IsMaster()) return;
    mayPlay ? _RelayGamePlayManager->RemoveFromDisconnectedPlayersList(actorNo) : RecordRemoval(actorNo);
}

void OnlineGameType::OnPlayerLeftRelayEvent(const wire::rooms::Player& player) {
    const bool mayReturn = player.inactive && !_RelayGamePlayManager->IsAbortedPlayer(player.actor);
    if (!mayReturn) OnPlayerAbortEvent(player.actor, AbortReason::Inactivity);
    StartFirstTurn(false);
}

void OnlineGameType::OnLeaversPublished(const std::vector<int>& leavers) {
    // News only to a client that was out of the room when they left.
    for (const int actor : leavers) OnPlayerAbortEvent(actor, AbortReason::Inactivity);
}

void OnlineGameType::OnPlayerAbortEvent(int actorNo, AbortReason abortReason) {
    // Once the game is over, leaving changes nobody's place.
    if (_isGameCompleted || _hasMasterEndedGame || _hasDroppedOut || !Room().GetUserById(actorNo)) return;
    if (IsListed(_disconnectedPlayersList, actorNo)) return;

    // A move that was accepted counts, however far its walk has got on this client.
    const bool isUpToDate = !_isPaused;
    if (isUpToDate && actorNo == _ledger.PlayerId()) _gamePlayManager->TurnComplete(actorNo);
    if (_isGameCompleted) return;

    _disconnectedPlayersList.push_back(actorNo);
    engine::Log::Info("{}", StringColorExtension::ToBlue(fmt::format("Players Left {}", actorNo)));
    _RelayGamePlayManager->WithdrawPawns(actorNo);
    if (IsMaster()) RecordRemoval(actorNo);
    if (actorNo == _CurrentPlayerId) DropOut(abortReason);

    // A paused table does not know who has won meanwhile, so the verdict is left to its resync.
    if (!isUpToDate) return;
    BaseGameType::OnPlayerAbortEvent(actorNo, abortReason);
    PassTurnOfAbsentPlayer();
}

void OnlineGameType::RecordRemoval(int actorNo) {
    _RelayGamePlayManager->AddToAbortPlayerList(actorNo);
    _RelayGamePlayManager->AddToDisconnectedPlayersList(actorNo);
    if (actorNo != _CurrentPlayerId) _RelayManager->KickPlayer(actorNo);
}

void OnlineGameType::RemoveForInactivity(int playerId) {
    _RelayGamePlayManager->AddToAbortPlayerList(playerId);
    if (playerId == _CurrentPlayerId) {
        _RelayManager->SwitchMasterClient();
        _RelayManager->LeaveRoomAndDisconnect();
        DropOut(AbortReason::Inactivity);
    } else {
        _RelayGamePlayManager->SendAbortGameEvent(playerId, AbortReason::Inactivity);
    }
    manager::EventManager::RaiseOnGameAborted();
}

void OnlineGameType::PassTurnOfAbsentPlayer() {
    const bool isTurnOpen = _ledger.CurrentPhase() != TurnLedger::Phase::NoTurn;
    if (isTurnOpen && !IsStillPlaying(_ledger.PlayerId())) StopAndStartNextPlayerTurn(_ledger.PlayerId());
}

void OnlineGameType::DropOut(AbortReason abortReason) {
    if (_isGameCompleted || std::exchange(_hasDroppedOut, true)) return;
    PauseTable();
    masters::scripts::gameCache::ReConnectionPanel::Instance->StopCheckingConnection();
    _gamePlayManager->OnPlayerDisconnected(_CurrentPlayerId, abortReason);
}

}  // namespace qo::ludo::gameplay
