#pragma once

#include "engine/core/time.h"
#include "minigames/soccer/vocabulary.h"

namespace SoccerStrike {

/// Keeps its object turned towards a target, while it has one.
class TargetTracker : public engine::Component {
public:
    Ref<Object> target;
    float damping = 6;
    bool smooth = true;

private:
    void OnLateFrame() override {
        if (!target) return;
        Object& object = GetObject();
        const engine::Quat facing = engine::LookRotation(target->Position() - object.Position());
        object.SetRotation(smooth ? engine::Slerp(object.Rotation(), facing, engine::Time::Delta() * damping)
                                  : facing);
    }
};

}  // namespace SoccerStrike
