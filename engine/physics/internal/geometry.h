#pragma once

#include <span>

#include "engine/physics/internal/pose.h"

namespace engine::simulation {

/// Nothing is thinner, whatever its scale: the solvers cannot work with less.
inline constexpr float kLeastHalfSize = 1e-3f;

/// A box along the world's axes.
struct Bounds {
    Vec3 min;
    Vec3 max;

    bool Meets(const Bounds& other) const {
        return min.x <= other.max.x && other.min.x <= max.x && min.y <= other.max.y && other.min.y <= max.y &&
               min.z <= other.max.z && other.min.z <= max.z;
    }
    Bounds With(const Bounds& other) const { return {glm::min(min, other.min), glm::max(max, other.max)}; }
    Bounds Moved(Vec3 offset) const { return {min + offset, max + offset}; }
    Bounds Grown(float margin) const { return {min - margin, max + margin}; }
};

enum class Form { Rectangle, Circle, Box, Sphere, Capsule, Hull };

/// A collider's shape at its size in the world, around its own middle.
struct Geometry {
    Geometry() = default;
    Geometry(Form shape, Vec3 half) : form(shape), halfSize(glm::max(glm::abs(half), kLeastHalfSize)) {}

    Form form = Form::Box;
    Vec3 halfSize;
    /// From the collider's centre to that middle, before scaling.
    Vec3 offset;
    /// A hull's points, from -1 to 1, and for each axis whether they are mirrored (-1) or not (1).
    std::span<const Vec3> corners;
    Vec3 mirror{1};

    bool IsFlat() const { return form == Form::Rectangle || form == Form::Circle; }
    /// Half of its thickness where it is thinnest.
    float InnerRadius() const;
    bool IsAlike(const Geometry& other) const;
};

/// A shape in its place.
struct Figure {
    Geometry geometry;
    Pose pose;

    /// Those of a flat figure lie at z = 0.
    Bounds GetBounds() const;
};

/// Where a cast meets a figure.
struct Strike {
    Vec3 point;
    Vec3 normal;
    float distance = 0;
};

}  // namespace engine::simulation
