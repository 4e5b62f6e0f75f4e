#pragma once

#include "engine/physics/body_2d.h"
#include "engine/physics/collider.h"
#include "engine/render/trail.h"

namespace FruitChopper {

/// Keeps its object under the finger, sharp only during a stroke.
class Blade : public engine::Component {
public:
    engine::Ref<engine::Body2D> rigidBody;
    engine::Ref<engine::Collider> edge;
    engine::Refs<engine::Trail> trails;

private:
    void OnEnable() override { SetSharp(false); }
    void OnFrame() override;

    void SetSharp(bool sharp);

    bool wasFast_ = false;
};

}  // namespace FruitChopper
