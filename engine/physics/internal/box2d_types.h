/*
 * Converts vectors to and from Box2D, dropping z one way and setting it to 0 the other, and builds
 * its shapes from flat figures.
 */
#pragma once

#include <box2d/box2d.h>

#include "engine/physics/internal/geometry.h"

namespace engine::simulation {

inline b2Vec2 ToBox2D(Vec2 vector) {
    return {vector.x, vector.y};
}

inline Vec3 FromBox2D(b2Vec2 vector) {
    return {vector.x, vector.y, 0};
}

/// A flat figure as a shape that has the figure's pose built in.
class Shape2D {
public:
    // Every form but a circle becomes a rectangle, so the figure must be flat.
    explicit Shape2D(const Figure& figure) : isCircle_(figure.geometry.form == Form::Circle) {
        const Vec3 half = figure.geometry.halfSize;
        if (isCircle_) {
            circle_.m_p = ToBox2D(figure.pose.position);
            circle_.m_radius = half.x;
        } else {
            rectangle_.SetAsBox(half.x, half.y, ToBox2D(figure.pose.position),
                                PlanarAngle(figure.pose.rotation));
        }
    }

    // Points into this object, which must outlive the use of the shape.
    const b2Shape* Get() const { return isCircle_ ? static_cast<const b2Shape*>(&circle_) : &rectangle_; }

private:
    bool isCircle_;
    b2CircleShape circle_;
    b2PolygonShape rectangle_;
};

}  // namespace engine::simulation
