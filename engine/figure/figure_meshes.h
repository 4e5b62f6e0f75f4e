#pragma once

#include "engine/render/mesh.h"

namespace engine {

/// The parts of a Figure, each around the joint that moves it. The comments list their material slots.
struct FigureMeshes {
    static constexpr float kUpperArmLength = 0.29f;
    static constexpr float kForearmLength = 0.27f;
    static constexpr float kThighLength = 0.42f;
    static constexpr float kShinLength = 0.40f;

    /// Shorts.
    Mesh pelvis;
    /// Chest badge, back badge, shirt.
    Mesh torso;
    /// Skin, hair, features.
    Mesh head;
    /// Sleeve, arm.
    Mesh upperArm;
    Mesh forearm;
    Mesh hand;
    /// Shorts, leg.
    Mesh thigh;
    Mesh shin;
    Mesh foot;

    static const FigureMeshes& Shared();
};

}  // namespace engine
