#pragma once

#include "engine/physics/internal/solver.h"

namespace engine::simulation {

/// A collider from its enabling to its disabling. Enabled again, it is a new part with new contacts.
class Part {
public:
    Part(int id, Collider& collider) : id_(id), collider_(collider) {
        Measure();
        steppedBounds = bounds_;
    }

    /// Whether `collider` has been running without a break since it became the part `id`.
    static bool Lasts(const Ref<Collider>& collider, int id) { return collider && collider->partId_ == id; }

    int Id() const { return id_; }
    Collider& GetCollider() const { return collider_; }
    Object& GetObject() const { return collider_.GetObject(); }

    /// Brings the figure and the bounds up to date with the collider and its object.
    void Measure();
    const Figure& GetFigure() const { return figure_; }
    const Bounds& GetBounds() const { return bounds_; }

    /// All that a solver has been told about a part.
    struct Fitting {
        /// In the space of its dynamic body, or else of the world.
        Figure figure;
        bool isTrigger = false;
        int layer = 0;
    };

    // Kept up to date by the space.

    /// The nearest body on or above the object, if any.
    Actor* actor = nullptr;
    /// The object's pose version when `actor` was looked up; a change of parent changes it too.
    std::optional<std::uint32_t> lookupVersion;
    std::optional<Fitting> fitting;
    /// Present while the part is solid and not on a dynamic body.
    std::unique_ptr<Obstacle> obstacle;
    /// Where it was after the last step.
    Bounds steppedBounds;
    /// Where the straight way that it came in this step began.
    std::optional<Vec3> cameFrom;

private:
    int id_;
    Collider& collider_;
    std::optional<std::uint32_t> measuredVersion_;
    Vec3 measuredCenter_;
    Vec3 scale_;
    Figure figure_;
    Bounds bounds_;
};

}  // namespace engine::simulation
