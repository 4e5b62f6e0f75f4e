#pragma once

#include "engine/core/object.h"
#include "engine/device/screen.h"

namespace BubbleShooter {

/// Stretches its object sideways by as much as the screen is wider than 9:16.
class MultiResolution : public engine::Component {
public:
    void setScale() {
        constexpr float kBaseAspect = 720.0f / 1280;
        const engine::Vec2 screen = engine::Screen::Size();
        const float stretch = screen.x / (kBaseAspect * screen.y);
        GetObject().SetLocalScale(GetObject().LocalScale() * engine::Vec3{stretch, 1, 1});
    }

private:
    void OnStart() override { setScale(); }
};

}  // namespace BubbleShooter
