/*
 * Answers ray, swept-circle and overlap queries against the simulation's colliders. VisitParts
 * filters parts by layer and trigger and hands the rest to a callback; Nearest builds on it to
 * keep the closest strike. The casts and Pick differ in the dimension they search and the test
 * they give Nearest, while Overlap2D collects straight from VisitParts.
 */
#include <limits>

#include "engine/physics/internal/shapes_2d.h"
#include "engine/physics/internal/shapes_3d.h"
#include "engine/physics/internal/simulation.h"
#include "engine/physics/physics.h"

namespace engine {
namespace {

using simulation::Dimensions;
using simulation::Part;
using simulation::Simulation;
using simulation::Strike;

constexpr float kUnlimited = std::numeric_limits<float>::infinity();

void VisitParts(Dimensions dimensions, LayerMask layers, Triggers triggers,
                FunctionRef<void(const Part&)> visit) {
    for (auto& [id, part] : Simulation::Get().In(dimensions).Parts()) {
        const Collider& collider = part.GetCollider();
        if (!(layers & LayerBit(collider.GetObject().Layer()))) continue;
        if (collider.isTrigger && triggers == Triggers::Ignore) continue;
        // Measure runs before the visitor reads the part's figure or bounds, and after the
        // filters, so that skipped parts are not measured.
        part.Measure();
        visit(part);
    }
}

// The limit is inclusive, and at equal distances the part visited first stays: of strikes at 5, 3
// and 3, the second is returned.
std::optional<RayHit> Nearest(Dimensions dimensions, float maxDistance, LayerMask layers, Triggers triggers,
                              FunctionRef<std::optional<Strike>(const Part&)> cast) {
    std::optional<RayHit> nearest;
    VisitParts(dimensions, layers, triggers, [&](const Part& part) {
        const std::optional<Strike> strike = cast(part);
        if (!strike || strike->distance > maxDistance) return;
        if (nearest && nearest->distance <= strike->distance) return;
        Collider& collider = part.GetCollider();
        nearest = RayHit{collider, collider.GetObject(), strike->point, strike->normal, strike->distance};
    });
    return nearest;
}

/// Where a ray in space goes through a flat collider, which lies at its own z.
std::optional<Strike> Pierce(const Part& part, const Ray& ray) {
    // A ray that keeps one z never crosses the collider's plane, and would divide by zero below.
    if (ray.direction.z == 0) return {};
    // Counts in lengths of ray.direction: from z 1 with direction.z 0.5, a collider at z 5 is 8
    // away.
    const float distance = (part.GetFigure().pose.position.z - ray.origin.z) / ray.direction.z;
    if (distance < 0 || !simulation::Holds2D(part.GetFigure(), ray.At(distance))) return {};
    return Strike{ray.At(distance), ray.direction.z > 0 ? -kForward : kForward, distance};
}

}  // namespace

std::optional<RayHit> Physics::Cast(const Ray& ray, float maxDistance, LayerMask layers, Triggers triggers) {
    // With a unit direction, maxDistance counts in world units.
    const Ray unit{ray.origin, Normalized(ray.direction)};
    if (unit.direction == Vec3{0}) return {};
    return Nearest(Dimensions::Three, maxDistance, layers, triggers,
                   [&](const Part& part) { return simulation::Cast3D(part.GetFigure(), unit); });
}

std::optional<RayHit> Physics::Cast2D(Vec2 origin, Vec2 direction, float maxDistance, float radius,
                                      LayerMask layers, Triggers triggers) {
    const Vec2 unit = Normalized(direction);
    if (unit == Vec2{0}) return {};
    return Nearest(Dimensions::Two, maxDistance, layers, triggers, [&](const Part& part) {
        return simulation::Cast2D(part.GetFigure(), origin, unit, radius);
    });
}

Refs<Collider> Physics::Overlap2D(Vec2 center, float radius, LayerMask layers) {
    const simulation::Figure circle{{simulation::Form::Circle, {radius, radius, 0}}, {{center, 0}}};
    const simulation::Bounds bounds = circle.GetBounds();
    Refs<Collider> found;
    VisitParts(Dimensions::Two, layers, Triggers::Include, [&](const Part& part) {
        if (!bounds.Meets(part.GetBounds())) return;
        // Without a positive radius there is no circle to overlap with, so the question becomes
        // whether the collider holds the center point.
        if (radius > 0 ? simulation::Overlap2D(part.GetFigure(), circle)
                       : simulation::Holds2D(part.GetFigure(), center)) {
            found.push_back(part.GetCollider());
        }
    });
    return found;
}

std::optional<RayHit> Physics::Pick(const Ray& ray, LayerMask layers) {
    const std::optional<RayHit> solid = Cast(ray, kUnlimited, layers);
    // The solid hit's distance limits the flat search. That limit is inclusive, so a flat hit that
    // comes back wins, even at a tie.
    const std::optional<RayHit> flat =
        Nearest(Dimensions::Two, solid ? solid->distance : kUnlimited, layers, Triggers::Include,
                [&](const Part& part) { return Pierce(part, ray); });
    return flat ? flat : solid;
}

}  // namespace engine
