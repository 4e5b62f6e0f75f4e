/*
 * Carries out what real, remote and computer seats do when the dice is enabled, a pawn has to be
 * chosen or the turn ends. ReadyToMovePawn is the hinge: it stores the movable pawns that the
 * automatic choice reads later, so it has to run before GetPawnForAutoMovement. Delayed steps
 * share a single pending job, which the next step replaces or cancels. A real seat moves its pawns
 * directly, while a computer seat normally sends its rolls and choices to the player manager.
 */
#include "ludo/gameplay/seats/player_operations.h"

#include <limits>

#include "engine/ui/button.h"
#include "framework/text/string_color_extension.h"
#include "ludo/gameplay/board/board_tile.h"
#include "ludo/gameplay/board/pawn.h"
#include "ludo/gameplay/hud/gameplay_ui_manager.h"
#include "ludo/gameplay/rules/global_constants.h"
#include "ludo/gameplay/seats/dice.h"
#include "ludo/gameplay/seats/player.h"
#include "ludo/gameplay/seats/player_manager.h"
#include "ludo/net/game_room.h"
#include "ludo/session/game_manager.h"

namespace qo::ludo::gameplay {
namespace {

using engine::Ref;
using game::GameManager;
namespace Log = engine::Log;

constexpr double kCutEffectSeconds = 1.25;
constexpr double kBotRollSeconds = 0.8;
constexpr double kBotChoiceSeconds = 0.5;
constexpr int kUndoCostRise = 3;

}  // namespace

void BasePlayerOperations::ReadyToMovePawn(Byte diceValue) {
    // Comes first, because a waiting action may still read the list that is replaced below.
    CancelPendingAction();
    // The automatic choice takes its steps from the dice, not from an argument, so the dice must
    // show this value before a choice is made.
    player->dice->ReSyncDiceValue(diceValue);
    _possiblePawns = player->PossiblePawnsThatCanBeMoved(diceValue);
}

void BasePlayerOperations::ToggleInteractivity(bool value) {
    for (const Ref<Pawn>& pawn : player->pawns) pawn->ToggleInteractivity(value);
}

// Returns a pawn index, not a place in the list of movable pawns. If none of them can move, the
// result is 0.
int BasePlayerOperations::GetPawnForAutoMovement() {
    Log::Info("[Base Player Operation] :: Possible Pawns Count :: {}", _possiblePawns.size());
    const int steps = player->dice->DiceValue;
    int bestScore = std::numeric_limits<int>::min();
    int bestLanding = std::numeric_limits<int>::min();
    int chosen = 0;
    for (const Ref<Pawn>& pawn : _possiblePawns) {
        // Asked again because the list dates from ReadyToMovePawn, while the dice value is read
        // now.
        if (!pawn->CheckIfCanMove(steps)) continue;
        // The session's bot type also weighs the moves when the choice is made for a real player.
        const int score = pawn->GetMoveScore(steps, GameManager::Instance()->providedBotType);
        Log::Info("[Base Player Operation]::GamePlay::- Bot Score : PlayerId={}, Pawn index={}, Score={}",
                  player->PlayerId(), pawn->pawnIndex, score);
        const int target = pawn->CurrentTileIndex() + steps;
        if (score < bestScore || (score == bestScore && target <= bestLanding)) continue;

        bestScore = score;
        bestLanding = target + player->GetBoardTile(target)->GetPowerUpSteps();
        chosen = pawn->pawnIndex;
        Log::Info("[Base Player Operation] :: Best Possible Pawn {}", pawn->GetObject().Name());
    }
    return chosen;
}

void BasePlayerOperations::MovePawn(int pawnIndex, int steps) {
    if (const Ref<Pawn> pawn = player->GetPawn(pawnIndex)) pawn->MovePawn(steps);
}

void BasePlayerOperations::SpawnPawnCutAnimationHere(engine::Vec3 position) {
    engine::Instantiate(player->pawnCutFx, position, {}, player->effectsLayer)
        ->DestroyAfter(kCutEffectSeconds);
}

// Replaces whatever is waiting, so two delayed steps of one seat cannot both run.
void BasePlayerOperations::Schedule(double seconds, std::function<void()> action) {
    CancelPendingAction();
    _pendingAction = After(seconds, std::move(action));
}

engine::Routine BasePlayerOperations::SkipTurnAfterDelay() {
    co_await engine::Seconds(GlobalConstants::delayToSkipTurn);
}

void RealPlayerOperations::EnableDice() {
    player->dice->EnableDice();
}

void RealPlayerOperations::DisableDice() {
    player->dice->DisableDice();
}

void RealPlayerOperations::ReadyToMovePawn(Byte diceValue) {
    BasePlayerOperations::ReadyToMovePawn(diceValue);
    // Goes through all the pawns, not just the movable ones, so that highlights from an earlier
    // roll are cleared as well.
    for (const Ref<Pawn>& pawn : player->pawns) pawn->Highlight(pawn->CheckIfCanMove(diceValue));
    ToggleInteractivity(true);
    // With several movable pawns the seat waits for a tap; with none there is nothing to schedule.
    if (_possiblePawns.size() != 1) return;
    DisableUndoButton();
    Schedule(GlobalConstants::delayToMoveSinglePawn,
             [this, diceValue] { _possiblePawns.front()->MovePawn(diceValue); });
}

void RealPlayerOperations::MovePawnAutomatically() {
    MovePawn(GetPawnForAutoMovement(), player->dice->DiceValue);
}

void RealPlayerOperations::UnHighlightPawns() {
    for (const Ref<Pawn>& pawn : player->pawns) pawn->Highlight(false);
}

// Also runs when a pawn starts to move and before an undo, so it must stay harmless when repeated
// within a turn.
void RealPlayerOperations::OnTurnComplete() {
    CancelPendingAction();
    UnHighlightPawns();
    DisableUndoButton();
}

void RealPlayerOperations::OnDiceRollAnimComplete(bool shouldSkipTurn) {
    if (shouldSkipTurn) DisableUndoButton();
}

void RealPlayerOperations::CheckForUndoButton() {
    // Reads the flag and clears it in one go. After an undo, the first check finds it true and
    // leaves the button closed, so the replacement roll cannot be undone in turn; the check after
    // that enables the button again.
    if (!std::exchange(_isUndoClaimed, false)) EnableUndoButton();
}

void RealPlayerOperations::EnableUndoButton() {
    if (!player->undoButton || !player->ludoGameRoom->CanShowUndo) return;
    // The price is compared here, when the button would open, and not again in UndoDiceRoll.
    if (GameManager::Instance()->payoutCrystal < _undoCost) return;
    player->undoButton->GetObject().SetActive(true);
    player->undoButton->SetInteractable(true);
}

void RealPlayerOperations::DisableUndoButton() {
    if (player->undoButton) player->undoButton->SetInteractable(false);
}

void RealPlayerOperations::UndoDiceRoll() {
    // Drops a move still waiting with the old dice value and closes the button before the new roll
    // begins.
    OnTurnComplete();
    // Both flags must be set before RollDice, which has to know that this roll replaces the last
    // one.
    player->isUndoRoll = true;
    _isUndoClaimed = true;
    player->RollDice();
    GameManager::Instance()->payoutCrystal -= _undoCost;
    GamePlayUiManager::Instance()->UpdateCrystalCount();
    // Raised only after the charge, so the player pays the price that was checked. Undos cost 2,
    // 5, 8 and so on.
    _undoCost += kUndoCostRise;
}

void NetworkPlayerOperations::EnableDice() {
    player->dice->DisableDiceInputBlocker();
}

void NetworkPlayerOperations::DisableDice() {
    player->dice->EnableDiceInputBlocker();
}

void BotPlayerOperations::EnableDice() {
    player->dice->DisableDiceInputBlocker();
    // The value is generated when the delay ends, not when it starts. StartDiceRollSimulation
    // cancels a roll that is still waiting.
    Schedule(kBotRollSeconds, [this] {
        PlayerManager::Instance()->RollDice(player->PlayerId(), player->dice->GenerateDiceValue());
    });
}

void BotPlayerOperations::DisableDice() {
    player->dice->EnableDiceInputBlocker();
}

void BotPlayerOperations::ReadyToMovePawn(Byte diceValue) {
    Log::Info("{}", StringColorExtension::ToLightGreen("[Bot Player Operation] : Ready To Move Pawn"));
    BasePlayerOperations::ReadyToMovePawn(diceValue);
    // The pawn is chosen after the delay, from the positions at that moment. The base call has put
    // diceValue on the dice, so the choice and the predicted tile use the same steps.
    Schedule(kBotChoiceSeconds, [this, diceValue] {
        const Pawn& pawn = *player->GetPawn(GetPawnForAutoMovement());
        PlayerManager::Instance()->SendPawnSelected(player->PlayerId(), pawn.pawnIndex,
                                                    pawn.PredictFinalTile(diceValue), diceValue);
    });
}

void BotPlayerOperations::MoveSinglePawn() {
    Schedule(GlobalConstants::delayToMoveSinglePawn, [this] {
        // The list is tested when the delay ends, since this can be called without a movable pawn.
        if (!_possiblePawns.empty()) _possiblePawns.back()->MovePawn(player->dice->DiceValue);
    });
}

void BotPlayerOperations::SelectPawnToMove(float delay) {
    // Scheduling this drops a choice still waiting from ReadyToMovePawn, so the seat does not both
    // report a pawn and move one.
    Schedule(delay, [this] { MovePawn(GetPawnForAutoMovement(), player->dice->DiceValue); });
}

}  // namespace qo::ludo::gameplay
