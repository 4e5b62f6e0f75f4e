#pragma once

#include "minigames/soccer/replay/bone_data.h"

namespace SoccerStrike {

/// Records the keeper from a kick to the next turn, and plays that again in place of his own behaviour.
class GoalKeeperRecord : public engine::Component {
public:
    static inline Ref<GoalKeeperRecord> share;

    /// The keeper, who has an AnimationRecorder.
    Ref<Object> _transGK;

    /// He holds the last pose until StopReplay or the next turn. Does nothing without a record.
    void Replay();
    void StopReplay();

private:
    void OnCreate() override;
    void OnLateFrame() override;
    void OnNewTurn();
    void OnShoot();
    void Capture();
    void ShowNextFrame();
    void LetKeeperAct(bool acts);
    /// Switches him off and on again over the next frames.
    engine::Routine RestartKeeper();

    Ref<engine::AnimationRecorder> recorder_;
    /// The reach bends the arms after the animator has posed them, so they are recorded apart.
    ArmSystem armLeft, armRight;
    bool shouldCapture = false;
    bool shouldReplay = false;
    // One entry a frame.
    std::vector<Vec3> positionGK;
    std::vector<BoneData> boneLeftRecord, boneRightRecord;
    std::vector<float> _deltaTimeRecord;
    /// The animator's state when the replay began.
    std::string _currentState;
    float _timer = 0;
    size_t _index = 0;
    engine::Job restart_;
};

}  // namespace SoccerStrike
