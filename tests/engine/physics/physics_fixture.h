/*
 * Gives physics tests their scene helpers and a record of contacts. Spy puts a ContactSpy on an
 * object, and the contacts that object hears become lines in the trace shared by the fixture.
 * PhysicsFixture builds plain objects, a floor for both worlds and solid balls. BothWorldsFixture
 * adds helpers that choose flat or solid components by the test parameter, so one test body can
 * serve both worlds.
 */
#pragma once

#include "engine/physics/body.h"
#include "engine/physics/body_2d.h"
#include "engine/physics/colliders_2d.h"
#include "engine/physics/colliders_3d.h"
#include "engine/physics/contact.h"
#include "engine/physics/physics.h"
#include "tests/engine/core/loop_fixture.h"

namespace engine {

/// Notes the enters and exits that its object hears, as "ball hits post".
class ContactSpy : public Component, public ContactHandler {
public:
    explicit ContactSpy(std::vector<std::string>& trace) : trace_(trace) {}

    // Starts as a function that does nothing, because calling an empty std::function throws.
    std::function<void(const Contact&)> onEnter = [](const Contact&) {};
    // Counts collision and trigger stays together, one for each call.
    int stays = 0;

private:
    void OnCollisionEnter(const Contact& contact) override { Enter("hits", contact); }
    void OnCollisionStay(const Contact&) override { ++stays; }
    void OnCollisionExit(const Contact& contact) override { Note("parts from", contact); }
    void OnTriggerEnter(const Contact& contact) override { Enter("meets", contact); }
    void OnTriggerStay(const Contact&) override { ++stays; }
    void OnTriggerExit(const Contact& contact) override { Note("leaves", contact); }

    void Enter(const std::string& verb, const Contact& contact) {
        // The line is written before the handler runs, so a handler that throws still leaves its
        // trace.
        Note(verb, contact);
        onEnter(contact);
    }
    void Note(const std::string& verb, const Contact& contact) {
        trace_.push_back(GetObject().Name() + " " + verb + " " + contact.otherObject->Name());
    }

    // Refers to the fixture's list, which therefore has to outlive the spy.
    std::vector<std::string>& trace_;
};

MATCHER_P2(IsNear, expected, tolerance, "") {
    *result_listener << fmt::format("which is ({}, {}, {})", arg.x, arg.y, arg.z);
    // The limit itself still matches, so tolerance 0 asks for equality. A NaN in either vector
    // makes the comparison false and fails the match.
    return glm::distance(arg, expected) <= tolerance;
}

/// The engine's core with physics.
class PhysicsFixture : public LoopFixture {
protected:
    static Ref<Object> Make(std::string name, Vec3 position = {}) {
        const Ref<Object> object = Object::Create(std::move(name));
        object->SetPosition(position);
        return object;
    }

    /// Its top is at y = 0, in both worlds.
    static Ref<Object> MakeFloor() {
        const Ref<Object> floor = Make("floor", {0, -0.5f, 0});
        floor->Add<BoxCollider>(Vec3{100, 1, 100});
        // A flat body needs a flat collider to land on, so the floor carries one of each kind.
        floor->Add<BoxCollider2D>(Vec2{100, 1});
        return floor;
    }

    static Ref<Body> MakeBall(std::string name, Vec3 position, float radius = 0.5f) {
        const Ref<Object> ball = Make(std::move(name), position);
        ball->Add<SphereCollider>(radius);
        return ball->Add<Body>();
    }

    Ref<ContactSpy> Spy(Ref<Object> object) { return object->Add<ContactSpy>(trace); }

    // As a member of the derived fixture it is built after the loop's core and destroyed before
    // it.
    PhysicsSystem physics;
};

/// For what must hold in both worlds, which differ only in their components.
class BothWorldsFixture : public PhysicsFixture, public testing::WithParamInterface<int> {
protected:
    // The suites pass 2 for the flat world and 3 for the solid one.
    static bool IsFlat() { return GetParam() == 2; }

    static Ref<Collider> AddRound(Ref<Object> object, float radius = 0.5f) {
        if (IsFlat()) return object->Add<CircleCollider2D>(radius);
        return object->Add<SphereCollider>(radius);
    }

    static Ref<Collider> AddBox(Ref<Object> object, Vec3 size = Vec3{1}) {
        if (IsFlat()) return object->Add<BoxCollider2D>(size);
        return object->Add<BoxCollider>(size);
    }

    /// Calls `use` with the object's Body or Body2D, which is added if need be.
    static void WithBody(Ref<Object> object, auto use) {
        // The parameter is known only at run time, so both calls are compiled in each case. What
        // is passed in has to fit Body and Body2D alike.
        if (IsFlat()) {
            use(*object->GetOrAdd<Body2D>());
        } else {
            use(*object->GetOrAdd<Body>());
        }
    }

    static Ref<Object> MakeDynamic(std::string name, Vec3 position, Vec3 velocity = {}) {
        const Ref<Object> object = Make(std::move(name), position);
        WithBody(object, [velocity](auto& body) { body.SetVelocity(velocity); });
        return object;
    }

    static void SetKinematic(Ref<Object> object, bool kinematic) {
        // An object without a body gets one here, even when the flag is false.
        WithBody(object, [kinematic](auto& body) { body.isKinematic = kinematic; });
    }
};

}  // namespace engine
