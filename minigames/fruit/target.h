#pragma once

#include "engine/physics/body.h"

namespace FruitChopper {

/// Throws its fruit straight up, spinning.
class Target : public engine::Component {
public:
    float minSpeed = 12;
    float maxSpeed = 16;
    float maxTorque = 10;
    engine::Ref<engine::Body> targetRB;

private:
    void OnStart() override;
};

}  // namespace FruitChopper
