#include <algorithm>
#include <cmath>

#include <btBulletDynamicsCommon.h>

#include "engine/physics/internal/bullet_types.h"
#include "engine/physics/internal/manifold_repair.h"
#include "engine/physics/internal/part.h"
#include "engine/physics/internal/shapes_3d.h"

namespace engine::simulation {
namespace {

/// Bullet's own pools would take several megabytes. Beyond these it uses the heap.
constexpr int kPooledContacts = 256;
/// A body rests once it has been slower than both of these for a while.
constexpr float kRestingSpeed = 0.06f;
constexpr float kRestingSpin = 0.15f;
constexpr float kSecondsUntilRest = 0.5f;
/// Solids that are closer than this touch, so that a contact at rest does not flicker.
constexpr float kTouchingGap = 0.005f;
/// The solver's iterations in a step, summed over all touching pairs.
constexpr int kPairIterations = 1000;
constexpr int kFewestIterations = 10;
constexpr int kMostIterations = 100;

/// The parts of one of Bullet's objects, in the order of its shapes.
using PartList = std::vector<const Part*>;

const Part& PartOf(const btCollisionObject* object, int shapeIndex) {
    const PartList& parts = *static_cast<const PartList*>(object->getUserPointer());
    return *parts[parts.size() == 1 ? 0 : shapeIndex];
}

/// The parts that a manifold with at least one point lies between.
std::pair<const Part&, const Part&> PartsOf(const btPersistentManifold& manifold) {
    const btManifoldPoint& point = manifold.getContactPoint(0);
    return {PartOf(manifold.getBody0(), point.m_index0), PartOf(manifold.getBody1(), point.m_index1)};
}

class Obstacle3D final : public Obstacle {
public:
    Obstacle3D(btDynamicsWorld& world, const Part& part)
        : world_(world), parts_{&part}, shape_(MakeShape3D(part.fitting->figure.geometry)) {
        object_.setCollisionShape(shape_.get());
        object_.setUserPointer(&parts_);
        object_.setWorldTransform(ToBullet(part.fitting->figure.pose));
        object_.setActivationState(ISLAND_SLEEPING);
        world_.addCollisionObject(&object_, btBroadphaseProxy::StaticFilter,
                                  ~btBroadphaseProxy::StaticFilter);
    }
    ~Obstacle3D() override { world_.removeCollisionObject(&object_); }

    void Place(const Pose& pose) override {
        object_.setWorldTransform(ToBullet(pose));
        world_.updateSingleAabb(&object_);
    }

private:
    btDynamicsWorld& world_;
    PartList parts_;
    std::unique_ptr<btConvexShape> shape_;
    btCollisionObject object_;
};

class Rigid3D final : public Rigid {
public:
    Rigid3D(btDynamicsWorld& world, PartList solids, const BodyTraits& traits, const MassSpread& mass,
            const Pose& pose)
        : world_(world),
          parts_(std::move(solids)),
          toCenter_(ToBullet(Pose{mass.center})),
          body_(traits.mass, nullptr, &BuildShape(), ToBullet(mass.inertia * traits.mass)) {
        body_.setUserPointer(&parts_);
        // This also turns off gyroscopic forces, which would turn a body about its frozen axes.
        body_.setFlags(BT_DISABLE_WORLD_GRAVITY);
        body_.setLinearFactor(ToBullet(traits.freeToMove));
        body_.setAngularFactor(ToBullet(traits.freeToTurn));
        body_.setDamping(1 - std::exp(-traits.drag), 1 - std::exp(-traits.angularDrag));
        body_.setSleepingThresholds(kRestingSpeed, kRestingSpin);
        Place(pose);
        world_.addRigidBody(&body_, btBroadphaseProxy::DefaultFilter,
                            parts_.empty() ? 0 : btBroadphaseProxy::AllFilter);
    }
    ~Rigid3D() override { world_.removeRigidBody(&body_); }

    void Place(const Pose& pose) override {
        body_.setCenterOfMassTransform(ToBullet(pose) * toCenter_);
        body_.activate();
    }

    void SetMotion(Vec3 velocity, Vec3 spin) override {
        // Waking a body that is awake would restart its wait for rest.
        if (!body_.isActive() || velocity != FromBullet(body_.getLinearVelocity())) body_.activate();
        body_.setLinearVelocity(ToBullet(velocity));
        body_.setAngularVelocity(ToBullet(spin));
    }

    void Push(Vec3 force, Vec3 torque) override {
        body_.applyCentralForce(ToBullet(force));
        body_.applyTorque(ToBullet(torque));
    }

    RigidState State() const override {
        return {.pose = FromBullet(body_.getCenterOfMassTransform() * toCenter_.inverse()),
                .velocity = FromBullet(body_.getLinearVelocity()),
                .spin = FromBullet(body_.getAngularVelocity()),
                .resting = !body_.isActive()};
    }

private:
    btCollisionShape& BuildShape() {
        for (const Part* part : parts_) {
            const Figure& figure = part->fitting->figure;
            shapes_.push_back(MakeShape3D(figure.geometry));
            compound_.addChildShape(toCenter_.inverseTimes(ToBullet(figure.pose)), shapes_.back().get());
        }
        // Most bodies are one shape around their centre of mass, and collide faster without a compound.
        const bool isPlain =
            shapes_.size() == 1 && compound_.getChildTransform(0) == btTransform::getIdentity();
        if (isPlain) return *shapes_.front();
        return compound_;
    }

    btDynamicsWorld& world_;
    PartList parts_;
    btTransform toCenter_;
    std::vector<std::unique_ptr<btConvexShape>> shapes_;
    btCompoundShape compound_{false};
    btRigidBody body_;
};

/// Bullet's world, with layers, friction and bounce for each part instead of for each body.
class PartWorld final : public btDiscreteDynamicsWorld {
public:
    PartWorld(btDispatcher& dispatcher, btBroadphaseInterface& broadphase,
              btCollisionConfiguration& configuration, const Rules& rules)
        : btDiscreteDynamicsWorld(&dispatcher, &broadphase, nullptr, &configuration), rules_(rules) {}

    std::span<btPersistentManifold*> Manifolds() {
        return {m_dispatcher1->getInternalManifoldPointer(),
                static_cast<size_t>(m_dispatcher1->getNumManifolds())};
    }

private:
    void performDiscreteCollisionDetection() override {
        btDiscreteDynamicsWorld::performDiscreteCollisionDetection();
        int touchingPairs = 0;
        for (btPersistentManifold* manifold : Manifolds()) {
            if (manifold->getNumContacts() == 0) continue;
            const auto [a, b] = PartsOf(*manifold);
            if (!rules_.LetMeet(a.fitting->layer, b.fitting->layer)) {
                manifold->clearManifold();
                continue;
            }
            CompleteFooting(*manifold);
            for (int i = 0; i < manifold->getNumContacts(); ++i) {
                btManifoldPoint& point = manifold->getContactPoint(i);
                point.m_combinedFriction = FrictionBetween(a.GetCollider(), b.GetCollider());
                point.m_combinedRestitution = BounceBetween(a.GetCollider(), b.GetCollider());
            }
            CloseGapsOfBounces(*manifold, getDispatchInfo().m_timeStep);
            ++touchingPairs;
        }
        // A slim thing on a narrow base needs many iterations to keep its balance. A pile cannot afford them.
        const float effort = rules_.solverEffort;
        getSolverInfo().m_numIterations = std::max(
            1, static_cast<int>(std::lround(effort * std::clamp(kPairIterations / std::max(1, touchingPairs),
                                                                kFewestIterations, kMostIterations))));
    }

    const Rules& rules_;
};

/// The deepest point at which a manifold's shapes touch or push each other, or null.
const btManifoldPoint* TouchingPoint(const btPersistentManifold& manifold) {
    const btManifoldPoint* deepest = nullptr;
    for (int i = 0; i < manifold.getNumContacts(); ++i) {
        const btManifoldPoint& point = manifold.getContactPoint(i);
        if (point.getDistance() > kTouchingGap && point.getAppliedImpulse() <= 0) continue;
        if (!deepest || point.getDistance() < deepest->getDistance()) deepest = &point;
    }
    return deepest;
}

btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo pools;
    pools.m_defaultMaxPersistentManifoldPoolSize = kPooledContacts;
    pools.m_defaultMaxCollisionAlgorithmPoolSize = kPooledContacts;
    return pools;
}

/// The solver of the 3D world, on Bullet.
class Solver3D final : public Solver {
public:
    explicit Solver3D(const Rules& rules) : world_(dispatcher_, broadphase_, configuration_, rules) {
        gDeactivationTime = kSecondsUntilRest;
        world_.setForceUpdateAllAabbs(false);
        btContactSolverInfo& solving = world_.getSolverInfo();
        solving.m_restitutionVelocityThreshold = kLeastBounceSpeed;
        solving.m_solverMode |= SOLVER_USE_2_FRICTION_DIRECTIONS;
        // Each step starts from this much of the last one's solution. With less, or all, a pile creeps.
        solving.m_warmstartingFactor = 0.95f;
        // Overlapping solids are moved apart without being given speed, so a pile does not burst.
        solving.m_splitImpulsePenetrationThreshold = 0;
    }

    std::unique_ptr<Obstacle> MakeObstacle(const Part& part) override {
        return std::make_unique<Obstacle3D>(world_, part);
    }

    std::unique_ptr<Rigid> MakeRigid(PartList solids, const BodyTraits& traits, const MassSpread& mass,
                                     const Pose& pose) override {
        return std::make_unique<Rigid3D>(world_, std::move(solids), traits, mass, pose);
    }

    void Step(float seconds, std::vector<Touch>& touches) override {
        world_.stepSimulation(seconds, 0);
        for (const btPersistentManifold* manifold : world_.Manifolds()) {
            const btManifoldPoint* point = TouchingPoint(*manifold);
            if (!point) continue;
            const auto [a, b] = PartsOf(*manifold);
            touches.push_back(
                {&a, &b, FromBullet(point->getPositionWorldOnB()), FromBullet(point->m_normalWorldOnB)});
        }
    }

    bool Overlap(const Figure& a, const Figure& b) const override { return Overlap3D(a, b); }

private:
    btDefaultCollisionConfiguration configuration_{SmallPools()};
    btCollisionDispatcher dispatcher_{&configuration_};
    btDbvtBroadphase broadphase_;
    PartWorld world_;
};

}  // namespace

std::unique_ptr<Solver> MakeSolver3D(const Rules& rules) {
    return std::make_unique<Solver3D>(rules);
}

}  // namespace engine::simulation
