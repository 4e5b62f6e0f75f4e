#pragma once

#include "engine/input/input.h"
#include "minigames/common/camera_shake.h"

namespace ColorsRoad {

/// A shake during which the camera's rig leaves it alone. The I key tries it out.
class CameraShake : public minigames::CameraShake {
public:
    engine::Ref<engine::Component> rig;

    void StartCamShake() {
        Start();
        rig->SetEnabled(false);
    }

private:
    void OnLateFrame() override {
        if (engine::Input::KeyPressed(engine::Key::I)) StartCamShake();
        rig->SetEnabled(!IsShaking());
    }
};

}  // namespace ColorsRoad
