/*
 * Implements the solver on a Box2D world without gravity. Obstacles and rigid bodies own their
 * Box2D bodies, and each fixture carries the address of its part, by which contacts find their way
 * back. During a step, Box2D calls PreSolve, which applies the layer rules and the colliders'
 * friction and bounce and reports touches; a pass over the contact list then adds those of resting
 * bodies. The solver must outlive the bodies it makes, since they are destroyed through its world.
 */
#include "engine/physics/internal/box2d_types.h"
#include "engine/physics/internal/part.h"
#include "engine/physics/internal/shapes_2d.h"

namespace engine::simulation {
namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

struct BodyDeleter {
    void operator()(b2Body* body) const { body->GetWorld()->DestroyBody(body); }
};
using OwnedBody = std::unique_ptr<b2Body, BodyDeleter>;

// Only x, y and the angle in the plane are passed on; z and any tilt are dropped.
b2BodyDef DefinitionAt(const Pose& pose) {
    b2BodyDef definition;
    definition.position = ToBox2D(pose.position);
    definition.angle = PlanarAngle(pose.rotation);
    return definition;
}

void AddFixture(b2Body& body, const Part& part, const Figure& figure) {
    const Shape2D shape(figure);
    b2FixtureDef definition;
    // Box2D clones the shape when it creates the fixture, so a local one will do.
    definition.shape = shape.Get();
    definition.restitutionThreshold = kLeastBounceSpeed;
    // The address is kept, not the part, so the part must stay in place for as long as the fixture
    // exists.
    definition.userData.pointer = reinterpret_cast<uintptr_t>(&part);
    body.CreateFixture(&definition);
}

const Part& PartOf(b2Fixture* fixture) {
    return *reinterpret_cast<const Part*>(fixture->GetUserData().pointer);
}

class Obstacle2D final : public Obstacle {
public:
    Obstacle2D(b2World& world, const Part& part) {
        // `fitting` must be set by now. The body takes the pose and the fixture only the geometry,
        // so that Place can move the obstacle by moving its body.
        const b2BodyDef definition = DefinitionAt(part.fitting->figure.pose);
        body_.reset(world.CreateBody(&definition));
        AddFixture(*body_, part, {part.fitting->figure.geometry, {}});
    }

    void Place(const Pose& pose) override {
        body_->SetTransform(ToBox2D(pose.position), PlanarAngle(pose.rotation));
    }

private:
    OwnedBody body_;
};

class Rigid2D final : public Rigid {
public:
    Rigid2D(b2World& world, const std::vector<const Part*>& solids, const BodyTraits& traits,
            const MassSpread& mass, const Pose& pose)
        : placed_(pose) {
        b2BodyDef definition = DefinitionAt(pose);
        definition.type = b2_dynamicBody;
        definition.linearDamping = traits.drag;
        definition.angularDamping = traits.angularDrag;
        definition.fixedRotation = traits.freeToTurn.z == 0;
        definition.bullet = traits.continuous;
        body_.reset(world.CreateBody(&definition));
        // Here the figures are in the body's space, so each fixture keeps its own offset.
        for (const Part* part : solids) AddFixture(*body_, *part, part->fitting->figure);

        // Box2D wants the inertia about the body's origin.
        const b2Vec2 center = ToBox2D(mass.center);
        // The inertia is per unit of mass and about the center, so the squared distance to the
        // origin is added. A mass of 2, an inertia of 0.5 and a center 1 away give 2 * (0.5 + 1) =
        // 3.
        const b2MassData data{traits.mass, center, traits.mass * (mass.inertia.z + center.LengthSquared())};
        body_->SetMassData(&data);
    }

    void Place(const Pose& pose) override {
        placed_ = pose;
        body_->SetTransform(ToBox2D(pose.position), PlanarAngle(pose.rotation));
    }

    void SetMotion(Vec3 velocity, Vec3 spin) override {
        // Waking a body that is awake would restart its wait for sleep.
        if (!body_->IsAwake()) body_->SetAwake(true);
        // These setters also restart that wait when given a value other than zero, so unchanged
        // values are not written.
        if (ToBox2D(velocity) != body_->GetLinearVelocity()) body_->SetLinearVelocity(ToBox2D(velocity));
        if (spin.z != body_->GetAngularVelocity()) body_->SetAngularVelocity(spin.z);
    }

    void Push(Vec3 force, Vec3 torque) override {
        // False keeps a sleeping body asleep, and Box2D then ignores the force.
        body_->ApplyForceToCenter(ToBox2D(force), false);
        body_->ApplyTorque(torque.z, false);
    }

    RigidState State() const override {
        const b2Vec2 position = body_->GetPosition();
        // Only the turn since the last placement is added to the placed rotation, which preserves
        // its tilt. Placed at 0.5 and now at 0.7 radians, the body has turned by 0.2.
        const Quat turn = glm::angleAxis(body_->GetAngle() - PlanarAngle(placed_.rotation), kForward);
        return {.pose = {{position.x, position.y, placed_.position.z}, turn * placed_.rotation},
                .velocity = FromBox2D(body_->GetLinearVelocity()),
                .spin = {0, 0, body_->GetAngularVelocity()},
                .resting = !body_->IsAwake()};
    }

private:
    OwnedBody body_;
    /// Holds the z and the tilt, which Box2D does not know of.
    Pose placed_;
};

/// The solver of the 2D world, on Box2D.
class Solver2D final : public Solver, private b2ContactListener {
public:
    explicit Solver2D(const Rules& rules) : rules_(rules) { world_.SetContactListener(this); }

    std::unique_ptr<Obstacle> MakeObstacle(const Part& part) override {
        return std::make_unique<Obstacle2D>(world_, part);
    }

    std::unique_ptr<Rigid> MakeRigid(std::vector<const Part*> solids, const BodyTraits& traits,
                                     const MassSpread& mass, const Pose& pose) override {
        return std::make_unique<Rigid2D>(world_, solids, traits, mass, pose);
    }

    // A touch that is solved is reported by PreSolve, even if it has ended by the end of the step.
    // One that lasts is reported again below.
    void Step(float seconds, std::vector<Touch>& touches) override {
        touches_ = &touches;
        world_.Step(seconds, kVelocityIterations, kPositionIterations);
        // Resting bodies are not solved, but still touch.
        for (b2Contact* contact = world_.GetContactList(); contact; contact = contact->GetNext()) {
            // A contact that PreSolve has disabled still counts as touching, so the layer rule
            // needs the second test.
            if (contact->IsTouching() && contact->IsEnabled()) Report(*contact);
        }
    }

    bool Overlap(const Figure& a, const Figure& b) const override { return Overlap2D(a, b); }

private:
    // Box2D calls this for touching contacts before it solves them. Reading the rules and
    // colliders each time lets changes take effect on contacts that already exist.
    void PreSolve(b2Contact* contact, const b2Manifold*) override {
        const Part& a = PartOf(contact->GetFixtureA());
        const Part& b = PartOf(contact->GetFixtureB());
        contact->SetEnabled(rules_.LetMeet(a.fitting->layer, b.fitting->layer));
        contact->SetFriction(FrictionBetween(a.GetCollider(), b.GetCollider()));
        contact->SetRestitution(BounceBetween(a.GetCollider(), b.GetCollider()));
        if (contact->IsEnabled()) Report(*contact);
    }

    void Report(b2Contact& contact) {
        b2WorldManifold manifold;
        contact.GetWorldManifold(&manifold);
        // With one point, first and last are the same and the mean is that point; with two it is
        // their middle, so x = 1 and x = 3 give 2.
        const int last = contact.GetManifold()->pointCount - 1;
        touches_->push_back({.a = &PartOf(contact.GetFixtureA()),
                             .b = &PartOf(contact.GetFixtureB()),
                             .point = FromBox2D(manifold.points[0] + manifold.points[last]) / 2.0f,
                             .normal = -FromBox2D(manifold.normal)});
    }

    const Rules& rules_;
    b2World world_{b2Vec2_zero};
    /// Only during a step.
    std::vector<Touch>* touches_ = nullptr;
};

}  // namespace

std::unique_ptr<Solver> MakeSolver2D(const Rules& rules) {
    return std::make_unique<Solver2D>(rules);
}

}  // namespace engine::simulation
