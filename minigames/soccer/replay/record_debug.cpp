/*
 * Stages the last recorded shot again. The ball returns to the spot where it was struck, the pitch
 * is set up without a new random place, and after a short lead-in the camera move and both
 * recordings start together. A shot or a new turn calls off a lead-in that is still waiting.
 */
#include "minigames/soccer/replay/record_debug.h"

#include "minigames/soccer/camera/camera_manager.h"
#include "minigames/soccer/replay/goal_keeper_record.h"
#include "minigames/soccer/replay/shoot_record.h"
#include "minigames/soccer/round/demo_shoot.h"
#include "minigames/soccer/shot/shoot.h"

namespace SoccerStrike {
namespace {

constexpr double kLeadInSeconds = 1;

}  // namespace

void RecordDebug::OnStart() {
    const auto callOff = [this] { pendingReplay_.Stop(); };
    Shoot::EventShoot.Listen(*this, callOff);
    Shoot::EventDidPrepareNewTurn.Listen(*this, callOff);
}

void RecordDebug::Replay() {
    const ShootRecord& record = *ShootRecord::share;
    if (!record.HasRecord()) return;
    Shoot::share->BallPositionX = record.posBallReplay.x;
    Shoot::share->BallPositionZ = record.posBallReplay.z;
    DemoShoot::share->Reset(false);
    // Assigned after Reset, so that a new-turn event raised during the setup cannot stop this job.
    pendingReplay_ = After(kLeadInSeconds, [] {
        CameraManager::share->MoveCameraWhenShoot();
        ShootRecord::share->Replay();
        GoalKeeperRecord::share->Replay();
    });
}

void RecordDebug::StopReplay() {
    // Without this, a replay still in its lead-in would start after having been stopped.
    pendingReplay_.Stop();
    ShootRecord::share->StopReplay();
    GoalKeeperRecord::share->StopReplay();
}

}  // namespace SoccerStrike
