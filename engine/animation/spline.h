#pragma once

#include <vector>

#include "engine/core/math.h"

namespace engine {

/// A smooth path through some points, measured by the distance along it.
class Spline {
public:
    /// An open path stops at its ends; a closed one comes round again.
    enum class Ends { Open, Closed };

    Spline() = default;
    explicit Spline(std::vector<Vec3> points, Ends ends = Ends::Open);

    bool IsClosed() const { return ends_ == Ends::Closed; }
    float Length() const { return distances_.empty() ? 0 : distances_.back(); }
    Vec3 PointAt(float distance) const;
    /// At length 1.
    Vec3 DirectionAt(float distance) const;

private:
    struct Arc {
        Vec3 start, slope, bend, twist;

        Vec3 Point(float t) const { return start + (slope + (bend + twist * t) * t) * t; }
        Vec3 Direction(float t) const { return Normalized(slope + (2.0f * bend + 3.0f * twist * t) * t); }
    };
    struct Place {
        const Arc& arc;
        float t;
    };

    Place Locate(float distance) const;

    Ends ends_ = Ends::Open;
    std::vector<Arc> arcs_;
    /// From the start to evenly spaced steps of each arc.
    std::vector<float> distances_;
};

}  // namespace engine
