#pragma once

#include "engine/core/object.h"
#include "engine/core/time.h"

namespace KunaiThrow {

/// Tumbles its object slowly about all three axes.
class RotateFlareHolder : public engine::Component {
public:
    engine::Vec3 degreesPerSecond{-30, -60, -12};

private:
    void OnFrame() override { GetObject().Rotate(degreesPerSecond * engine::Time::Delta()); }
};

/// Turns its object by a fixed angle in every physics step.
class RotateLoading : public engine::Component {
public:
    engine::Vec3 zAxis{0, 0, 1};
    float speedRotate = 20;

private:
    void OnFixedStep() override {
        GetObject().SetRotation(engine::AngleAxis(speedRotate, -zAxis) * GetObject().Rotation());
    }
};

}  // namespace KunaiThrow
