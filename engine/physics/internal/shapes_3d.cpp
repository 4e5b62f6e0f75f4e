/*
 * Turns solid figures into Bullet shapes and tests them without a collision world. Cast3D moves
 * the ray into the figure's own space, where PassageThrough clips it against the surrounding box.
 * That already answers for a box; spheres are solved directly, and other forms go to Bullet with a
 * shortened ray. Rays need a direction of unit length, since distances are measured along it.
 */
#include "engine/physics/internal/shapes_3d.h"

#include <limits>

#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <btBulletCollisionCommon.h>

#include "engine/physics/internal/bullet_types.h"

namespace engine::simulation {
namespace {

/// Bullet is quick while only the margins of two shapes overlap, but a margin rounds the edges.
constexpr float kWidestMargin = 0.04f;
// An inner radius of 0.1 gives a margin of 0.015, while one of 1 is held to the widest, 0.04.
constexpr float kMarginShare = 0.15f;

std::unique_ptr<btConvexShape> MakeHull(const Geometry& geometry) {
    // A hull's margin lies outside its points, so these are drawn in by as much.
    const float margin = std::min(kWidestMargin, geometry.InnerRadius() * kMarginShare);
    const Vec3 scale = (geometry.halfSize - margin) * geometry.mirror;
    auto hull = std::make_unique<btConvexHullShape>();
    // The bounds are worked out once at the end, after the margin is set, because they include it.
    for (const Vec3& corner : geometry.corners) hull->addPoint(ToBullet(corner * scale), false);
    hull->setMargin(margin);
    hull->recalcLocalAabb();
    return hull;
}

/// The stretch of a ray that lies within a box around the origin.
struct Passage {
    float entry = -std::numeric_limits<float>::infinity();
    float exit = std::numeric_limits<float>::infinity();
    Vec3 entryNormal;
};

// Each axis bounds the ray between two planes; the latest entry and the earliest exit remain. With
// a half size of 1, a ray from x = -3 along +x enters at 2 and leaves at 4. A ray that starts
// inside gets a negative entry.
std::optional<Passage> PassageThrough(Vec3 halfSize, const Ray& ray) {
    Passage passage;
    for (int axis = 0; axis < 3; ++axis) {
        // A ray parallel to these planes never crosses them, and dividing by its zero would be
        // meaningless.
        if (ray.direction[axis] == 0) {
            if (std::abs(ray.origin[axis]) > halfSize[axis]) return {};
            continue;
        }
        const float nearSide = ray.direction[axis] > 0 ? -1 : 1;
        const float entry = (nearSide * halfSize[axis] - ray.origin[axis]) / ray.direction[axis];
        passage.exit =
            std::min(passage.exit, (-nearSide * halfSize[axis] - ray.origin[axis]) / ray.direction[axis]);
        // Only the axis that is entered last decides the face that is hit, and with it the normal.
        if (entry <= passage.entry) continue;
        passage.entry = entry;
        passage.entryNormal = Vec3{0};
        passage.entryNormal[axis] = nearSide;
    }
    // Either the ray leaves one pair of planes before it enters another, or the box lies behind
    // it.
    if (passage.entry > passage.exit || passage.exit < 0) return {};
    return passage;
}

// Half the chord is taken off the point closest to the middle. With a radius of 5, a miss of 3 and
// the closest point at 10, half the chord is 4 and the hit is at 6.
std::optional<Strike> CastAtSphere(float radius, const Ray& ray) {
    const float closest = -glm::dot(ray.origin, ray.direction);
    const float miss = glm::length(ray.At(closest));
    if (miss > radius) return {};
    const float distance = closest - std::sqrt(radius * radius - miss * miss);
    return Strike{.normal = ray.At(distance) / radius, .distance = distance};
}

std::optional<Strike> CastAtConvex(const Geometry& geometry, const Ray& ray, const Passage& passage) {
    // Bullet's cast is only as exact as its ray is short.
    const float start = std::max(0.0f, passage.entry - geometry.InnerRadius());
    const btTransform from = ToBullet(Pose{ray.At(start)});
    const btTransform to = ToBullet(Pose{ray.At(passage.exit)});
    const std::unique_ptr<btConvexShape> shape = MakeShape3D(geometry);
    btCollisionObject object;
    btCollisionWorld::ClosestRayResultCallback hit(from.getOrigin(), to.getOrigin());
    btCollisionWorld::rayTestSingle(from, to, &object, shape.get(), btTransform::getIdentity(), hit);
    if (!hit.hasHit()) return {};
    // The fraction is of the shortened ray, so it is mapped back to a distance along the whole
    // one: halfway between 99 and 103 is 101.
    return Strike{.normal = FromBullet(hit.m_hitNormalWorld),
                  .distance = Lerp(start, passage.exit, hit.m_closestHitFraction)};
}

/// The normal and the distance, for a ray in the geometry's own space.
std::optional<Strike> CastLocally(const Geometry& geometry, const Ray& ray) {
    const std::optional<Passage> passage = PassageThrough(geometry.halfSize, ray);
    if (!passage) return {};
    switch (geometry.form) {
        case Form::Box: return Strike{.normal = passage->entryNormal, .distance = passage->entry};
        case Form::Sphere: return CastAtSphere(geometry.halfSize.x, ray);
        default: return CastAtConvex(geometry, ray, *passage);
    }
}

}  // namespace

std::unique_ptr<btConvexShape> MakeShape3D(const Geometry& geometry) {
    const Vec3 half = geometry.halfSize;
    switch (geometry.form) {
        case Form::Sphere: return std::make_unique<btSphereShape>(half.x);
        // Bullet's height leaves out the round ends: half sizes of 0.25 across and 1 along give
        // 1.5.
        case Form::Capsule: return std::make_unique<btCapsuleShape>(half.x, 2 * (half.y - half.x));
        case Form::Hull: return MakeHull(geometry);
        default: return std::make_unique<btBoxShape>(ToBullet(half));
    }
}

bool Overlap3D(const Figure& a, const Figure& b) {
    const std::unique_ptr<btConvexShape> shapeA = MakeShape3D(a.geometry);
    const std::unique_ptr<btConvexShape> shapeB = MakeShape3D(b.geometry);
    btVoronoiSimplexSolver simplex;
    btGjkEpaPenetrationDepthSolver depth;
    btGjkPairDetector::ClosestPointInput input;
    input.m_transformA = ToBullet(a.pose);
    input.m_transformB = ToBullet(b.pose);
    btPointCollector closest;
    // For shapes that overlap, the depth solver provides a distance below zero. Mere touching, at
    // zero, counts as overlap too.
    btGjkPairDetector(shapeA.get(), shapeB.get(), &simplex, &depth).getClosestPoints(input, closest, nullptr);
    // Only shapes that lie deep within each other have no closest points.
    return !closest.m_hasResult || closest.m_distance <= 0;
}

std::optional<Strike> Cast3D(const Figure& figure, const Ray& ray) {
    const Ray local{figure.pose.ToLocal(ray.origin), glm::conjugate(figure.pose.rotation) * ray.direction};
    const std::optional<Strike> strike = CastLocally(figure.geometry, local);
    // A negative distance means that the surface was crossed behind the origin, as when the ray
    // starts inside.
    if (!strike || strike->distance < 0) return {};
    // The pose does not scale, so the local distance holds in the world as well; only the normal
    // has to be turned back.
    return Strike{ray.At(strike->distance), figure.pose.rotation * strike->normal, strike->distance};
}

}  // namespace engine::simulation
