#pragma once

#include "minigames/soccer/vocabulary.h"

namespace SoccerStrike {

/// Spins its object, as the sign of a wait.
class RotateLoading : public engine::Component {
public:
    static inline Ref<RotateLoading> instance;

    /// Degrees in each physics step, about the reverse of `zAxis`.
    float speedRotate = 20;
    Vec3 zAxis{0, 0, 1};

private:
    void OnStart() override { instance = this; }
    void OnFixedStep() override {
        GetObject().SetRotation(engine::AngleAxis(speedRotate, -zAxis) * GetObject().Rotation());
    }
};

}  // namespace SoccerStrike
