// The start of an online game, and its turns.

#include "ludo/gameplay/types/online_game_type.h"

#include <charconv>

#include "ludo/gameplay/board/pawn.h"
#include "ludo/gameplay/gameplay_manager.h"
#include "ludo/gameplay/hud/gameplay_ui_manager.h"
#include "ludo/gameplay/rules/global_constants.h"
#include "ludo/gameplay/seats/player.h"
#include "ludo/gameplay/seats/player_manager.h"
#include "ludo/net/game_room.h"
#include "ludo/net/reconnection_panel.h"
#include "ludo/net/relay_gameplay_manager.h"
#include "ludo/net/relay_manager.h"
#include "ludo/rest/responses.h"
#include "ludo/session/game_manager.h"

namespace qo::ludo::gameplay {
namespace {

using masters::scripts::gameCache::ReConnectionPanel;
using networking::LudoGameRoom;
using networking::RelayManager;
using networking::UserPtr;
using Phase = TurnLedger::Phase;
using Protocol = networking::RelayGameplayManager;

constexpr float kHandOverSeconds = 1.5f;
// How long StartFirstTurn waits for players who have not reported ready before it goes ahead
// without them.
constexpr float kReadyWaitSeconds = 10;

/// The same turn order, beginning with the local player, and with the colours that this device shows.
std::vector<UserPtr> FromLocalPlayerOn(std::vector<UserPtr> players, int localPosition) {
    if (std::ranges::count(players, nullptr) > 0) throw std::invalid_argument("a player's record is missing");
    if (localPosition >= std::ssize(players))
        throw std::invalid_argument("this player is not in the turn order");
    // With the order A, B, C, D and local position 2, this gives C, D, A, B, so the cyclic order
    // is unchanged and only its start differs between devices.
    std::rotate(players.begin(), players.begin() + localPosition, players.end());

    int color = static_cast<int>(game::GameManager::Instance()->tokenColorId);
    // Two players are placed two colours apart and larger groups take neighbouring ones. A local
    // colour of 1 in a game for two gives 1 and 3, each taken modulo kColorCount.
    const int step = players.size() == 2 ? 2 : 1;
    for (const UserPtr& player : players) {
        player->PlayerColor = static_cast<PlayerColors>(color % kColorCount);
        color += step;
        engine::Log::Info("{}", player->ToString());
    }
    return players;
}

// Reads the leading digits: "42a" gives 42. A name that does not start with a digit, or a number
// too large for 64 bits, gives 0, because std::from_chars then leaves the value untouched.
std::uint64_t RoomIdOf(const std::string& name) {
    std::uint64_t id = 0;
    std::from_chars(name.data(), name.data() + name.size(), id);
    return id;
}

}  // namespace

OnlineGameType::OnlineGameType()
    : _RelayGamePlayManager(Protocol::Instance()),
      _RelayManager(RelayManager::Instance()),
      _CurrentPlayerId(_RelayManager->CurrentPlayerActorNo()) {
    RegisterForRelayGamePlayEvents();
}

void OnlineGameType::RegisterForRelayGamePlayEvents() {
    // Every listener is bound to this object, so resetting it is all that deregistering takes. The
    // check inside the handler drops events that arrive before Attach has set the hub.
    const engine::Tracked& subscriber = _subscriber.emplace();
    const auto listen = [this, &subscriber]<class... Args>(engine::Event<Args...>& event, auto handler) {
        event.Listen(subscriber, [this, handler](Args... args) {
            if (_gamePlayManager) std::invoke(handler, this, args...);
        });
    };
    using Self = OnlineGameType;

    listen(Protocol::onReadyStatusReceived,
           [](Self* self, int, int player) { self->OnPlayerReadyEvent(player); });
    // Only kept here. The board takes effect when the turn start that follows it arrives.
    listen(Protocol::onBoardPublished, [](Self* self, const auto& board) { self->_publishedBoard = board; });
    listen(Protocol::onTurnStart, &Self::OnTurnStartEvent);
    listen(Protocol::onDiceRolled, &Self::OnDiceRollEvent);
    listen(Protocol::onUndoRoll, &Self::OnUndoRollEvent);
    listen(Protocol::onPawnMoved, &Self::OnPawnMoveEvent);
    listen(Protocol::onTurnComplete, &Self::OnTurnCompleteEvent);
    listen(Protocol::onMutePlayer, &Self::OnPlayerMuteEvent);
    listen(Protocol::onAutoPlaySelection, &Self::OnAutoplayToggleValueChanged);
    listen(Protocol::onExtraDiceIndicesUpdatedReceived, &Self::OnExtraDiceIndicesUpdatedReceived);
    listen(Protocol::onPlayerAbortGame, &Self::OnPlayerAbortEvent);
    listen(Protocol::onLeaversPublished, &Self::OnLeaversPublished);
    listen(Protocol::onGameCompletePublished, &Self::OnGameCompletePublished);
    listen(Protocol::onRequestResyncDataReceived, &Self::OnRequestResyncDataReceived);
    listen(Protocol::onResyncDataReceived, &Self::OnResyncDataReceived);

    listen(RelayManager::onRoomPropertiesWritten,
           [](Self* self, int, const auto&) { self->ShowAutoPlayCounts(); });
    listen(RelayManager::onPlayerEnteredRelayEvent, &Self::OnPlayerEnteredRelayEvent);
    listen(RelayManager::onPlayerLeftRelayEvent, &Self::OnPlayerLeftRelayEvent);
    listen(RelayManager::onMasterClientSwitchRelayEvent, &Self::OnMasterClientSwitched);
    listen(RelayManager::onJoinRoomSuccessfulEvent, &Self::OnJoinRoomSuccessfulEvent);
    listen(RelayManager::onJoinRandomRoomFailedEvent, &Self::OnJoinRoomFailedEvent);
    listen(RelayManager::onJoinRoomFailedEvent, &Self::OnJoinRoomFailedEvent);
    listen(RelayManager::onLeftRoomRelayEvent, &Self::OnLeftRoom);
    listen(RelayManager::onDisconnectedFromRelayEvent, &Self::OnDisconnected);
}

void OnlineGameType::UnRegisterForRelayGamePlayEvents() {
    _subscriber.reset();
}

void OnlineGameType::Dispose() {
    // Listening ends before the lists are cleared, so that no relay event can refill them
    // afterwards.
    UnRegisterForRelayGamePlayEvents();
    BaseGameType::Dispose();
}

bool OnlineGameType::IsMaster() const {
    return _RelayManager->IsMasterClient();
}

// Decides whether this client may move the game on. Of all clients only the master does, and not
// while a turn start it has sent is still to arrive. Without that last condition, two triggers
// close together, such as the end of an animation and an auto-play, could start two turns.
bool OnlineGameType::IsDirecting() const {
    return IsMaster() && !_isPaused && !_isGameCompleted && !_isTurnStartOnItsWay;
}

bool OnlineGameType::IsCurrentPlayer(int playerId) const {
    return playerId == _RelayManager->CurrentPlayerActorNo();
}

int OnlineGameType::GetCurrentTurnPlayerId() const {
    return _RelayGamePlayManager->GetCurrentTurnPlayerId();
}

// If the local player is missing from the order, the result is the length of the order, one past
// the last valid position. FromLocalPlayerOn refuses that when the list of players is equally
// long.
int OnlineGameType::GetLocalTurnPosition() const {
    const wire::IntArray order = _RelayGamePlayManager->GetPlayerTurnOrder();
    return static_cast<int>(std::ranges::find(order, _CurrentPlayerId) - order.begin());
}

void OnlineGameType::SendPlayerReadyEvent() {
    // Read again before the seating below, because GetLocalTurnPosition searches the turn order
    // for this number.
    _CurrentPlayerId = _RelayManager->CurrentPlayerActorNo();
    GlobalConstants::undoButtonShowDelay = kHandOverSeconds;
    SeatPlayers(std::make_shared<LudoGameRoom>(RoomIdOf(_RelayManager->RoomName()), false, true, true, true),
                FromLocalPlayerOn(_RelayGamePlayManager->GetAllPlayers(), GetLocalTurnPosition()));
    // Not left to the echo, which a lost connection would swallow and a forced first turn could overtake.
    BaseGameType::OnPlayerReadyEvent(_CurrentPlayerId);

    _RelayGamePlayManager->SendReadyStatus(_CurrentPlayerId);
    ReConnectionPanel::Instance->CheckConnection();
    // The fallback for a player who never reports ready. If the game has started by then,
    // StartFirstTurn returns at once.
    _gamePlayManager->InvokeAfterDelay(kReadyWaitSeconds, [this] { StartFirstTurn(true); });
}

// The local player gets on this list through the relay as well, because SendPlayerReadyEvent calls
// the base version, which does not add to it. Repeated reports add nothing.
void OnlineGameType::OnPlayerReadyEvent(int playerId) {
    ListOnce(_ReadyPlayerList, playerId);
    StartFirstTurn(false);
}

// Reached after each ready report and once more by the forced start. Whichever comes first with
// its conditions met begins the game, and the directing client takes the first turn itself. Once a
// turn start has arrived, _gameStarted turns the rest away.
void OnlineGameType::StartFirstTurn(bool forcedStart) {
    if (_gameStarted || !IsDirecting()) return;
    const bool areAllReady =
        std::ranges::all_of(_RelayManager->GetActiveRealPlayersActorNumbers(),
                            [this](int actor) { return IsListed(_ReadyPlayerList, actor); });
    if (!forcedStart && !areAllReady) return;
    OnAllPlayersReady();
    SendTurnStartEvent(_CurrentPlayerId);
}

void OnlineGameType::SendTurnStartEvent(int playerTurn) {
    if (!IsDirecting()) return;
    // Raised before anything is sent and lowered in OnTurnStartEvent. The board and the room's
    // state go out ahead of the event, so that they are in place for clients that act on it.
    _isTurnStartOnItsWay = true;
    _RelayGamePlayManager->PublishBoard(_gamePlayManager->Seats().Positions());
    _RelayGamePlayManager->SetCurrentTurnPlayerId(playerTurn);
    _RelayGamePlayManager->SetGameState(GameState::TurnStart);
    _RelayGamePlayManager->SendTurnStartEvent(playerTurn);
}

void OnlineGameType::OnTurnStartEvent(const GameStateData& data) {
    if (_isGameCompleted || !Room().GetUserById(data.PlayerId)) return;
    _gameStarted = true;
    _isTurnStartOnItsWay = false;
    _turnOutcome.reset();
    _stalledSeconds = 0;
    // An extra turn for the same player keeps the run of sixes, which is how a third one can be
    // reached at all.
    if (data.PlayerId != _prevTurnPlayerId) ForgetSixes();

    // Taken out, so that a board serves only the turn it was published for and cannot be applied
    // to a later one.
    const std::optional<BoardPositions> board = std::exchange(_publishedBoard, std::nullopt);
    // A paused client keeps its ledger going without touching the seats. With no board it has no
    // positions to start the turn from, so it marks a gap instead.
    if (_isPaused) {
        if (!board) return _ledger.MarkGap();
        return _ledger.Start(data.PlayerId, *board);
    }

    // Whatever this client missed while it was catching up, every turn begins on the master's board.
    CloseOpenTurn(data.PlayerId);
    PlayerManager& seats = _gamePlayManager->Seats();
    // The game is checked again because closing the previous turn can land a pawn and so bring the
    // final win. The ledger then starts from the aligned positions, against which this turn's
    // moves are judged.
    if (board && !_isGameCompleted) seats.AlignPawns(*board);
    _ledger.Start(data.PlayerId, seats.Positions());
    BaseGameType::OnTurnStartEvent(data);
    PassTurnOfAbsentPlayer();
}

// Settles what the last turn left open here before the next one begins. If the same player goes on
// after a move, only the pawn still walking has to land, as the turn was retained. Otherwise the
// hub is told that the ledger's turn is complete.
void OnlineGameType::CloseOpenTurn(int nextPlayerId) {
    const bool isExtraTurn = _ledger.CurrentPhase() == Phase::Moved && _ledger.PlayerId() == nextPlayerId;
    if (isExtraTurn) return _gamePlayManager->Seats().GetPlayer(nextPlayerId)->LandWalkingPawn();
    _gamePlayManager->OnTurnComplete({_ledger.PlayerId(), kNoClock, false});
}

void OnlineGameType::FinishTurn(int playerId, bool shouldRetainTurn) {
    // An animation can finish after the next turn has begun, and its report must not end that
    // newer turn. The outcome is noted on every client, although only the directing one gets to
    // send anything from it.
    if (playerId != _ledger.PlayerId()) return;
    _turnOutcome = shouldRetainTurn;
    BaseGameType::FinishTurn(playerId, shouldRetainTurn);
}

void OnlineGameType::SendTurnCompleteEvent(int playerTurnComplete) {
    if (!IsDirecting()) return;
    _RelayGamePlayManager->SetGameState(GameState::TurnComplete);
    _RelayGamePlayManager->SendTurnCompleteEvent(playerTurnComplete);
}

void OnlineGameType::OnTurnCompleteEvent(const GameStateData& data) {
    if (_ledger.AcceptEnd(data.PlayerId)) BaseGameType::OnTurnCompleteEvent(data);
}

// A player's own roll goes out at once. An automatic one is sent only by the directing client,
// which counts it against the seat: with a limit of 3, counts 0, 1 and 2 still roll, and at 3 the
// player is removed. A removed or aborted player, or one with auto-play off, gets no roll, and the
// turn passes on.
void OnlineGameType::SendDiceRollEvent(int playerId, Byte diceValue, bool isAutoplay) {
    Protocol& room = *_RelayGamePlayManager;
    if (!isAutoplay) return room.SendDiceRollEvent(playerId, diceValue, false);
    if (!IsDirecting()) return;

    const Byte count = room.GetAutoMoveCount(playerId);
    if (count >= GlobalConstants::maxAutoplayCount) {
        RemoveForInactivity(playerId);
    } else if (room.IsAutoPlayEnabled(playerId) && !room.IsAbortedPlayer(playerId)) {
        room.SendDiceRollEvent(playerId, diceValue, true);
        return room.SetAutoMoveCount(playerId, count + 1);
    }
    StopAndStartNextPlayerTurn(playerId);
}

void OnlineGameType::OnDiceRollEvent(const DiceRollData& data) {
    // The ledger decides whether a roll counts, so one that it refuses changes neither the stored
    // value nor the run of sixes.
    if (_RelayGamePlayManager->IsAbortedPlayer(data.PlayerId) || !_ledger.AcceptRoll(data)) return;
    _stalledSeconds = 0;
    // It has beaten the player's own roll, and voids whatever came of that here.
    if (data.IsAutoplay) _turnOutcome.reset();
    // A paused client still passes the roll to the base class, which keeps its run of sixes up to
    // date, but leaves the room's stored value alone.
    if (!_isPaused) _RelayGamePlayManager->SetLastDiceValue(data.PlayerId, data.DiceValue);
    BaseGameType::OnDiceRollEvent(data);
}

void OnlineGameType::SendUndoRollEvent(int playerUndo, Byte diceValue) {
    _RelayGamePlayManager->SendUndoRollEvent(playerUndo, diceValue);
}

void OnlineGameType::OnUndoRollEvent(const DiceRollData& data) {
    // Where nobody is offered an undo, one that arrives is a player rolling until it likes the result.
    if (!static_cast<LudoGameRoom&>(Room()).CanShowUndo || !_ledger.AcceptUndo(data)) return;
    if (!_isPaused) _RelayGamePlayManager->SetLastDiceValue(data.PlayerId, data.DiceValue);
    BaseGameType::OnUndoRollEvent(data);
}

// Every client counts for itself, while the master alone writes the count to the room. A client
// that becomes master later therefore already holds the run.
void OnlineGameType::CheckAndAddConsecutiveDiceValues(const DiceRollData& data) {
    BaseGameType::CheckAndAddConsecutiveDiceValues(data);
    if (!IsMaster()) return;
    _RelayGamePlayManager->SetConsecutiveSixesCount(static_cast<Byte>(_consecutiveDiceValueList.size()));
}

void OnlineGameType::ForgetSixes() {
    BaseGameType::ForgetSixes();
    if (IsMaster()) _RelayGamePlayManager->SetConsecutiveSixesCount(0);
}

void OnlineGameType::OnPawnSelectStartEvent(int playerId, Byte diceValue) {
    SetGameState(GameState::PawnSelect);
    _gamePlayManager->OnPawnSelectStartEvent({playerId, diceValue, 0, false, false});
}

void OnlineGameType::SendPawnSelectedEvent(int playerId, Byte pawnIndex, int relativeFinalTileIndex,
                                           Byte diceValue, bool isAutoplay) {
    // Each client may run auto-play for a seat, but the master alone speaks for it, so that one
    // move goes out and not one per device.
    if (isAutoplay && !IsMaster()) return;
    // A tile off the path means there is no move to make, so the turn ends without an event. This
    // also keeps such an index from being narrowed to a Byte below.
    if (!IsOnPath(relativeFinalTileIndex)) return FinishTurn(playerId, /*shouldRetainTurn=*/false);

    // Any other move may yet lose the race between a tap and auto-play, and is stored once it is accepted.
    // This one cannot, and must not be offered again should the connection end before its echo.
    if (IsMaster() && !isAutoplay) {
        _RelayGamePlayManager->SetRecentlyMovedPawnId(playerId, pawnIndex);
        SetPawnPositionsInRoomProperty(playerId, pawnIndex, relativeFinalTileIndex);
        SetGameState(GameState::PawnMove);
    }
    _RelayGamePlayManager->SendPawnMoveEvent(playerId, pawnIndex, static_cast<Byte>(relativeFinalTileIndex),
                                             isAutoplay, diceValue);
}

void OnlineGameType::OnPawnMoveEvent(const PawnMoveData& data) {
    const engine::Ref<Player> seat = _gamePlayManager->Seats().GetPlayer(data.PlayerId);
    if (!seat || _RelayGamePlayManager->IsAbortedPlayer(data.PlayerId) || HasRolledTooManySixes()) return;
    // The target is worked out here from where the pawn stood in the ledger, not from where it is
    // drawn, since it may still be walking. The ledger compares it with the tile that the sender
    // claims.
    const int legalTile =
        seat->GetPawn(data.PawnIndex)->PredictFinalTileFrom(_ledger.OriginOf(data.PawnIndex), data.DiceValue);
    // AcceptMove comes first in the condition, so a paused client still records the move and only
    // leaves out storing and showing it.
    if (!_ledger.AcceptMove(data, legalTile) || _isPaused) return;

    _stalledSeconds = 0;
    if (IsMaster()) _RelayGamePlayManager->SetRecentlyMovedPawnId(data.PlayerId, data.PawnIndex);
    SetPawnPositionsInRoomProperty(data.PlayerId, data.PawnIndex, data.RelativeTileIndex);
    BaseGameType::OnPawnMoveEvent(data);
}

void OnlineGameType::OnPawnKilled(int /*playerId*/, int opponentPlayerId, Byte opponentPawnIndex) {
    SetPawnPositionsInRoomProperty(opponentPlayerId, opponentPawnIndex, kBaseIndex);
}

void OnlineGameType::SetPawnPositionsInRoomProperty(int playerId, Byte pawnIndex, int relativeTileIndex) {
    SeatPositions positions = _RelayGamePlayManager->GetPawnPositions(playerId);
    // A seat with all its pawns home is final, so a late write cannot undo it.
    if (positions == kAllHome) return;
    // Every client writes this, so a late one must not take a pawn backwards.
    int& stored = positions.at(pawnIndex);
    // With 12 stored, a late 8 is ignored and 15 is taken. The base index is let through although
    // it is lower, because a killed pawn does go back. `stored` refers into `positions`, so this
    // assignment changes what is written below.
    if (relativeTileIndex == kBaseIndex || relativeTileIndex > stored) stored = relativeTileIndex;
    const bool isAborted = _RelayGamePlayManager->IsAbortedPlayer(playerId);
    // An aborted player's pawns are all written as in base, whatever move was reported.
    _RelayGamePlayManager->SetPawnPositions(playerId, isAborted ? kAllInBase : positions);
}

void OnlineGameType::OnPlayerWon(int playerId) {
    // Stored first, so that whoever reads that the game is over also finds its winners.
    if (ListOnce(_playersWonList, playerId) && IsMaster())
        _RelayGamePlayManager->SetWonPlayers(_playersWonList);
    BaseGameType::OnPlayerWon(playerId);
}

// The master publishes the board once more after the hub has handled the result, as no further
// turn start will carry it.
void OnlineGameType::OnGameCompleted(const std::vector<int>& rankedPlayersList) {
    BaseGameType::OnGameCompleted(rankedPlayersList);
    if (IsMaster()) _RelayGamePlayManager->PublishBoard(_gamePlayManager->Seats().Positions());
    ReConnectionPanel::Instance->StopCheckingConnection();
}

void OnlineGameType::SetGameState(GameState state) {
    if (IsMaster()) _RelayGamePlayManager->SetGameState(state);
}

void OnlineGameType::SendPlayerMuteEvent(int senderId, bool isMute) {
    _RelayGamePlayManager->SendPlayerMuteStatus(senderId, isMute);
}

void OnlineGameType::SendAutoplayToggleValueChanged(int playerId, bool toggleValue) {
    _RelayGamePlayManager->SendAutoPlaySelectionEvent(playerId, toggleValue);
}

// The player's device only sends the choice. The master turns it into a room property, which
// SendDiceRollEvent consults before it rolls for that seat.
void OnlineGameType::OnAutoplayToggleValueChanged(int actorNo, bool enable) {
    if (IsMaster()) _RelayGamePlayManager->SetAutoPlayEnable(actorNo, enable);
}

// Runs after any write to the room's properties, not just to the counts, and so reads each seat's
// count afresh.
void OnlineGameType::ShowAutoPlayCounts() {
    for (const engine::Ref<Player>& seat : _gamePlayManager->Seats().ActivePlayers()) {
        seat->UpdateAutoPlayCount(_RelayGamePlayManager->GetAutoMoveCount(seat->PlayerId()));
    }
}

void OnlineGameType::SendExtraDiceIndiceUpdateEvent(int senderId, const std::vector<Byte>& indices) {
    if (IsMaster()) _RelayGamePlayManager->SendExtraDiceIndiceUpdateEvent(senderId, indices);
}

// Every client shows the new tiles, but only the master stores them.
void OnlineGameType::OnExtraDiceIndicesUpdatedReceived(int sender, const std::vector<Byte>& tileIndices) {
    if (IsMaster()) _RelayGamePlayManager->SetExtraDicePowerUpIndices(sender, tileIndices);
    OnExtraDiceIndicesUpdated(sender, tileIndices);
}

void OnlineGameType::StartTimer(int playerId, float timerMaxValue, int elapsedTime) {
    _RelayGamePlayManager->SetTurnStartTime(_RelayManager->ServerTime());
    BaseGameType::StartTimer(playerId, timerMaxValue, elapsedTime);
}

void OnlineGameType::OnTimerEnded(int playerId) {
    // The countdown runs on each client, so without this check every one of them would act on its
    // end.
    if (IsMaster()) BaseGameType::OnTimerEnded(playerId);
}

void OnlineGameType::OnRoomUpdateSuccess(const restapi::RoomUpdateResponse& response) {
    game::GameManager::Instance()->payoutCrystal = response.crystal;
}

void OnlineGameType::OnFailure(int code) {
    engine::Log::Warning("{}", code);
    // Other codes are only logged. A rejected access token is the one failure shown to the player
    // here.
    if (code != static_cast<int>(restapi::RequestType::InvalidAccessToken)) return;
    GamePlayUiManager::Instance()->ActivateInvalidSessionPopup();
}

// A refusal by MaySpeakFor drops the action before the shared code runs, so for an automatic roll
// neither the auto-play count nor the turn changes.
void PlayOnlineGame::SendDiceRollEvent(int playerId, Byte diceValue, bool isAutoplay) {
    if (MaySpeakFor(playerId)) OnlineGameType::SendDiceRollEvent(playerId, diceValue, isAutoplay);
}

void PlayOnlineGame::SendPawnSelectedEvent(int playerId, Byte pawnIndex, int relativeFinalTileIndex,
                                           Byte diceValue, bool isAutoplay) {
    // Checked before the base version, which can also end the turn when the tile is off the path.
    if (!MaySpeakFor(playerId)) return;
    OnlineGameType::SendPawnSelectedEvent(playerId, pawnIndex, relativeFinalTileIndex, diceValue, isAutoplay);
}

void PlayOnlineGame::SendPlayerMuteEvent(int senderId, bool isMute) {
    if (MaySpeakFor(senderId)) OnlineGameType::SendPlayerMuteEvent(senderId, isMute);
}

}  // namespace qo::ludo::gameplay
