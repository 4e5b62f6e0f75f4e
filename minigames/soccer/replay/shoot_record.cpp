/*
 * Samples the ball's pose and motion in the late frame, from the shot until the ball passes a
 * limit or a new turn begins. Playback then shows one pose per frame and ends by giving the ball
 * its last recorded velocity and spin.
 */
#include "minigames/soccer/replay/shoot_record.h"

#include "engine/physics/body.h"
#include "minigames/soccer/shot/shoot.h"

namespace SoccerStrike {

void ShootRecord::OnCreate() {
    share = this;
    Shoot::EventDidPrepareNewTurn.Listen(*this, &ShootRecord::OnNewTurn);
    Shoot::EventShoot.Listen(*this, &ShootRecord::OnShoot);
}

void ShootRecord::OnNewTurn() {
    // The samples stay, so the pitch can be set up anew and the same shot still replayed.
    shouldCapture = shouldReplay = false;
    ballNearLimit = -0.5f * Shoot::share->_ballControlLimit;
}

void ShootRecord::OnShoot() {
    posBallReplay = Shoot::share->GetObject().Position();
    ballRecordPosRot.clear();
    ballRecordSpeed.clear();
    shouldCapture = true;
    shouldReplay = false;
}

void ShootRecord::OnLateFrame() {
    if (!shouldCapture) return;
    const engine::Body& body = *Shoot::share->_ball;
    const Object& ball = body.GetObject();
    ballRecordPosRot.push_back({ball.Position(), ball.WorldEuler()});
    ballRecordSpeed.push_back({body.Velocity(), body.AngularVelocity()});
    // Tested after storing, so the first sample beyond the limit is kept and becomes the last.
    shouldCapture = fullRecord || ball.Position().z < ballNearLimit;
}

void ShootRecord::Replay() {
    shouldCapture = false;
    shouldReplay = HasRecord();
    _index = 0;
    // At once, to keep in step with the keeper's replay.
    ShowNextFrame();
}

void ShootRecord::ShowNextFrame() {
    if (!shouldReplay) return;
    engine::Body& body = *Shoot::share->_ball;
    const BallDataRecord& pose = ballRecordPosRot[_index];
    body.GetObject().SetPosition(pose.speed);
    body.GetObject().SetWorldEuler(pose.angularSpeed);

    shouldReplay = ++_index < ballRecordPosRot.size();
    // Until the last pose the ball is held at zero velocity. With three samples, indexes 0 and 1
    // set zero and index 2 sets the recorded motion.
    const BallDataRecord motion = shouldReplay ? BallDataRecord{} : ballRecordSpeed.back();
    body.SetVelocity(motion.speed);
    body.SetAngularVelocity(motion.angularSpeed);
}

}  // namespace SoccerStrike
