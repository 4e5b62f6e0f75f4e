/*
 * Runs a level from loading to its ending. LoadLevel builds the board, UpdateOpening waits for it
 * and pans the camera, and StartGamePhase2 hands over to the launcher, which works while IsInPlay
 * holds. Bubbles that are to burst or fall are collected in two lists, and OnFrame starts their
 * endings after the launcher's turn. AnnounceVictory and AnnounceDefeated close play and run
 * routines that raise EndingFinished. The phase flags decide which part acts in a frame, so
 * UnloadLevel resets them together.
 */
#include "minigames/bubble/play/gameplay_controller.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/physics/colliders_2d.h"
#include "engine/render/camera.h"
#include "engine/render/world_text.h"
#include "minigames/bubble/board/bubble.h"
#include "minigames/bubble/board/i_bubble_board.h"
#include "minigames/bubble/play/arrow_controller.h"
#include "minigames/bubble/play/effects.h"
#include "minigames/bubble/play/moving_queue.h"
#include "minigames/bubble/rules/cell_code.h"
#include "minigames/bubble/rules/global_data.h"
#include "minigames/bubble/rules/rewards.h"
#include "minigames/bubble/session/base_manager.h"
#include "minigames/bubble/session/detect_trigger.h"

namespace BubbleShooter {
namespace {

using engine::Random;
using engine::Ref;
using engine::Routine;
using engine::Seconds;
using engine::Vec3;

constexpr int kTournamentLevel = 2;
constexpr int kFirstHardLevel = 40;
constexpr int kHardLevelExtraShots = 15;
constexpr int kCombosPerSpecialShot = 6;

constexpr float kSecondsBeforePan = 0.5f;
constexpr float kPanSeconds = 2;
constexpr float kSecondsBeforePayout = 3;
constexpr float kPayoutGapSeconds = 0.1f;
constexpr float kSecondsAfterPayout = 2;
constexpr float kSecondsBeforeFireworks = 3.1f;
constexpr float kFireworkGapSeconds = 0.2f;
constexpr float kFireworkSpread = 3;
constexpr float kFireworkDepth = -5;
constexpr float kDefeatSeconds = 2.5f;

MovingQueue& CameraMover() {
    return *engine::Camera::Main()->GetObject().Get<MovingQueue>();
}

// Keeps the camera's x and z and puts its height at 0, which is where the opening pan ends.
Vec3 CameraHome() {
    return CameraMover().GetObject().Position() * Vec3{1, 0, 1};
}

}  // namespace

void GameplayController::OnCreate() {
    instance = this;
    // The trigger must sit on the same object as the swap area.
    detectTrigger = swapBubbleArea->GetObject().Get<DetectTrigger>();
}

void GameplayController::LoadLevel() {
    // Comes first, so that no routine, bubble or flag of the previous level reaches into the new
    // one. The score is not reset.
    UnloadLevel();
    GlobalData::Level = kTournamentLevel;
    BaseManager::instance->SwitchToGameMusic();
    GlobalData::LoadLevelData();

    _bubbleBoard = engine::Instantiate(boardTemplate)->Get<IBubbleBoard>();
    RemainBubbleShoot = GlobalData::StarTarget.at(GlobalData::Level)[0];
    if (GlobalData::Level >= kFirstHardLevel) RemainBubbleShoot += kHardLevelExtraShots;
    UpdateHUD();
    _bubbleBoard->InitBubbleBoard();
    // Holds this very board, so each load has to set the handler again for its new one.
    detectTrigger->OnHitBubble = [board = _bubbleBoard] { board->OnHitBottomArea(); };

    _shootArrow->board = _bubbleBoard;
    // Reads the level to choose the length of the bounced row, and so must follow the choice of
    // level.
    _shootArrow->CreateDots();
}

void GameplayController::UnloadLevel() {
    // Routines stop before anything is cleared; a pending opening or payout could otherwise wake
    // up and make bubbles for a board that is gone.
    StopRoutines();
    CameraMover().StopRoutines();
    EmptyLauncher();
    if (_bubbleBoard) _bubbleBoard->GetObject().Destroy();
    KillList.clear();
    DropList.clear();
    gameStarted = false;
    gameEnded = false;
    allLoadingDone = false;
    startGamePhase1Ended = false;
}

// From here on OnFrame returns early and GiveBubblePoint adds nothing. A pending ending is stopped
// too, so it will not raise EndingFinished.
void GameplayController::EndSession() {
    sessionEnded = true;
    StopRoutines();
    EmptyLauncher();
}

void GameplayController::OnFrame() {
    // A fresh board is fresh points, so this is for developers, who play without a session.
    if (engine::Input::KeyPressed(engine::Key::Space) && !match->IsTournament()) LoadLevel();
    if (!sessionStarted || sessionEnded) return;

    if (IsInPlay()) {
        UpdateLauncher();
    } else {
        UpdateOpening();
    }
    // Runs after the launcher, so bubbles listed during its update start to burst or fall in the
    // same frame.
    StartBubbleEndings();
    UpdateHUD();
}

void GameplayController::UpdateOpening() {
    if (!allLoadingDone) {
        // StartGamePhase1 sets allLoadingDone as its first act, which closes this branch and keeps
        // the pan from being started again.
        if (_bubbleBoard->isDoneLoading()) Run(StartGamePhase1());
    } else if (!startGamePhase1Ended && IsAimingAreaPressed()) {
        // A press skips the rest of the pan. Phase 1 must be stopped, as it would otherwise start
        // phase 2 a second time and make another bubble.
        StopRoutines();
        Run(StartGamePhase2());
    }
}

Routine GameplayController::StartGamePhase1() {
    allLoadingDone = true;
    co_await Seconds(kSecondsBeforePan);
    CameraMover().moveTo(CameraHome(), kPanSeconds, {});
    effects::Dive();
    co_await Seconds(kPanSeconds);
    co_await StartGamePhase2();
}

Routine GameplayController::StartGamePhase2() {
    startGamePhase1Ended = true;
    // Whether the pan ran out or was skipped, the camera ends exactly at home.
    CameraMover().StopRoutines();
    CameraMover().GetObject().SetPosition(CameraHome());
    // Play opens a frame later, so the press that skipped the pan is not handled by the launcher
    // in the same frame.
    co_await engine::NextFrame();
    gameStarted = true;
    CreateBubbleBullet(0);
    effects::Go();
}

void GameplayController::AddBubbleToKillList(Bubble& bubble) {
    KillList.push_back(bubble);
}

void GameplayController::AddBubbleToDropList(Bubble& bubble) {
    DropList.push_back(bubble);
}

void GameplayController::StartBubbleEndings() {
    // Each list is emptied before its bubbles run, so an ending that adds more bubbles does not
    // disturb the loop.
    for (const Ref<Bubble>& bubble : std::exchange(KillList, {})) bubble->Run(bubble->kill());
    for (const Ref<Bubble>& bubble : std::exchange(DropList, {})) bubble->Run(bubble->drop());
}

void GameplayController::SetComboCount(int count) {
    ComboCount = count;
    // Counts of 6, 12 and 18 pass. If no bubble is loaded at that moment, the special shot is lost
    // and not made up later.
    if (count <= 0 || count % kCombosPerSpecialShot != 0 || !_loadedBubble) return;
    _loadedBubble->SetBubbleColor(Random().Chance(0.5f) ? kBomb : kRainbow, true);
    effects::SpecialShot(LoadedPosition->Position());
}

// A combo is scored from ComboCount, so the count must be brought up to date before this call;
// `size` matters only for a fall.
int GameplayController::GiveComboReward(bool drop, int size) {
    const int points = drop ? FallReward(size) : ComboReward(ComboCount);
    GiveBubblePoint(points);
    return points;
}

void GameplayController::GiveBubblePoint(int points) {
    if (sessionEnded) return;
    CurrentScore += points;
    UpdateHUD();
}

void GameplayController::ReduceShootTrigger() {
    RemainBubbleShoot = std::max(RemainBubbleShoot - 1, 0);
    UpdateHUD();
}

void GameplayController::UpdateHUD() {
    match->SetScore(CurrentScore);
    // The bubbles at the launcher are not part of RemainBubbleShoot: 10 in reserve with one loaded
    // and one waiting show as 12.
    txtRemain->text = std::to_string(RemainBubbleShoot + (_loadedBubble ? 1 : 0) + (_waitingBubble ? 1 : 0));
}

void GameplayController::AnnounceVictory() {
    gameEnded = true;
    Run(Victory());
    Run(Fireworks());
}

Routine GameplayController::Victory() {
    // Bubbles at the launcher or still in flight count as spare shots again: 10 in reserve, two at
    // the launcher and one flying make 13.
    RemainBubbleShoot += EmptyLauncher();
    effects::Victory();
    co_await Seconds(kSecondsBeforePayout);

    // Worked out once, before the loop counts the shots down, so every spare bubble carries the
    // same points.
    const int points = VictoryReward(RemainBubbleShoot);
    while (RemainBubbleShoot > 0) {
        const Ref<Bubble> spare = MakeBubble(WaitingPosition->Position(), Random().Range(1, kColorCount));
        spare->Run(spare->shootUp(points));
        --RemainBubbleShoot;
        co_await Seconds(kPayoutGapSeconds);
    }
    co_await Seconds(kSecondsAfterPayout);
    // With 13 spare shots this comes after about 3 + 1.3 + 2 = 6.3 seconds.
    EndingFinished.Raise();
}

Routine GameplayController::Fireworks() {
    co_await Seconds(kSecondsBeforeFireworks);
    // Goes on after EndingFinished too, until the level is unloaded or the session ends.
    while (gameEnded) {
        const Vec3 place{Random().Range(-kFireworkSpread, kFireworkSpread),
                         Random().Range(-kFireworkSpread, kFireworkSpread), kFireworkDepth};
        engine::Instantiate(fireworkTemplate, place)->Get<engine::Animator>()->Play("Firework");
        effects::Firework(place);
        co_await Seconds(kFireworkGapSeconds);
    }
}

void GameplayController::AnnounceDefeated() {
    gameEnded = true;
    Run(Defeat());
}

Routine GameplayController::Defeat() {
    // The number returned is not used, as a defeat pays nothing for bubbles left over.
    EmptyLauncher();
    effects::Defeat();
    co_await Seconds(kDefeatSeconds);
    engine::Log::Info("LOSE GAME");
    EndingFinished.Raise();
}

}  // namespace BubbleShooter
