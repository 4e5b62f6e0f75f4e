#pragma once

#include "minigames/soccer/vocabulary.h"

namespace SoccerStrike {

/// Now and then slows the game while the ball is near the goal. It does so once, until it is reset.
class SlowMotion : public engine::Component {
public:
    static inline Ref<SlowMotion> share;

    /// "Sometimes", "Always", or anything else for never.
    std::string _mode = "Sometimes";
    /// "Sometimes" is every this many shots; 0 is every shot, in any mode.
    int _slowMotionAfterCount = 4;
    float _slowMotionRange = 3;
    float _slowMotionTimeScale = 0.1f;
    /// In real seconds.
    float _slowMotionTime = 6;

    void reset();
    void pause();
    void unPause();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDisable() override;
    void OnFixedStep() override;
    void OnShoot();

    /// This shot is to be slowed.
    bool _slowMotion = false;
    bool _slowMotionActive = false;
    float _slowMotionTimeCount = 0;
    int _count = 0;
    float _currentTimeScale = 1;
};

}  // namespace SoccerStrike
