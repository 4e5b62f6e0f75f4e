#pragma once

#include "engine/core/math.h"
#include "engine/core/object.h"

namespace engine {

class Collider;

/// A touch between two colliders, as one of them sees it.
struct Contact {
    Ref<Collider> own;
    Ref<Collider> other;
    /// The object of `other`.
    Ref<Object> otherObject;
    // For a collision: where, the direction that pushes `own` away, and how fast `other` came relative to it.
    Vec3 point;
    Vec3 normal;
    Vec3 relativeVelocity;
};

/// For components that want contacts, in 2D or 3D. They come after the step, to both sides: to the
/// collider's object and, if that is another, to its body's. A disabled component hears them too.
/// Triggers also notice kinematic and static colliders, as long as one of the two has a body.
/// A collision takes a dynamic body. Both sides hear a contact even if the first disables a collider;
/// the later contacts of that collider are dropped.
/// No exit comes for a collider that is disabled or destroyed.
class ContactHandler {
public:
    virtual void OnCollisionEnter(const Contact&) {}
    virtual void OnCollisionStay(const Contact&) {}
    virtual void OnCollisionExit(const Contact&) {}
    virtual void OnTriggerEnter(const Contact&) {}
    virtual void OnTriggerStay(const Contact&) {}
    virtual void OnTriggerExit(const Contact&) {}

protected:
    ~ContactHandler() = default;
};

}  // namespace engine
