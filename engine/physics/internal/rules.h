#pragma once

#include <array>
#include <bitset>

#include "engine/physics/collider.h"

namespace engine::simulation {

/// What a scene may set for both worlds.
struct Rules {
    static constexpr size_t kLayerCount = 32;

    Vec3 gravity{0, -9.81f, 0};
    /// For each layer, the layers that it passes through.
    std::array<std::bitset<kLayerCount>, kLayerCount> ignored;
    /// The share of its usual iterations that the 3D solver spends on contacts.
    float solverEffort = 1;

    bool LetMeet(int layer, int otherLayer) const { return !ignored.at(layer).test(otherLayer); }
    bool operator==(const Rules&) const = default;
};

/// Slower impacts do not bounce, so that bouncy things come to rest.
inline constexpr float kLeastBounceSpeed = 0.5f;

inline float FrictionBetween(const Collider& a, const Collider& b) {
    return (a.friction + b.friction) / 2;
}

inline float BounceBetween(const Collider& a, const Collider& b) {
    return std::max(a.bounce, b.bounce);
}

}  // namespace engine::simulation
