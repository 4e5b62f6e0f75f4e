/*
 * Answers overlap, point and cast queries on flat figures with temporary Box2D shapes. Cast2D
 * first rules out figures that lie out of reach, then casts a point or a circle just far enough to
 * pass the figure.
 */
#include "engine/physics/internal/shapes_2d.h"

#include <box2d/b2_distance.h>

#include "engine/physics/internal/box2d_types.h"

namespace engine::simulation {
namespace {

// Each Shape2D is built from a whole figure, pose included, so nothing is left for a transform to
// do.
b2Transform Unmoved() {
    return {b2Vec2_zero, b2Rot(0)};
}

std::optional<Strike> CastPoint(const Shape2D& shape, Vec2 origin, Vec2 way) {
    b2RayCastOutput hit;
    if (!shape.Get()->RayCast(&hit, {ToBox2D(origin), ToBox2D(origin + way), 1}, Unmoved(), 0)) return {};
    return Strike{{origin + way * hit.fraction, 0}, FromBox2D(hit.normal), glm::length(way) * hit.fraction};
}

std::optional<Strike> CastCircle(const Shape2D& shape, Vec2 origin, Vec2 way, float radius) {
    const b2Vec2 center = ToBox2D(origin);
    b2ShapeCastInput cast;
    cast.proxyA.Set(shape.Get(), 0);
    cast.proxyB.Set(&center, 1, radius);
    cast.transformA = cast.transformB = Unmoved();
    cast.translationB = ToBox2D(way);
    b2ShapeCastOutput hit;
    // A fraction of 0 means that the circle touches the figure at its start, which is no strike.
    if (!b2ShapeCast(&hit, &cast) || hit.lambda <= 0) return {};
    return Strike{FromBox2D(hit.point), FromBox2D(hit.normal), glm::length(way) * hit.lambda};
}

}  // namespace

bool Overlap2D(const Figure& a, const Figure& b) {
    return b2TestOverlap(Shape2D(a).Get(), 0, Shape2D(b).Get(), 0, Unmoved(), Unmoved());
}

bool Holds2D(const Figure& figure, Vec2 point) {
    return Shape2D(figure).Get()->TestPoint(Unmoved(), ToBox2D(point));
}

std::optional<Strike> Cast2D(const Figure& figure, Vec2 origin, Vec2 direction, float radius) {
    const Vec2 toMiddle = Vec2(figure.pose.position) - origin;
    const float reach = glm::length(figure.geometry.halfSize) + radius;
    const float along = glm::dot(toMiddle, direction);
    // The figure is treated as a circle of radius `reach`. This needs a `direction` of unit
    // length, and leaves only casts with a `way` longer than zero.
    if (along <= -reach || glm::length(toMiddle - direction * along) > reach) return {};

    // With the middle 10 ahead and a reach of 2, the cast is 12 long.
    const Vec2 way = direction * (along + reach);
    return radius > 0 ? CastCircle(Shape2D(figure), origin, way, radius)
                      : CastPoint(Shape2D(figure), origin, way);
}

}  // namespace engine::simulation
