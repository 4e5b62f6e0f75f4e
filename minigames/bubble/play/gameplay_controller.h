#pragma once

#include "engine/core/event.h"
#include "engine/core/template.h"
#include "minigames/bubble/rules/playfield.h"
#include "minigames/common/match.h"

namespace engine {
class BoxCollider2D;
class WorldText;
}  // namespace engine

namespace BubbleShooter {

class ArrowController;
class Bubble;
class DetectTrigger;
class IBubbleBoard;

/// The flow of a game: it loads the level, pans down it, works the launcher, keeps the score, and plays the
/// victory or the defeat.
class GameplayController : public engine::Component {
public:
    static inline engine::Ref<GameplayController> instance;

    /// The victory or the defeat has played out, and its points are in.
    engine::Event<> EndingFinished;

    engine::Ref<minigames::Match> match;
    engine::Template bubbleTemplate;
    engine::Template boardTemplate;
    /// Has an animator with the state "Firework".
    engine::Template fireworkTemplate;
    engine::Ref<engine::Object> LoadedPosition;
    engine::Ref<engine::Object> WaitingPosition;
    /// Where a finger aims.
    engine::Ref<engine::BoxCollider2D> touchableArea;
    /// Where a tap swaps the launcher's two bubbles. It is also the bottom trigger.
    engine::Ref<engine::BoxCollider2D> swapBubbleArea;
    engine::Ref<ArrowController> _shootArrow;
    engine::Ref<engine::WorldText> txtRemain;
    /// A shot covers 2 units in this many frames.
    int _FlyingSpeedDiv = 7;

    engine::Ref<DetectTrigger> detectTrigger;
    engine::Ref<IBubbleBoard> _bubbleBoard;
    engine::Ref<Bubble> _loadedBubble;
    engine::Ref<Bubble> _waitingBubble;
    engine::Refs<Bubble> _flyingBubbles;

    int CurrentScore = 0;
    /// Shots in a row that have popped.
    int ComboCount = 0;
    /// Shooting uses none of them up. They are paid out after a victory.
    int RemainBubbleShoot = 69;
    float LowestBubblePos = 0;

    bool sessionStarted = false;
    bool sessionEnded = false;
    bool gameStarted = false;
    bool gameEnded = false;
    /// The launcher may hold a colour that has left the board.
    bool needUpdateBullet = false;
    bool needUpdateArrowPosition = true;

    /// After the opening pan, and before a victory or a defeat.
    bool IsInPlay() const { return gameStarted && !gameEnded; }
    /// In place of the level that is being played, if any.
    void LoadLevel();
    /// Stops play for good, and freezes the score.
    void EndSession();

    /// A new waiting bubble of that code or, for 0, of a colour on the board.
    void CreateBubbleBullet(int id);
    /// Brings the waiting bubble forward.
    void LoadBubbleBullet();
    /// Shoots the loaded bubble towards a place in the world.
    void ShootBubble(engine::Vec3 target);
    /// A shot that has left through the bottom stops being a flying bubble.
    Edge onBubbleMove(engine::Vec3 position, Bubble& bubble);
    bool HasAnyChance() const { return !_flyingBubbles.empty() || _loadedBubble || _waitingBubble; }
    void ReduceShootTrigger();

    /// Every sixth turns the loaded bubble into a bomb or a rainbow.
    void SetComboCount(int count);
    /// Scores the present combo or, with `drop`, a fall of `size` bubbles, and returns the points.
    int GiveComboReward(bool drop, int size);
    void GiveBubblePoint(int points);
    void UpdateHUD();

    void AddBubbleToKillList(Bubble& bubble);
    void AddBubbleToDropList(Bubble& bubble);
    void AnnounceVictory();
    void AnnounceDefeated();

private:
    void OnCreate() override;
    void OnFrame() override;

    void UnloadLevel();
    void UpdateOpening();
    engine::Routine StartGamePhase1();
    engine::Routine StartGamePhase2();
    void StartBubbleEndings();
    engine::Routine Victory();
    engine::Routine Fireworks();
    engine::Routine Defeat();

    // The launcher, in gameplay_controller_launcher.cpp.
    void UpdateLauncher();
    engine::Ref<Bubble> MakeBubble(engine::Vec3 position, int code) const;
    void RecheckLauncherColors();
    bool IsAimingAreaPressed() const;
    void HandleInput();
    void OnPress(engine::Vec3 point);
    void OnMove(engine::Vec3 point);
    void OnRelease(engine::Vec3 point);
    /// Turns the guide, and returns its direction.
    engine::Vec2 AimAt(engine::Vec3 point);
    void SwapBubbles();
    void UpdateGuide();
    /// Returns how many bubbles were at the launcher or in flight.
    int EmptyLauncher();

    engine::Refs<Bubble> KillList;
    engine::Refs<Bubble> DropList;
    bool allLoadingDone = false;
    bool startGamePhase1Ended = false;
    /// A finger that came down in the aiming area is still down.
    bool _usingArrow = false;
    bool _displayingArrow = false;
};

}  // namespace BubbleShooter
