/*
 * Passes the events of a game on to the hub and keeps the state behind the shared rules. A roll
 * updates the run of sixes, and the end of its animation leads either to pawn selection or to
 * FinishTurn. That method starts another turn for the same player, or closes the turn and looks up
 * who is next. Wins and departures both end in CheckForGameCompletion, whose _isGameCompleted flag
 * also keeps FinishTurn from starting more turns.
 */
#include "ludo/gameplay/types/base_game_type.h"

#include "engine/core/time.h"
#include "framework/text/string_color_extension.h"
#include "ludo/gameplay/gameplay_manager.h"
#include "ludo/gameplay/rules/ranking.h"
#include "ludo/net/room_manager.h"

namespace qo::ludo::gameplay {

using networking::RoomManager;
using networking::UserPtr;

void BaseGameType::Dispose() {
    _playersWonList.clear();
    _consecutiveDiceValueList.clear();
    _disconnectedPlayersList.clear();
}

networking::IRoom& BaseGameType::Room() const {
    return *RoomManager::Instance()->gameRoom();
}

void BaseGameType::SeatPlayers(std::shared_ptr<networking::IRoom> room, const std::vector<UserPtr>& players) {
    for (const UserPtr& player : players) room->AddUser(player);
    // The turn order is read from the room, so all players must have been added by now. The room
    // is handed to RoomManager last, because the move leaves this pointer empty.
    _playerTurnIterator.SetStartingIndex(
        room->GetPlayers(), [this](const UserPtr& user) { return IsCurrentPlayer(user->PlayerId()); });
    RoomManager::Instance()->SetRoom(std::move(room));
}

void BaseGameType::AddBots(const std::vector<UserPtr>& bots) {
    _gamePlayManager->AddBots(bots);
}

void BaseGameType::OnPlayerReadyEvent(int playerId) {
    if (IsCurrentPlayer(playerId)) _gamePlayManager->OnPlayerReadyEvent(playerId);
}

void BaseGameType::OnAllPlayersReady() {
    _gamePlayManager->OnAllPlayersReady();
}

void BaseGameType::OnTurnStartEvent(const GameStateData& data) {
    _gamePlayManager->OnTurnStart(data);
}

void BaseGameType::OnTurnCompleteEvent(const GameStateData& data) {
    ForgetSixes();
    _gamePlayManager->OnTurnComplete(data);
}

void BaseGameType::OnDiceRollEvent(const DiceRollData& data) {
    CheckAndAddConsecutiveDiceValues(data);
    _gamePlayManager->OnDiceRoll(data);
}

void BaseGameType::OnUndoRollEvent(const DiceRollData& data) {
    CheckAndAddConsecutiveDiceValues(data);
    _gamePlayManager->OnUndoRoll(data);
}

void BaseGameType::OnPawnMoveEvent(const PawnMoveData& data) {
    _gamePlayManager->OnPawnMove(data);
}

void BaseGameType::OnPlayerMuteEvent(int playerId, bool isMuted) {
    _gamePlayManager->OnPlayerMute(playerId, isMuted);
}

void BaseGameType::OnExtraDiceIndicesUpdated(int senderId, const std::vector<Byte>& tileIndices) {
    _gamePlayManager->OnExtraDiceIndicesUpdated(senderId, tileIndices);
}

// The list holds an unbroken run of sixes by one player. If player 2 rolls 6, 6, 6, its size goes
// 1, 2, 3 and reaches the limit; a 4, or a roll by someone else, clears it first. The exchange
// records the new roller even when the value is not a six.
void BaseGameType::CheckAndAddConsecutiveDiceValues(const DiceRollData& data) {
    const bool isSameRoller = std::exchange(_prevTurnPlayerId, data.PlayerId) == data.PlayerId;
    const bool isSix = data.DiceValue == _consecutiveDiceValueToCheck;
    if (!isSameRoller || !isSix) _consecutiveDiceValueList.clear();
    if (isSix) _consecutiveDiceValueList.push_back(data.DiceValue);
}

bool BaseGameType::HasRolledTooManySixes() const {
    return std::ssize(_consecutiveDiceValueList) >= _maxconsecutiveDiceCount;
}

void BaseGameType::OnDiceRollAnimCompleted(int playerId, bool shouldSkipturn, Byte diceValue) {
    engine::Log::Info("{}", StringColorExtension::ToRed("OnDiceRollAnimCompleted"));
    // The third six is checked before anything else, so it costs the turn even where a pawn could
    // have moved. Both it and a skipped turn fall through to FinishTurn; pawn selection returns
    // early because the turn is still open.
    if (HasRolledTooManySixes()) {
        _gamePlayManager->OnConsecutiveSixReached(playerId);
    } else if (!shouldSkipturn) {
        return OnPawnSelectStartEvent(playerId, diceValue);
    }
    FinishTurn(playerId, /*shouldRetainTurn=*/false);
}

void BaseGameType::OnPawnMoveAnimationCompleted(int playerId, bool shouldRetainTurn) {
    FinishTurn(playerId, shouldRetainTurn);
}

void BaseGameType::FinishTurn(int playerId, bool shouldRetainTurn) {
    if (_isGameCompleted) return;
    shouldRetainTurn ? SendTurnStartEvent(playerId) : StopAndStartNextPlayerTurn(playerId);
}

void BaseGameType::StopAndStartNextPlayerTurn(int playerId) {
    SendTurnCompleteEvent(playerId);
    SendTurnStartEvent(GetNextTurnPlayerId(playerId));
}

bool BaseGameType::IsStillPlaying(int playerId) const {
    return playerId != 0 && !IsListed(_playersWonList, playerId) &&
           !IsListed(_disconnectedPlayersList, playerId);
}

// Steps on until it finds someone still playing. With players 1, 2, 3 and 4 in clockwise order,
// and 2 already a winner, the call for 1 passes over 2 and returns 3. The loop makes at most one
// step per seat, so it also ends when nobody qualifies, and the current player is returned.
int BaseGameType::GetNextTurnPlayerId(int currentPlayerId) {
    UserPtr user = Room().GetUserById(currentPlayerId);
    for (size_t tried = 0; tried < _playerTurnIterator.Items().size(); ++tried) {
        user = _playerTurnIterator.GetNext(user, /*isClockwise=*/true);
        if (IsStillPlaying(user->PlayerId())) return user->PlayerId();
    }
    return currentPlayerId;
}

void BaseGameType::OnPlayerWon(int playerId) {
    ListOnce(_playersWonList, playerId);
    CheckForGameCompletion();
}

void BaseGameType::OnPlayerAbortEvent(int actorNo, AbortReason abortReason) {
    _gamePlayManager->OnPlayerDisconnected(actorNo, abortReason);
    CheckForGameCompletion();
}

void BaseGameType::CheckForGameCompletion() {
    if (_isGameCompleted) return;
    std::vector<int> seated;
    for (const UserPtr& user : Room().GetPlayers()) seated.push_back(user->PlayerId());
    const auto ranking = FinalRanking(seated, _playersWonList, _disconnectedPlayersList);
    if (!ranking) return;
    // Set before the notification, so that a call back into this method while the hub handles the
    // result cannot complete the game twice.
    _isGameCompleted = true;
    OnGameCompleted(*ranking);
}

void BaseGameType::OnGameCompleted(const std::vector<int>& rankedPlayersList) {
    _gamePlayManager->OnGameCompleted(GameCompleteData(rankedPlayersList));
}

void BaseGameType::StartTimer(int playerId, float timerMaxValue, int elapsedTime) {
    _currentTimerPlayerId = playerId;
    // A player who joins a countdown late gets only the rest: a maximum of 30 with 12 elapsed
    // leaves 18.
    _currentTimer = timerMaxValue - static_cast<float>(elapsedTime);
}

void BaseGameType::StopTimer(int /*playerId*/) {
    _currentTimer = 0;
}

// The end is reported in the one frame that takes the value to zero or below, since later frames
// return at the top. StopTimer sets zero directly, so a stopped countdown reports no end.
void BaseGameType::OnFrame() {
    if (_currentTimer <= 0) return;
    _currentTimer -= engine::Time::Delta();
    OnTimerTick(_currentTimer);
    if (_currentTimer <= 0) OnTimerEnded(_currentTimerPlayerId);
}

void BaseGameType::OnTimerEnded(int /*playerId*/) {
    _gamePlayManager->OnTimerEnded();
}

}  // namespace qo::ludo::gameplay
