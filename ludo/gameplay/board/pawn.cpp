// A pawn's rules: where it may go, and what happens where it lands.

#include "ludo/gameplay/board/pawn.h"

#include "engine/device/settings.h"
#include "framework/text/string_color_extension.h"
#include "ludo/gameplay/board/board_tile.h"
#include "ludo/gameplay/hud/tutorial_manager.h"
#include "ludo/gameplay/seats/dice.h"
#include "ludo/gameplay/seats/player.h"
#include "ludo/gameplay/seats/player_manager.h"
#include "ludo/gameplay/seats/player_operations.h"
#include "ludo/session/stored_settings_constants.h"

namespace qo::ludo::gameplay {

using engine::Ref;
namespace Log = engine::Log;

Ref<BoardTile> Pawn::TileAt(int index) const {
    return IsOnPath(index) ? _myPlayer->GetBoardTile(index) : nullptr;
}

// `kBaseIndex` doubles as the answer for a roll that cannot be played. Only a six leaves the base,
// and home needs an exact roll: from `kHomeIndex - 2`, a 2 gets home and a 3 is refused.
int Pawn::LandingIndex(int origin, int steps) {
    if (origin == kBaseIndex) return steps == kSix ? kStartIndex : kBaseIndex;
    return IsDiceValue(steps) && origin + steps <= kHomeIndex ? origin + steps : kBaseIndex;
}

int Pawn::PredictFinalTileFrom(int origin, int steps) const {
    const int landing = LandingIndex(origin, steps);
    // A landing on 20 with a power-up of 3 steps ends at 23. The power-up on 23 is not looked up,
    // so flings do not chain.
    return landing == kBaseIndex ? kBaseIndex : landing + TileAt(landing)->GetPowerUpSteps();
}

void Pawn::OnPawnClicked() {
    const int value = _myPlayer->dice->DiceValue;
    if (!CheckIfCanMove(value))
        return Log::Info("{}", StringColorExtension::ToRed("Error: Move not possible"));
    MovePawn(value);

    const char* const seenKey = common::StoredSettingsConstants::TOKEN_SELECTION;
    // The stored 1 makes this happen once: later sixes find it and leave the tutorial alone.
    if (value != kSix || engine::Settings::GetInt(seenKey) == 1) return;
    engine::Settings::SetInt(seenKey, 1);
    tutorial::TutorialManager::Instance()->DisableTutorial();
}

void Pawn::MovePawn(int steps) {
    if (_isPawnMoving || _myPlayer->isUndoRoll || !CheckIfCanMove(steps)) return;
    Log::Info(
        "Tag::GamePlay::- Move pawn started : PlayerId={}, Pawn index={}, Steps={}, Current tile index={}",
        _myPlayer->PlayerId(), pawnIndex, steps, currentTileIndex);
    StartMove(steps, PredictFinalTile(steps));
    _myPlayer->OnPawnSelectedToMove(pawnIndex, _finalTileIndex);
}

void Pawn::SimulatePawn(int steps, int finalTileIndex, bool isReSync) {
    if (_isPawnMoving) return;
    Log::Info("Tag::GamePlay::- Simulate pawn started : PlayerId={}", _myPlayer->PlayerId());
    // The move is walked only if this device's own board predicts the same last tile. Otherwise
    // the pawn is put there directly, so that the boards agree again.
    const bool canWalkThere = CheckIfCanMove(steps) && PredictFinalTile(steps) == finalTileIndex;
    if (isReSync || !canWalkThere) return ReSyncSimulation(steps, finalTileIndex);
    StartMove(steps, finalTileIndex);
}

void Pawn::StartMove(int steps, int finalTileIndex) {
    StopWalking();
    // Must come before `_isPawnMoving` is set, as `LeaveTile` does nothing for a walking pawn and
    // the old tile would keep this one.
    LeaveTile();
    _steps = steps;
    _finalTileIndex = finalTileIndex;
    _isPawnMoving = true;
    // `currentTileIndex` still names the origin during the walk, which is what lets `CancelMove`
    // put the pawn back.
    _walk = Run(Walk(LandingIndex(currentTileIndex, steps)));
}

void Pawn::LeaveTile() {
    const Ref<BoardTile> tile = TileAt(currentTileIndex);
    if (!tile || _isPawnMoving) return;
    tile->RemovePawn(*this);
    tile->SetPawnCount();
    ResetThisPawnCount();
}

void Pawn::SetTileIndex(int index) {
    // Landing twice on the same tile must not overwrite the previous index, from which
    // `ReSyncSimulation` recovers the origin.
    if (index != currentTileIndex) _previousTileIndex = std::exchange(currentTileIndex, index);
}

void Pawn::MoveFinished(Ref<BoardTile> originalTileWithoutPowerup) {
    Log::Info("Tag::GamePlay::- Move finished : PlayerId={}, Pawn index={} ", _myPlayer->PlayerId(),
              pawnIndex);
    // This clears `_isPawnMoving` first: on one device the turn ends inside the report below, and would land
    // a pawn that still counts as walking a second time.
    const bool hasKilledPawn = ExecuteActionOnPawnLanded(_finalTileIndex);
    PlayProtectedTileSound();
    const Ref<BoardTile> tile = TileAt(currentTileIndex);
    _myPlayer->PawnMoveAnimCompleted(ShouldGetAnotherTurn(hasKilledPawn, originalTileWithoutPowerup));
    // Comes after the question of another turn, which may depend on this same tile's power.
    tile->ConsumePower();
}

void Pawn::ReSyncSimulation(int steps, int finalTileIndex) {
    // A pawn that already stands on the last tile is judged from where it stood before. Say it
    // went from 10 to 17 with a 4 and a fling of 3: origin 10 predicts 17, so tile 14 decides
    // about the extra roll. If the prediction fails, the last tile is used instead.
    const int origin = currentTileIndex == finalTileIndex ? _previousTileIndex : currentTileIndex;
    const bool knowsOrigin = PredictFinalTileFrom(origin, steps) == finalTileIndex;
    const Ref<BoardTile> landing = TileAt(knowsOrigin ? LandingIndex(origin, steps) : finalTileIndex);

    _steps = steps;
    _finalTileIndex = finalTileIndex;
    const bool hasKilledPawn = ExecuteActionOnPawnLanded(finalTileIndex);
    _myPlayer->PawnMoveAnimCompleted(ShouldGetAnotherTurn(hasKilledPawn, landing));
}

void Pawn::MasterReSyncPawn(int finalTileIndex, Byte diceValue) {
    if (!_isPawnMoving) ReSyncSimulation(diceValue, finalTileIndex);
}

void Pawn::StopPawnMoveRoutines(int position, bool forcedExecution) {
    if (forcedExecution || _isPawnMoving) ExecuteActionOnPawnLanded(position);
}

void Pawn::CancelMove() {
    if (_isPawnMoving) MoveWithoutAnim(currentTileIndex);
}

bool Pawn::ExecuteActionOnPawnLanded(int finalTileIndex) {
    // The pawn joins its tile before the kill check, which therefore leaves its own colour out of
    // the count.
    MoveWithoutAnim(finalTileIndex);
    const Ref<BoardTile> tile = TileAt(currentTileIndex);
    if (!tile) return false;

    const bool hasKilledPawn = !tile->isProtectedPlace && KillPossiblePawn(*tile);
    if (HasReachedFinalPathTile()) {
        PerformWinAction();
        _myPlayer->OnPawnReachedFinalPathTile(pawnIndex);
    }
    return hasKilledPawn;
}

void Pawn::MoveWithoutAnim(int finalTileIndex) {
    StopWalking();
    // Finds the old tile through `currentTileIndex`, so it has to run before the index changes.
    LeaveTile();
    _isPawnMoving = false;
    // An index beyond either end becomes the base or home. The base has no tile, so there the pawn
    // just takes its initial position at full size.
    SetTileIndex(std::clamp(finalTileIndex, kBaseIndex, kHomeIndex));

    const Ref<BoardTile> tile = TileAt(currentTileIndex);
    StandAt(tile ? tile->Position() : _initPosition, 1);
    if (!tile) return;
    tile->AddPawn(*this);
    tile->SetPawnCount();
}

bool Pawn::KillPossiblePawn(const BoardTile& tile) {
    const int others = tile.GetPawnCountExcept(_colorId);
    if (others == 0) return false;
    Log::Info("Tag::GamePlay::- Check kill pawn : PlayerId={}, Pawn index={}, Other pawn count-{} ",
              _myPlayer->PlayerId(), pawnIndex, others);

    // At most one pawn is killed: the first other colour that stands alone. With two pawns of A,
    // one of B and one of C, in that order, A is a block, B's pawn goes and C's stays.
    for (const BoardTile::Stack& stack : tile.GetPawns()) {
        const bool isBlock = stack.pawns.size() > 1;
        if (stack.color == _colorId || isBlock) continue;
        Pawn& victim = *stack.pawns.front();
        victim.KillThePawn();
        _myPlayer->PawnKilled(victim._myPlayer->PlayerId(), victim.pawnIndex);
        return true;
    }
    return false;
}

void Pawn::KillThePawn() {
    PlayTokenAudio(PlayerManager::Instance()->sfxTokenKill);
    // Uses the place of the kill, so it must run before the pawn sets off for its base.
    _myPlayer->playerOperation->SpawnPawnCutAnimationHere(GetObject().Position());
    Log::Info("Tag::GamePlay::- Pawn killed : PlayerId={}, Pawn index={} ", _myPlayer->PlayerId(), pawnIndex);
    MoveToInitPosition();
}

void Pawn::MoveToInitPosition() {
    // Puts a walking pawn back on its tile first; otherwise `LeaveTile` below would skip it.
    CancelMove();
    if (currentTileIndex == kBaseIndex) return;
    LeaveTile();
    SetTileIndex(kBaseIndex);
    // `SetTileIndex` has just saved the tile it was killed on, where the walk back begins.
    // `_isPawnMoving` stays false, so a new move may interrupt this walk.
    _walk = Run(WalkBack(_previousTileIndex));
}

bool Pawn::ShouldGetAnotherTurn(bool hasKilledPawn, Ref<BoardTile> boardTile) const {
    // Comes first, so that a winner's last six or kill earns no further turn.
    if (_myPlayer->HasWon()) return false;
    if (_steps == kSix || hasKilledPawn || HasReachedFinalPathTile()) return true;
    return boardTile && boardTile->HasExtraTurnPower();
}

}  // namespace qo::ludo::gameplay
