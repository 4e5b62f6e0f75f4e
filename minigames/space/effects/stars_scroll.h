#pragma once

#include "engine/core/object.h"
#include "engine/core/time.h"

namespace SpaceShooter {

/// Slides a repeating layer of the sky past, over and over.
class StarsScroll : public engine::Component {
public:
    float startY = 0;
    float finalY = 0;
    /// Units a second.
    float speed = 1;

private:
    void OnFrame() override {
        engine::Vec3 position = GetObject().LocalPosition();
        position.y = engine::MoveTowards(position.y, finalY, speed * engine::Time::Delta());
        if (position.y == finalY) position.y = startY;
        GetObject().SetLocalPosition(position);
    }
};

}  // namespace SpaceShooter
