/*
 * Carries a seat's action to the game type and brings the game type's decision back to the seats.
 * The decision arrives as a record, is copied into a shared pointer and goes to the turn machine,
 * whose states call the ITable overrides here. Those overrides reach the seats through Seats().
 * OnCreate ties the hub to the machine's context before it starts the game, and OnDestroy disposes
 * of the game type before it removes that context.
 */
#include "ludo/gameplay/gameplay_manager.h"

#include "ludo/gameplay/board/board_manager.h"
#include "ludo/gameplay/fsm/state_context_factory.h"
#include "ludo/gameplay/fsm/turn_states.h"
#include "ludo/gameplay/hud/gameplay_ui_manager.h"
#include "ludo/gameplay/seats/player.h"
#include "ludo/gameplay/seats/player_manager.h"
#include "ludo/gameplay/types/online_game_type.h"
#include "ludo/net/room_manager.h"
#include "ludo/session/coin_manager.h"
#include "ludo/session/game_manager.h"

namespace qo::ludo::gameplay {
namespace {

using engine::Ref;
using game::GameManager;

// The copy lets a state keep the record after the caller's reference is gone, as TurnStartState
// does with an early pawn selection. The copy has the declared type of the parameter, and the
// states cast to that type: OnPawnSelectStartEvent shares a DiceRollData because
// PawnSelectState::OnStart asks for one.
template <class Record>
fsm::StateDataPtr Share(const Record& record) {
    return std::make_shared<Record>(record);
}

}  // namespace

// The order matters. The instance is set first, so code reached from StartGame can find the hub,
// and _gameManager is set before StartGame because GameStartState reports itself through it on
// entry.
void GamePlayManager::OnCreate() {
    instance = this;
    CoinManager::Instance()->BeginGame();
    _gameStateContext = fsm::StateContextFactory::Instance()->Get<fsm::GameStateContext>();
    _gameStateContext->_gameManager = this;
    StartGame();
}

void GamePlayManager::StartGame() {
    // SetGameType ignores an empty pointer, so a session without a game type leaves _gameType
    // empty for the check below.
    SetGameType(GameManager::Instance()->gameTypeData.baseGameType);
    if (!_gameType) return engine::Log::Error("The table was opened without a game type");

    // Entered before the ready event goes out, because that event may lead to a turn start at
    // once, and GameStartState is the state that turns it into the first turn. The entry also
    // calls SetGameState on the game type, which must therefore be set by now.
    _gameStateContext->ChangeState<fsm::GameStartState>();
    try {
        _gameType->SendPlayerReadyEvent();
    } catch (const std::invalid_argument& problem) {
        // The table stays empty, and its menu is the way out.
        engine::Log::Error("The game cannot start: {}", problem.what());
        // The member is emptied before Dispose runs, so OnFrame, OnPause and OnDestroy find no
        // game type afterwards and do not dispose of it a second time.
        std::exchange(_gameType, nullptr)->Dispose();
    }
}

void GamePlayManager::SetGameType(std::shared_ptr<BaseGameType> gameType) {
    if (!gameType) return;
    _gameType = std::move(gameType);
    // Attached after the member is set, so a call back into the hub from Attach finds the game
    // type in place.
    _gameType->Attach(this);
}

// Frames keep coming after a start that failed, when there is no game type left to receive them.
void GamePlayManager::OnFrame() {
    if (_gameType) _gameType->OnFrame();
}

void GamePlayManager::OnPause(bool paused) {
    if (_gameType) _gameType->OnPause(paused);
}

void GamePlayManager::OnDestroy() {
    if (_gameType) _gameType->Dispose();
    // The session may already be gone when the table is torn down.
    const Ref<GameManager> session = GameManager::Instance();
    // Clears the session's game type only while it is still this table's. One that has been put
    // there since, for a following game, stays. The comparison has to come before _gameType is
    // reset.
    if (session && session->gameTypeData.baseGameType == _gameType)
        session->gameTypeData.baseGameType.reset();
    _gameType.reset();
    // The context still refers to this hub through _gameManager, so it is removed along with it.
    // The factory, too, may be gone by now.
    if (const auto factory = fsm::StateContextFactory::Instance())
        factory->RemoveContext<fsm::GameStateContext>();
}

// Needs a game type, as do the other forwarders from the seats: they belong to a game that has
// started.
void GamePlayManager::SendDiceRollEvent(int playerId, Byte diceValue, bool isAutoplay) {
    _gameType->SendDiceRollEvent(playerId, diceValue, isAutoplay);
}

void GamePlayManager::SendUndoDiceRollEvent(int playerId, Byte diceValue) {
    _gameType->SendUndoRollEvent(playerId, diceValue);
}

void GamePlayManager::SendPawnSelectedEvent(int playerId, Byte pawnIndex, int relativeFinalTileIndex,
                                            Byte diceValue, bool isAutoplay) {
    _gameType->SendPawnSelectedEvent(playerId, pawnIndex, relativeFinalTileIndex, diceValue, isAutoplay);
}

void GamePlayManager::SetPlayerMuteEvent(int playerId, bool isMute) {
    _gameType->SendPlayerMuteEvent(playerId, isMute);
}

void GamePlayManager::SendAutoplayToggleValueChanged(int playerId, bool toggleValue) {
    _gameType->SendAutoplayToggleValueChanged(playerId, toggleValue);
}

void GamePlayManager::SendExtraDiceIndiceUpdateEvent(int senderId, const std::vector<Byte>& indices) {
    _gameType->SendExtraDiceIndiceUpdateEvent(senderId, indices);
}

void GamePlayManager::OnDiceRollAnimCompleted(int playerId, bool shouldSkipTurn, Byte diceValue) {
    _gameType->OnDiceRollAnimCompleted(playerId, shouldSkipTurn, diceValue);
}

void GamePlayManager::OnPawnMoveAnimationCompleted(int playerId, bool shouldRetainTurn) {
    _gameType->OnPawnMoveAnimationCompleted(playerId, shouldRetainTurn);
}

void GamePlayManager::OnPlayerWon(int playerId) {
    _gameType->OnPlayerWon(playerId);
}

void GamePlayManager::OnPawnKilled(int playerId, int opponentPlayerId, Byte opponentPawnIndex) {
    _gameType->OnPawnKilled(playerId, opponentPlayerId, opponentPawnIndex);
}

// The cast gives null for a game type that is not online and also for an empty _gameType, so in
// both cases nothing happens.
void GamePlayManager::RejoinAndResyncTheRoom() {
    if (auto* online = dynamic_cast<OnlineGameType*>(_gameType.get())) online->RejoinAndResyncTheRoom();
}

void GamePlayManager::OnRejoinRefused() {
    if (auto* online = dynamic_cast<OnlineGameType*>(_gameType.get())) online->OnRejoinRefused();
}

void GamePlayManager::OnTurnStart(const GameStateData& data) {
    _gameStateContext->OnTurnStart(Share(data));
}

void GamePlayManager::OnTurnComplete(const GameStateData& data) {
    _gameStateContext->OnTurnComplete(Share(data));
}

void GamePlayManager::OnDiceRoll(const DiceRollData& data) {
    _gameStateContext->OnDiceRoll(Share(data));
}

void GamePlayManager::OnUndoRoll(const DiceRollData& data) {
    _gameStateContext->OnUndoRoll(Share(data));
}

void GamePlayManager::OnPawnSelectStartEvent(const DiceRollData& data) {
    _gameStateContext->OnPawnSelectStartEvent(Share(data));
}

void GamePlayManager::OnPawnMove(const PawnMoveData& data) {
    _gameStateContext->OnPawnMove(Share(data));
}

void GamePlayManager::OnGameCompleted(const GameCompleteData& data) {
    _gameStateContext->OnGameCompleted(Share(data));
}

void GamePlayManager::OnMasterSwitched(const ReSyncStateData& data) {
    _gameStateContext->OnMasterSwitched(Share(data));
}

// The record matters even though a pause has little to tell: IdleState calls StopAllTurns only
// when it is given one.
void GamePlayManager::OnGamePaused(const GameStateData& data) {
    _gameStateContext->OnRoomPaused(Share(data));
}

void GamePlayManager::OnGameResumed(const ReSyncStateData& data) {
    _gameStateContext->OnRoomResync(Share(data));
}

void GamePlayManager::OnTimerEnded() {
    _gameStateContext->OnTableTimerEnd();
}

PlayerManager& GamePlayManager::Seats() const {
    return *PlayerManager::Instance();
}

// An occupied seat list marks the table as laid out, so later ready events change nothing. The
// seats are set up before the board, starting from the local player's turn position.
void GamePlayManager::OnPlayerReadyEvent(int /*playerId*/) {
    if (!Seats().ActivePlayers().empty()) return;
    Seats().InitPlayers(_gameType->GetLocalTurnPosition());
    BoardManager::Instance()->Init(GameManager::Instance()->gameTypeData.gameMode);
}

void GamePlayManager::OnAllPlayersReady() {
    BoardManager::Instance()->InitSlingController();
}

void GamePlayManager::OnPlayerMute(int playerId, bool isMute) {
    Seats().MutePlayer(playerId, isMute);
}

void GamePlayManager::OnExtraDiceIndicesUpdated(int sender, const std::vector<Byte>& indices) {
    BoardManager::Instance()->SetAdditionalRoll(sender, indices);
}

void GamePlayManager::OnConsecutiveSixReached(int playerId) {
    Seats().OnConsecutiveSixReached(playerId);
}

void GamePlayManager::OnPlayerDisconnected(int playerId, AbortReason abortReason) {
    Seats().OnPlayerLeftTheGame(playerId, abortReason);
}

void GamePlayManager::AddBots(const std::vector<networking::UserPtr>& bots) {
    networking::RoomManager::Instance()->AddBots(bots);
}

void GamePlayManager::TurnStart(int playerId, int elapsedTime) {
    Seats().TurnStart(playerId, elapsedTime);
}

void GamePlayManager::TurnComplete(int playerId) {
    Seats().TurnComplete(playerId);
}

// Goes through the active seats without asking whose turn it is, and cancels a move under way
// before ending the turn.
void GamePlayManager::StopAllTurns() {
    for (const Ref<Player>& player : Seats().ActivePlayers()) {
        // The resync that ends the pause plays the move again, if it counts.
        player->CancelMove();
        player->EndTurn();
    }
}

// The seat is asked first whether it is already showing this value. If ConfirmRoll(5) answers
// true, the roll of 5 is not played again; if it answers false, the seats simulate a 5. A player
// without a seat is skipped.
void GamePlayManager::RollPlayerDice(int playerId, Byte diceValue, bool /*isAutoplay*/, bool isResync) {
    const Ref<Player> player = Seats().GetPlayer(playerId);
    if (player && !player->ConfirmRoll(diceValue)) Seats().SimulateDiceRoll(playerId, diceValue, isResync);
}

void GamePlayManager::StartPawnSelection(int playerId, int elapsedTime, Byte diceValue) {
    Seats().StartPawnSelection(playerId, elapsedTime, diceValue);
}

// Works like RollPlayerDice, but the seat confirms by pawn index alone. A confirmed move is left
// to run, and any other is started with its target tile and dice value.
void GamePlayManager::StartPawnMovement(int playerId, Byte pawnIndex, int relativeFinalTileIndex,
                                        bool /*isAutoplay*/, Byte diceValue, bool isResync) {
    const Ref<Player> player = Seats().GetPlayer(playerId);
    if (!player || player->ConfirmMove(pawnIndex)) return;
    Seats().StartPawnMovement(playerId, pawnIndex, relativeFinalTileIndex, diceValue, isResync);
}

// The HUD gets the ranking first and shows it after a delay of its own, while the seats stop right
// away.
void GamePlayManager::StopGame(const std::vector<int>& rankedPlayersList) {
    GamePlayUiManager::Instance()->OnGameComplete(rankedPlayersList);
    Seats().StopGame();
}

// Goes to the game type and not to a seat. This is how the game type learns which state the
// machine has entered.
void GamePlayManager::SetGameState(GameState state) {
    _gameType->SetGameState(state);
}

void GamePlayManager::ResyncPlayers(const std::vector<int>& playersWon,
                                    const std::vector<int>& disconnectedPlayers) {
    Seats().ReSyncPlayers(playersWon, disconnectedPlayers);
}

void GamePlayManager::ResyncPlayerPawnPositions(const BoardPositions& positions) {
    Seats().ReSyncPlayersPawnsPosition(positions);
}

void GamePlayManager::ResyncPlayerDiceValues(const std::map<int, Byte>& values) {
    Seats().ReSyncPlayersDiceValue(values);
}

// Takes the same path as a live update, so a resync and a normal change set the extra dice in the
// same way.
void GamePlayManager::ResyncExtraDiceIndices(int senderId, const std::vector<Byte>& indices) {
    OnExtraDiceIndicesUpdated(senderId, indices);
}

void GamePlayManager::MasterResyncDiceRoll(int playerId, Byte diceValue) {
    Seats().MasterReSyncDice(playerId, diceValue);
}

void GamePlayManager::MasterResyncPawnMovement(int playerId, Byte pawnIndex, int relativeFinalTileIndex,
                                               Byte diceValue) {
    Seats().MasterReSyncPawn(playerId, pawnIndex, relativeFinalTileIndex, diceValue);
}

}  // namespace qo::ludo::gameplay
