#pragma once

#include "engine/core/object.h"

namespace ColorsRoad {

/// Trails the runner, level with the horizon, and smooths its turns and jumps.
class CameraMount : public engine::Component {
public:
    engine::Ref<engine::Object> runner;
    /// How fast it closes in, per second.
    float followRate = 14;
    float turnRate = 6;

private:
    void OnLateFrame() override;
};

/// Slides the camera on its mount, part of the way after the player's steering.
class CameraRig : public engine::Component {
public:
    engine::Ref<engine::Object> player;
    float followShare = 0.3f;
    float followRate = 8;

private:
    void OnFrame() override;
};

}  // namespace ColorsRoad
