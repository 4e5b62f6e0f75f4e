// A seat's part in the game. Its buttons are in player_controls.cpp.

#include "ludo/gameplay/seats/player.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "ludo/gameplay/board/board_tile.h"
#include "ludo/gameplay/board/pawn.h"
#include "ludo/gameplay/hud/gameplay_ui_manager.h"
#include "ludo/gameplay/hud/prize.h"
#include "ludo/gameplay/rules/global_constants.h"
#include "ludo/gameplay/seats/dice.h"
#include "ludo/gameplay/seats/gameplay_player_profile.h"
#include "ludo/gameplay/seats/player_manager.h"
#include "ludo/gameplay/seats/player_operations.h"
#include "ludo/gameplay/seats/player_timer.h"
#include "ludo/net/relay_gameplay_manager.h"
#include "ludo/net/room_manager.h"

namespace qo::ludo::gameplay {
namespace {

using engine::Ref;
namespace Log = engine::Log;

// The least time a clock is started with, so that a turn joined after its end still runs out
// through the timer. It is also the lower bound of a clamp, so a total time must not be below it.
constexpr float kShortestClockSeconds = 0.1f;

PlayerManager& Manager() {
    return *PlayerManager::Instance();
}

// Any type other than Real and Bot is played as a network seat.
Ref<BasePlayerOperations> AddOperations(engine::Object& seat, PlayerType type) {
    switch (type) {
        case PlayerType::Real: return seat.Add<RealPlayerOperations>();
        case PlayerType::Bot: return seat.Add<BotPlayerOperations>();
        default: return seat.Add<NetworkPlayerOperations>();
    }
}

void RunClock(PlayerTimer& timer, float elapsedTime, PlayerTimerData data) {
    // A negative elapsed time means that no clock is to be shown. Otherwise the rest is what
    // remains: with a total of 15 seconds, 4 elapsed leave 11, while 20 elapsed would give -5 and
    // are raised to 0.1.
    if (elapsedTime < 0) return timer.DisableTimer();
    data.remainingTime = std::clamp(data.totalTime - elapsedTime, kShortestClockSeconds, data.totalTime);
    timer.StartTimer(std::move(data));
}

}  // namespace

void Player::Init(const networking::User& user) {
    // The cast leaves ludoGameRoom null if the current room is of another kind.
    ludoGameRoom =
        std::dynamic_pointer_cast<networking::LudoGameRoom>(networking::RoomManager::Instance()->gameRoom());
    playerType = user.PlayerType();
    playerId = user.PlayerId();
    GetObject().SetActive(true);
    SetUpControls();
    // The type stored above decides which operations the seat gets. They are in place before the
    // dice and the pawns are given this seat.
    playerOperation = AddOperations(GetObject(), playerType);
    playerOperation->Init(this);

    const PawnData& look = *Manager().GetPawnData(user.PlayerColor);
    // Takes the seat's colour but keeps the transparency each image was set up with.
    for (const Ref<engine::Image>& image : tintedImages) image->color = look.color.WithAlpha(image->color.a);
    gameplayPlayerProfile->UpdatePlayerInfo(user.UserName(), user.AvatarId(), user.UserId(), playerType);
    dice->Init(this, IsMe());
    for (const Ref<Pawn>& pawn : pawns) {
        pawn->GetObject().SetActive(true);
        pawn->Init(this, look);
    }
    playerTimer->Init(this);
}

void Player::DisablePlayer() {
    for (const Ref<Pawn>& pawn : pawns) {
        pawn->GetObject().SetActive(false);
        Log::Info("[Player] :: Pawn :: {} Set", pawn->pawnIndex);
    }
    leftRoomObject->SetActive(false);
    playerTimer->DisableTimer();
    gameplayPlayerProfile->DisablePlayerInfo();
    GetObject().SetActive(false);
}

// Searches by pawnIndex, not by place in the list, and gives null if no pawn has that index.
Ref<Pawn> Player::GetPawn(int index) const {
    const auto found =
        std::ranges::find_if(pawns, [index](Ref<Pawn> pawn) { return pawn->pawnIndex == index; });
    return found == pawns.end() ? nullptr : *found;
}

Ref<BoardTile> Player::GetBoardTile(int index) const {
    if (index >= 0 && index < PathCount()) return path[static_cast<size_t>(index)];
    Log::Info("GetBoardTile : Index out of range {}", index);
    return {};
}

// The inverse of GetBoardTile: the place of the tile on this seat's own path, or -1 if the path
// does not contain it.
int Player::GetBoardTileIndex(Ref<BoardTile> tile) const {
    const auto place = std::ranges::find(path, tile);
    return place == path.end() ? -1 : static_cast<int>(place - path.begin());
}

// Filters a copy, so the seat's own list stays whole. The dice counts the result, and an empty one
// makes it report a turn to be skipped.
engine::Refs<Pawn> Player::PossiblePawnsThatCanBeMoved(int diceValue) const {
    engine::Refs<Pawn> movable = pawns;
    std::erase_if(movable, [diceValue](Ref<Pawn> pawn) { return !pawn->CheckIfCanMove(diceValue); });
    return movable;
}

// Starts from kAllInBase and overwrites by pawnIndex, so the order of the pawns does not matter,
// but each index must lie within SeatPositions.
SeatPositions Player::Positions() const {
    SeatPositions positions = kAllInBase;
    for (const Ref<Pawn>& pawn : pawns) positions[pawn->pawnIndex] = pawn->CurrentTileIndex();
    return positions;
}

// Opens the roll phase. The clock first takes the dice away from the player and then rolls for
// them through SelectDiceForAutoplay, unless RollDice stops it before that.
void Player::StartTurn(float elapsedTime, float totalTime) {
    Log::Info("Tag::GamePlay::- Start turn : PlayerId={}, Time={}/{}", playerId, elapsedTime, totalTime);
    ShowTurn(true);
    RunClock(*playerTimer, elapsedTime,
             {.totalTime = totalTime,
              .timeToTriggerAutoplay = GlobalConstants::autoPlayTimer,
              .earlyCompleteAction = [this] { dice->DisableDiceInteractivity(); },
              .autoPlayAction = [this] { SelectDiceForAutoplay(); }});
    playerOperation->EnableDice();
}

void Player::SimulateDiceRoll(Byte diceValue, bool isReSync) {
    Log::Info("Tag::GamePlay::- Simulate dice roll : PlayerId={}, Dice={}, IsReSync={}", playerId, diceValue,
              isReSync);
    // Before the roll: one that is replayed goes straight on to the choice of a pawn, and to its clock.
    playerTimer->StopTimer();
    playerOperation->StartDiceRollSimulation();
    isReSync ? dice->SetDiceValueSpontaneously(diceValue) : dice->SimulateDice(diceValue);
}

void Player::StartPawnSelection(float elapsedTime, float totalTime, Byte diceValue) {
    Log::Info("Tag::GamePlay::- Start pawn selection : PlayerId={}, Time={}/{}", playerId, elapsedTime,
              totalTime);
    // From here on the roll counts as settled, so a later ConfirmRoll returns false.
    _unconfirmedRoll.reset();
    ShowTurn(true);
    // Cancels a roll report that is still pending and brings a tumbling dice to rest, since the
    // choice of a pawn has already begun.
    dice->StopDiceRollAnimCompleteRoutine();
    dice->DisableDiceInputBlocker();
    playerOperation->ReadyToMovePawn(diceValue);
    RunClock(*playerTimer, elapsedTime,
             {.totalTime = totalTime,
              .timeToTriggerAutoplay = totalTime,
              .earlyCompleteAction = [this] { playerOperation->UnHighlightPawns(); },
              .autoPlayAction = [this, diceValue] { SelectPawnForAutoPawnMovement(diceValue); }});
}

void Player::SimulatePawnMovement(int pawnIndex, int relativeFinalTileIndex, Byte diceValue, bool isReSync) {
    const Ref<Pawn> pawn = GetPawn(pawnIndex);
    if (!pawn) return;
    Log::Info("Tag::GamePlay::- Simulate pawn movement : PlayerId={}, From={}, To={}, Dice={}", playerId,
              pawn->CurrentTileIndex(), relativeFinalTileIndex, diceValue);
    // The move may arrive before this device has handed the roll over, and must not be offered after that.
    dice->StopDiceRollAnimCompleteRoutine();
    playerTimer->StopTimer();
    // Ends the choice of a pawn before the pawn itself starts to walk.
    playerOperation->OnPawnMoveStarted();
    pawn->SimulatePawn(diceValue, relativeFinalTileIndex, isReSync);
}

void Player::EndTurn() {
    Log::Info("Tag::GamePlay::- End turn : PlayerId={}", playerId);
    StopActing();
}

void Player::OnStopGame() {
    Log::Info("Tag::GamePlay::- Stop Game : PlayerId={}", playerId);
    StopActing();
    if (chatButton) chatButton->GetObject().SetActive(false);
    if (speakerButton) speakerButton->GetObject().SetActive(false);
}

// Common to the end of a turn and the end of the game. It leaves nothing pending: the clock and
// the dice's report are stopped, the count of sixes is cleared, and neither a roll nor a move
// awaits confirmation.
void Player::StopActing() {
    playerOperation->DisableDice();
    playerOperation->OnTurnComplete();
    playerTimer->StopTimer();
    dice->OnTurnComplete();
    ShowTurn(false);
    _unconfirmedRoll.reset();
    LandWalkingPawn();
}

void Player::LandWalkingPawn() {
    // The cancel comes first, so that FinalTileIndex is read below only after an unconfirmed move
    // has been withdrawn.
    if (HasUnconfirmedMove()) CancelMove();
    for (const Ref<Pawn>& pawn : pawns) pawn->StopPawnMoveRoutines(pawn->FinalTileIndex(), false);
}

void Player::OnPlayerLeftTheGame(AbortReason reason) {
    // One departure is heard of several times, and the first has the true reason.
    if (std::exchange(_hasLeft, true)) return;
    Log::Info("Tag::GamePlay::- Player left the game : PlayerId={}", playerId);
    dice->DisableDice();
    playerTimer->StopTimer();
    leftRoomObject->SetActive(true);
    // A seat that has already won keeps its name and its pawns' places, and only the sign that it
    // left is shown.
    if (_hasWon) return;

    gameplayPlayerProfile->ResetName();
    for (const Ref<Pawn>& pawn : pawns) pawn->MoveToInitPosition();
    if (IsMe()) GamePlayUiManager::Instance()->LeaveTheGame(reason);
}

// True once for the value this device reported. With 4 waiting, a 4 gives true and a second 4
// gives false. A 3 gives false too, and still clears the waiting roll.
bool Player::ConfirmRoll(Byte diceValue) {
    return std::exchange(_unconfirmedRoll, std::nullopt) == diceValue;
}

// Tells whether the move was already chosen on this device. With pawn 2 waiting, 2 gives true,
// while 1 cancels the waiting move and gives false. With nothing waiting the result is false.
bool Player::ConfirmMove(int pawnIndex) {
    if (_unconfirmedPawn && _unconfirmedPawn != pawnIndex) CancelMove();
    return std::exchange(_unconfirmedPawn, std::nullopt).has_value();
}

void Player::CancelMove() {
    _unconfirmedPawn.reset();
    for (const Ref<Pawn>& pawn : pawns) pawn->CancelMove();
}

void Player::ReSyncPawnsPositions(const SeatPositions& positions) {
    if (IsOffTheBoard()) return;
    for (const Ref<Pawn>& pawn : pawns) pawn->ReSyncPosition(positions[pawn->pawnIndex]);
}

// Unlike ReSyncPawnsPositions, leaves alone the pawns that already stand where they should.
void Player::AlignPawns(const SeatPositions& positions) {
    if (IsOffTheBoard()) return;
    for (const Ref<Pawn>& pawn : pawns) {
        const int position = positions[pawn->pawnIndex];
        if (pawn->CurrentTileIndex() == position) continue;
        Log::Info("Tag::GamePlay::- Pawn put right : PlayerId={}, Pawn={}, From={}, To={}", playerId,
                  pawn->pawnIndex, pawn->CurrentTileIndex(), position);
        pawn->ReSyncPosition(position);
    }
    // Checked after the loop, when every pawn has its place. The index passed on serves only the
    // log, and a win that is already known is ignored there.
    if (CheckIfPlayerHasWon()) OnPawnReachedFinalPathTile(pawns.back()->pawnIndex);
}

void Player::ReSyncWinner() {
    playerTimer->StopTimer();
    // Shows a win learned from elsewhere, so it is not reported again with SendPlayerWon. The
    // exchange keeps the rank, its sound and the prize from coming twice.
    if (!std::exchange(_hasWon, true)) ShowRank();
}

void Player::ReSyncDiceValue(Byte value) {
    dice->ReSyncDiceValue(value);
}

void Player::MasterReSyncDice(Byte steps) {
    dice->MasterReSyncDice(steps);
}

void Player::MasterReSyncPawn(Byte pawnIndex, int relativeFinalTileIndex, Byte diceValue) {
    if (const Ref<Pawn> pawn = GetPawn(pawnIndex)) pawn->MasterReSyncPawn(relativeFinalTileIndex, diceValue);
}

void Player::RollDice() {
    Log::Info("Tag::GamePlay::- UI roll dice  : PlayerId={} ", playerId);
    // Stopped before the roll, so that autoplay cannot add a second one. The dice then calls back
    // into SetDiceValue with the value it made.
    playerTimer->StopTimer();
    dice->RollDice();
}

void Player::SetDiceValue(Byte value) {
    Log::Info("Tag::GamePlay::- Inform dice value to server : PlayerId={}, Dice={}", playerId, value);
    // Noted before the report goes out, so that a confirmation that comes during the call already
    // finds it.
    _unconfirmedRoll = value;
    // The undo mark holds for one roll only: the exchange clears it, and the next value is
    // reported as an ordinary roll.
    if (std::exchange(isUndoRoll, false)) return Manager().SendUndoTheDice(playerId, value);
    Manager().RollDice(playerId, value);
}

void Player::OnDiceRollAnimComplete(bool shouldSkipTheTurn, Byte diceValue) {
    Log::Info("Tag::GamePlay::- Inform dice anim complete to server : PlayerId={}, Should skip turn{}",
              playerId, shouldSkipTheTurn);
    // The seat's operations are told only when no pawn can move. The report itself goes out in
    // both cases.
    if (shouldSkipTheTurn) playerOperation->OnDiceRollAnimComplete(true);
    Manager().SendDiceRollAnimCompleted(playerId, shouldSkipTheTurn, diceValue);
}

void Player::OnPawnSelectedToMove(Byte pawnIndex, int finalTile) {
    Log::Info("Tag::GamePlay::- Pawn selected : PlayerId={}, Pawn={}, To={}", playerId, pawnIndex, finalTile);
    // Noted before the report, as with a roll, so that ConfirmMove can recognise this move when it
    // comes back.
    _unconfirmedPawn = pawnIndex;
    playerTimer->StopTimer();
    playerOperation->ToggleInteractivity(false);
    playerOperation->OnPawnMoveStarted();
    Manager().SendPawnSelected(playerId, pawnIndex, finalTile, dice->DiceValue);
}

void Player::PawnMoveAnimCompleted(bool shouldRetainTheTurn) {
    Log::Info("Tag::GamePlay::- Pawn move complete : PlayerId={}, Retain turn={}", playerId,
              shouldRetainTheTurn);
    Manager().SendPawnMoveAnimationCompleted(playerId, shouldRetainTheTurn);
}

void Player::PawnKilled(int opponentPlayerId, Byte opponentPawnIndex) {
    Log::Info("Tag::GamePlay::- Kill : PlayerId={}, Opponent={}, Pawn={}", playerId, opponentPlayerId,
              opponentPawnIndex);
    Manager().SendPawnKilled(playerId, opponentPlayerId, opponentPawnIndex);
}

void Player::OnPawnReachedFinalPathTile(Byte pawnIndex) {
    if (_hasWon) return;
    Log::Info("Tag::GamePlay::- Pawn reached final position : PlayerId={}, Pawn={} ", playerId, pawnIndex);
    if (!CheckIfPlayerHasWon()) return;
    // Set before the win is reported, so that a further call during the report returns at the top.
    // The rank is asked for only after the report.
    _hasWon = true;
    Manager().SendPlayerWon(playerId);
    ShowRank();
}

void Player::ShowRank() {
    const int pos = Manager().GetRank(playerId);
    Log::Info("Tag::GamePlay::- Player won : PlayerId={}, Rank={} ", playerId, pos);
    rankText->SetText(OrdinalOf(pos));
    rankObject->SetActive(true);
    Manager().PlayAudio(Manager().sfxWin);
    UpdatePlayerRank(pos);
}

void Player::UpdatePlayerRank(int pos) {
    // Each seat's rank is shown on this device, but only the local player's claims a prize.
    if (IsMe()) ClaimPrize(pos);
}

void Player::SelectDiceForAutoplay() {
    // Read first: on the master, the report below has already counted the roll.
    const networking::RelayGameplayManager& room = *networking::RelayGameplayManager::Instance();
    // The stored count does not yet include this roll, hence the 1: with 2 automatic moves counted
    // so far, 3 is passed on.
    if (room.IsAutoPlayEnabled(playerId)) UpdateAutoPlayCount(room.GetAutoMoveCount(playerId) + 1);
    dice->DisableDiceInteractivity();
    // Takes a value straight from the dice, which keeps its count towards the forced six. RollDice
    // and SetDiceValue are bypassed, so this roll is not noted as unconfirmed.
    Manager().SelectDiceValueForAutoplay(playerId, dice->GenerateDiceValue());
}

void Player::SelectPawnForAutoPawnMovement(Byte diceValue) {
    // The operations must name a pawn this seat has, since the result is used without a null
    // check. The target tile is predicted from the roll, and the move is not noted in
    // _unconfirmedPawn.
    const Pawn& pawn = *GetPawn(playerOperation->GetPawnForAutoMovement());
    Manager().SelectPawnForAutoPawnMovement(playerId, pawn.pawnIndex, pawn.PredictFinalTile(diceValue),
                                            diceValue);
}

}  // namespace qo::ludo::gameplay
