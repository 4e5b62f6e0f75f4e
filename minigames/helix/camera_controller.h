#pragma once

#include "engine/core/object.h"

namespace HelixJump {

/// Keeps its object as far above the ball as it began.
class CameraController : public engine::Component {
public:
    engine::Ref<engine::Object> target;

private:
    void OnCreate() override { offset = GetObject().Position().y - target->Position().y; }
    void OnLateFrame() override {
        engine::Vec3 position = GetObject().Position();
        position.y = target->Position().y + offset;
        GetObject().SetPosition(position);
    }

    float offset = 0;
};

}  // namespace HelixJump
