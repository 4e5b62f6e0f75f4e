#pragma once

#include "minigames/soccer/vocabulary.h"

namespace SoccerStrike {

/// Records the ball's flight frame by frame and plays it again, leaving the last metres to the physics.
class ShootRecord : public engine::Component {
public:
    /// A position with Euler angles, or a velocity with a spin.
    struct BallDataRecord {
        Vec3 speed;
        Vec3 angularSpeed;
    };

    static inline Ref<ShootRecord> share;

    /// Records until the next turn, and not only up to `ballNearLimit`.
    bool fullRecord = false;
    float ballNearLimit = 1;
    /// Where the recorded shot started.
    Vec3 posBallReplay;

    bool HasRecord() const { return !ballRecordPosRot.empty(); }
    /// Does nothing without a record.
    void Replay();
    void StopReplay() { shouldReplay = false; }

private:
    void OnCreate() override;
    void OnFrame() override { ShowNextFrame(); }
    void OnLateFrame() override;
    void OnNewTurn();
    void OnShoot();
    void ShowNextFrame();

    bool shouldCapture = false;
    bool shouldReplay = false;
    std::vector<BallDataRecord> ballRecordPosRot, ballRecordSpeed;
    size_t _index = 0;
};

}  // namespace SoccerStrike
