#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/object.h"
#include "engine/physics/collider.h"

namespace engine {

/// Steps the 2D and the 3D world, for as long as it lives.
class PhysicsSystem : public Tracked {
public:
    PhysicsSystem();
    ~PhysicsSystem() override;

private:
    struct State;
    std::unique_ptr<State> state_;
};

struct RayHit {
    Ref<Collider> collider;
    Ref<Object> object;
    Vec3 point;
    Vec3 normal;
    float distance = 0;
};

enum class Triggers { Include, Ignore };

/// Queries see colliders where their objects are now, even between steps.
/// Every scene starts with a gravity of 9.81 downwards and all layers colliding.
namespace Physics {

Vec3 Gravity();
/// For both worlds.
void SetGravity(Vec3 gravity);
void SetLayersCollide(int layer, int otherLayer, bool collide);
/// Scales the 3D solver's work on contacts: less is cheaper, and stacks then settle less firmly.
void SetSolverEffort(float share);

/// The nearest 3D collider along the ray, apart from those it starts in.
std::optional<RayHit> Cast(const Ray& ray, float maxDistance, LayerMask layers = kAllLayers,
                           Triggers triggers = Triggers::Include);
/// The nearest 2D collider that a circle, or with radius 0 a point, meets on its way.
std::optional<RayHit> Cast2D(Vec2 origin, Vec2 direction, float maxDistance, float radius = 0,
                             LayerMask layers = kAllLayers, Triggers triggers = Triggers::Include);
/// The 2D colliders that touch a circle, or with radius 0 hold a point.
Refs<Collider> Overlap2D(Vec2 center, float radius = 0, LayerMask layers = kAllLayers);
/// What a camera's ray points at: the nearest collider of either kind.
std::optional<RayHit> Pick(const Ray& ray, LayerMask layers = kAllLayers);

}  // namespace Physics
}  // namespace engine
