#pragma once

#include <vector>

#include "engine/physics/contact.h"
#include "engine/physics/internal/solver.h"

namespace engine::simulation {

/// Remembers what touched in one world, and so turns each step's touches into enters, stays and exits.
class ContactBook {
public:
    /// Takes in a step's touches. The game is not called.
    void Record(const std::vector<Touch>& touches);
    /// Tells the handlers: exits first, then the rest in the order in which they happened, and those of one
    /// moment in the order in which their colliders were enabled.
    void Deliver() const;

private:
    using Method = void (ContactHandler::*)(const Contact&);

    struct Side {
        int partId;
        Ref<Collider> collider;
        Ref<Object> bodyObject;
    };

    /// A touch in a form that outlasts whatever the handlers do.
    struct Entry {
        Side a;
        Side b;
        bool isTrigger;
        Vec3 point;
        Vec3 normal;
        Vec3 relativeVelocity;
        float moment;
        Method method = nullptr;

        auto Key() const { return std::tuple(a.partId, b.partId, isTrigger); }
    };

    static Entry EntryOf(Touch touch);
    static void Tell(const Entry& entry);

    /// Ordered by key.
    std::vector<Entry> touching_;
    std::vector<Entry> news_;
};

}  // namespace engine::simulation
