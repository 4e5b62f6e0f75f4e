#pragma once

#include "engine/core/object.h"

namespace minigames {

/// Spins its object, as the sign of a wait.
class RotateLoading : public engine::Component {
public:
    static inline engine::Ref<RotateLoading> instance;

    /// Degrees in each physics step, about the reverse of `zAxis`.
    float speedRotate = 20;
    engine::Vec3 zAxis{0, 0, 1};

private:
    void OnStart() override { instance = this; }
    void OnFixedStep() override {
        GetObject().SetRotation(engine::AngleAxis(speedRotate, -zAxis) * GetObject().Rotation());
    }
};

}  // namespace minigames
