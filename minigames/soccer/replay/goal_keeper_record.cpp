/*
 * Keeps a record of the keeper, frame by frame, from the kick until the next turn, and can show it
 * again. Positions, arm poses and frame times go into four lists that grow together, so one index
 * reads them all, while the recorder keeps the rest of the animation. During a replay his own
 * components are switched off, and StopReplay brings them back.
 */
#include "minigames/soccer/replay/goal_keeper_record.h"

#include "engine/animation/animation_recorder.h"
#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "minigames/soccer/keeper/goal_keeper.h"
#include "minigames/soccer/keeper/goal_keeper_horizontal_fly.h"
#include "minigames/soccer/keeper/goal_keeper_root_motion.h"
#include "minigames/soccer/shot/shoot.h"

namespace SoccerStrike {

void GoalKeeperRecord::OnCreate() {
    share = this;
    recorder_ = _transGK->Get<engine::AnimationRecorder>();
    armLeft = _transGK->Get<GoalKeeper>()->armLeft;
    armRight = _transGK->Get<GoalKeeper>()->armRight;
    Shoot::EventDidPrepareNewTurn.Listen(*this, &GoalKeeperRecord::OnNewTurn);
    Shoot::EventShoot.Listen(*this, &GoalKeeperRecord::OnShoot);
}

void GoalKeeperRecord::OnNewTurn() {
    shouldCapture = false;
    recorder_->StopRecording();
    engine::Log::Info("End Record time : {}", recorder_->RecordedSeconds());
    StopReplay();
}

void GoalKeeperRecord::OnShoot() {
    // Comes before the lists are cleared, so no running replay is left to read from empty ones.
    StopReplay();
    shouldCapture = true;
    positionGK.clear();
    boneLeftRecord.clear();
    boneRightRecord.clear();
    _deltaTimeRecord.clear();
    recorder_->StartRecording();
    engine::Log::Info("Start Record time : {}", recorder_->RecordedSeconds());
}

void GoalKeeperRecord::OnLateFrame() {
    if (shouldCapture) Capture();
    if (shouldReplay) ShowNextFrame();
}

void GoalKeeperRecord::Capture() {
    positionGK.push_back(_transGK->Position());
    boneLeftRecord.emplace_back(armLeft);
    boneRightRecord.emplace_back(armRight);
    _deltaTimeRecord.push_back(engine::Time::Delta());
}

void GoalKeeperRecord::Replay() {
    if (positionGK.empty()) return;
    // A restart still under way would switch him on again in the middle of the replay.
    restart_.Stop();
    LetKeeperAct(false);
    _currentState = GoalKeeper::share->_animator->StateName();
    recorder_->StartPlayback();
    // Otherwise the replay would be recorded too, adding to the lists it reads from.
    shouldCapture = false;
    shouldReplay = true;
    _timer = 0;
    _index = 0;
}

void GoalKeeperRecord::ShowNextFrame() {
    recorder_->ShowTime(_timer);
    _transGK->SetPosition(positionGK[_index]);
    boneLeftRecord[_index].ApplyTo(armLeft);
    boneRightRecord[_index].ApplyTo(armRight);

    shouldReplay = ++_index < positionGK.size();
    // Frame times of 0.02, 0.03 and 0.03 are shown at 0, 0.03 and 0.06. The cap keeps rounding
    // from running past the recording.
    if (shouldReplay) _timer = std::min(_timer + _deltaTimeRecord[_index], recorder_->RecordedSeconds());
}

void GoalKeeperRecord::StopReplay() {
    shouldReplay = false;
    // Asks the recorder and not shouldReplay, which is already false while he holds the last pose.
    if (!recorder_->IsPlayingBack()) return;
    recorder_->StopPlayback();
    GoalKeeper::share->_animator->Play(_currentState);
    LetKeeperAct(true);
    restart_ = Run(RestartKeeper());
}

engine::Routine GoalKeeperRecord::RestartKeeper() {
    // Off on the next frame and on again on the one after.
    for (const bool acts : {false, true}) {
        co_await engine::NextFrame();
        LetKeeperAct(acts);
    }
}

void GoalKeeperRecord::LetKeeperAct(bool acts) {
    GoalKeeper::share->SetEnabled(acts);
    GoalKeeperRootMotion::share->_shouldMove = acts;
    GoalKeeperHorizontalFly::share->SetEnabled(acts);
}

}  // namespace SoccerStrike
