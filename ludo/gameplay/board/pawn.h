#pragma once

#include "engine/audio/sound.h"
#include "engine/core/object.h"
#include "ludo/gameplay/rules/player_colors.h"
#include "ludo/gameplay/rules/positions.h"
#include "ludo/rest/api_types.h"

namespace engine {
class Button;
class Canvas;
class Image;
class Label;
class Speaker;
}  // namespace engine

namespace VTools::Tween {
class TweenScale;
}

namespace qo::ludo::gameplay {

class BoardTile;
class Player;
struct PawnData;

/// One of a seat's four tokens. Its position changes in one step, when it lands or is killed; walking there
/// is only a picture. While it walks forward it belongs to no tile.
class Pawn : public engine::Component {
public:
    Byte pawnIndex = 0;
    engine::Ref<engine::Image> pawnImage;
    engine::Ref<engine::Object> pawnGlow;
    /// Marks a pawn that may be chosen.
    engine::Ref<engine::Object> highlight;
    engine::Ref<VTools::Tween::TweenScale> blastEfect;
    engine::Ref<engine::Speaker> tokenAudioSource;
    engine::Ref<engine::Speaker> tokenMoveSource;
    /// The drawing layer of the pawn with its counter.
    engine::Ref<engine::Canvas> pawnCanvas;
    engine::Ref<engine::Label> countText;
    engine::Ref<engine::Image> countIndicator;
    /// Where MovePawnToPosition puts it.
    int moveToPosition = kStartIndex;

    void Init(engine::Ref<Player> player, const PawnData& data);

    PlayerColors ColorId() const { return _colorId; }
    int CurrentTileIndex() const { return currentTileIndex; }
    /// Where the latest move ends.
    int FinalTileIndex() const { return _finalTileIndex; }
    bool IsMoving() const { return _isPawnMoving; }
    bool HasReachedFinalPathTile() const { return currentTileIndex == kHomeIndex; }

    // The rules.

    bool CheckIfCanMove(int steps) const { return PredictFinalTile(steps) != kBaseIndex; }
    /// Where that roll would leave it, after any fling; kBaseIndex when it cannot move.
    int PredictFinalTile(int steps) const { return PredictFinalTileFrom(currentTileIndex, steps); }
    int PredictFinalTileFrom(int origin, int steps) const;
    /// How much a computer player of that level likes moving it by `steps`.
    int GetMoveScore(int steps, restapi::BotType level) const;

    // Moving.

    void OnPawnClicked();
    /// Starts a move that was chosen on this device, and has the owner report it.
    void MovePawn(int steps);
    /// Shows a move that was chosen elsewhere.
    void SimulatePawn(int steps, int finalTileIndex, bool isReSync);
    /// Finishes a move at once and reports its end. The pawn may already have been put on its last tile.
    void ReSyncSimulation(int steps, int finalTileIndex);
    void MasterReSyncPawn(int finalTileIndex, Byte diceValue);
    /// Lands a walking pawn on `position` at once. With `forcedExecution`, also one that stands.
    void StopPawnMoveRoutines(int position, bool forcedExecution);
    /// Puts a walking pawn back where it came from.
    void CancelMove();
    /// Only puts it there: it kills nothing and reports nothing.
    void ReSyncPosition(int position) { MoveWithoutAnim(position); }
    void MovePawnOut() { MoveWithoutAnim(kStartIndex); }
    void MovePawnToPosition() { MoveWithoutAnim(moveToPosition); }
    /// It is in its base from now on, and walks back there.
    void MoveToInitPosition();

    // Looks.

    /// Only a highlighted pawn takes touches.
    void Highlight(bool active);
    void ToggleInteractivity(bool value);
    /// For its tile's layout; `scale` is a share of its own size.
    void StandAt(engine::Vec3 position, float scale);
    void SetPawnCount(int count);
    void ResetThisPawnCount() { SetPawnCount(1); }
    static void CalculatePawnCount(engine::Ref<BoardTile> tile);
    void ToggleCountIndicator(bool value);
    void ToggleGlow(bool value) { pawnGlow->SetActive(value); }
    void ReducePawnSize() { ToggleGlow(false); }
    void ResetPawnSize();
    void ResetScale() { SetScale(1); }
    void ResetBlastEffect();

private:
    void OnCreate() override;
    void OnDestroy() override;

    /// Empty in the base.
    engine::Ref<BoardTile> TileAt(int index) const;
    /// The tile that the roll itself reaches, before any fling.
    static int LandingIndex(int origin, int steps);
    void StartMove(int steps, int finalTileIndex);
    void LeaveTile();
    void SetTileIndex(int index);
    void MoveFinished(engine::Ref<BoardTile> originalTileWithoutPowerup);
    /// Whether it killed a pawn.
    bool ExecuteActionOnPawnLanded(int finalTileIndex);
    void MoveWithoutAnim(int finalTileIndex);
    bool KillPossiblePawn(const BoardTile& tile);
    void KillThePawn();
    bool ShouldGetAnotherTurn(bool hasKilledPawn, engine::Ref<BoardTile> boardTile) const;
    void PerformWinAction();
    int GetHardMoveScore(int steps) const;

    engine::Routine Walk(int landingIndex);
    engine::Routine Hop(int from, int to);
    engine::Routine JumpOut();
    engine::Routine WalkBack(int from);
    void GlideTo(engine::Vec3 position, float seconds);
    void StopWalking();
    void SetScale(float share);
    void PlayMoveSoundSoon();
    void PlayTokenAudio(const engine::Sound& clip);
    void PlayProtectedTileSound();

    int currentTileIndex = kBaseIndex;
    /// Where it stood before that.
    int _previousTileIndex = kBaseIndex;
    engine::Ref<Player> _myPlayer;
    PlayerColors _colorId = PlayerColors::Red;
    engine::Ref<engine::Button> _myButton;
    engine::Vec3 _initPosition;
    engine::Vec3 _initScale{1};
    int _steps = 0;
    int _finalTileIndex = kBaseIndex;
    bool _isPawnMoving = false;
    bool _hasPlayedOnce = false;
    /// Forward or back.
    engine::Job _walk;
};

}  // namespace qo::ludo::gameplay
