/*
 * Works on contact manifolds between Bullet's collision step and its solver. CompleteFooting takes
 * the one contact that was found as a plane on the box, lets FindFootholds gather the hull corners
 * near that plane, and adds up to four of the outermost ones. CloseGapsOfBounces decides for each
 * bouncy point that still has a gap whether it is to bounce at once or not at all.
 */
#include "engine/physics/internal/manifold_repair.h"

#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <btBulletDynamicsCommon.h>

#include "engine/physics/internal/rules.h"

namespace engine::simulation {
namespace {

/// The convex shape of an object that has this index, in its place in the world.
struct PlacedShape {
    // For a compound, the index picks the child, and its transform is applied on top of the
    // owner's. For a plain shape the index is only carried along.
    PlacedShape(const btCollisionObject* owner, int shapeIndex)
        : object(owner),
          index(shapeIndex),
          shape(owner->getCollisionShape()),
          place(owner->getWorldTransform()) {
        if (!shape->isCompound()) return;
        const auto* compound = static_cast<const btCompoundShape*>(shape);
        shape = compound->getChildShape(index);
        place *= compound->getChildTransform(index);
    }

    bool Is(int type) const { return shape->getShapeType() == type; }
    // The wrapper keeps a reference to `place`, so this object must outlive it.
    btCollisionObjectWrapper Wrapped() const { return {nullptr, shape, object, place, -1, index}; }

    const btCollisionObject* object;
    int index;
    const btCollisionShape* shape;
    btTransform place;
};

/// A point on a box, and how far above it a corner of a hull is.
struct Foothold {
    btVector3 point;
    float gap;
};

/// `up` is the box's normal at `ground`.
std::vector<Foothold> FindFootholds(const PlacedShape& hull, const PlacedShape& box, const btVector3& ground,
                                    const btVector3& up, float widestGap) {
    // The casts are unchecked: the caller must have made sure that one shape is a hull and the
    // other a box.
    const auto& corners = static_cast<const btConvexHullShape&>(*hull.shape);
    const btVector3 reach = static_cast<const btBoxShape&>(*box.shape).getHalfExtentsWithMargin();
    std::vector<Foothold> footholds;
    for (int i = 0; i < corners.getNumPoints(); ++i) {
        const btVector3 corner = hull.place(corners.getScaledPoint(i));
        const float height = up.dot(corner - ground);
        // A hull's surface lies its margin outside its corners. A corner 0.05 above the plane with
        // a margin of 0.04 leaves a gap of 0.01.
        const float gap = height - corners.getMargin();
        if (gap > widestGap) continue;
        const btVector3 point = corner - up * height;
        // In the box's own space, the largest component tells how far the point lies past a face.
        // With a half size of 1, a point at 1.01 is 0.01 beyond, which still counts if the widest
        // gap is 0.02.
        const btVector3 beyond = box.place.invXform(point).absolute() - reach;
        if (beyond[beyond.maxAxis()] < widestGap) footholds.push_back({point, gap});
    }
    return footholds;
}

// Whatever is not a rigid body counts as still.
btVector3 VelocityAt(const btCollisionObject* object, const btVector3& point) {
    const btRigidBody* body = btRigidBody::upcast(object);
    return body ? body->getVelocityInLocalPoint(point - body->getCenterOfMassPosition()) : btVector3{0, 0, 0};
}

}  // namespace

void CompleteFooting(btPersistentManifold& manifold) {
    if (manifold.getNumContacts() == MANIFOLD_CACHE_SIZE) return;
    // A copy, because adding points below may overwrite the manifold's own entries.
    const btManifoldPoint found = manifold.getContactPoint(0);
    PlacedShape hull(manifold.getBody0(), found.m_index0);
    PlacedShape box(manifold.getBody1(), found.m_index1);
    const bool swapped = hull.Is(BOX_SHAPE_PROXYTYPE);
    if (swapped) std::swap(hull, box);
    if (!hull.Is(CONVEX_HULL_SHAPE_PROXYTYPE) || !box.Is(BOX_SHAPE_PROXYTYPE)) return;

    // Bullet's normal points from the second body to the first. If the box is the first, it has to
    // be turned round to point out of the box.
    const btVector3 up = swapped ? -found.m_normalWorldOnB : found.m_normalWorldOnB;
    const btVector3 ground = swapped ? found.m_positionWorldOnA : found.m_positionWorldOnB;
    const std::vector<Foothold> footholds =
        FindFootholds(hull, box, ground, up, manifold.getContactBreakingThreshold());
    // One or two corners mean that the hull rests on a tip or an edge, which must stay free to tip
    // over.
    if (footholds.size() < 3) return;

    const btCollisionObjectWrapper first = (swapped ? box : hull).Wrapped();
    const btCollisionObjectWrapper second = (swapped ? hull : box).Wrapped();
    btManifoldResult result(&first, &second);
    result.setPersistentManifold(&manifold);
    result.setShapeIdentifiersA(-1, found.m_index0);
    result.setShapeIdentifiersB(-1, found.m_index1);
    btVector3 across;
    btVector3 along;
    btPlaneSpace1(up, across, along);
    // One corner may win in several directions, so fewer than four different points can result.
    for (const btVector3& outwards : {across, -across, along, -along}) {
        const Foothold outermost = std::ranges::max(
            footholds, {}, [&outwards](const Foothold& foothold) { return outwards.dot(foothold.point); });
        // Bullet expects the point on the second body. If that is the hull, the point is raised
        // from the box by the gap.
        const btVector3 onSecond = swapped ? outermost.point + up * outermost.gap : outermost.point;
        result.addContactPoint(found.m_normalWorldOnB, onSecond, outermost.gap);
    }
}

void CloseGapsOfBounces(btPersistentManifold& manifold, float stepSeconds) {
    for (int i = 0; i < manifold.getNumContacts(); ++i) {
        btManifoldPoint& point = manifold.getContactPoint(i);
        if (point.m_combinedRestitution <= 0 || point.getDistance() <= 0) continue;
        const btVector3 relative = VelocityAt(manifold.getBody1(), point.m_positionWorldOnB) -
                                   VelocityAt(manifold.getBody0(), point.m_positionWorldOnA);
        // Positive while the bodies approach each other, since the normal points towards body 0.
        const float speed = relative.dot(point.m_normalWorldOnB);
        // At a speed of 6 and a step of 1/60 the bodies close 0.1, so a gap of 0.05 is closed now,
        // while one of 0.2 loses its bounce.
        if (speed > kLeastBounceSpeed && speed * stepSeconds > point.getDistance()) {
            point.setDistance(0);
        } else {
            point.m_combinedRestitution = 0;
        }
    }
}

}  // namespace engine::simulation
