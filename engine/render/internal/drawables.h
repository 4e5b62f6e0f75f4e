#pragma once

#include <typeinfo>
#include <unordered_map>
#include <vector>

namespace engine {

class Camera;
class Component;
class MeshRenderer;
class Object;
class Overlay;
class Sunlight;
class Visual;

namespace render {

/// The running components that take part in a drawing; good until the scene next changes.
class Drawables {
public:
    /// In drawing order, without those behind a closed curtain.
    std::vector<const Camera*> cameras;
    std::vector<const Overlay*> overlays;
    /// In tree order. Visuals under an overlay are left to it.
    std::vector<const MeshRenderer*> meshes;
    std::vector<const Visual*> visuals;
    const Sunlight* sunlight = nullptr;

    void Gather();

private:
    enum class Role { None, Camera, Overlay, Mesh, Visual, Sunlight, Curtain };

    void Visit(const Object& object, bool underOverlay);
    Role RoleOf(const Component& component);
    void DropWhatIsCurtainedOff();

    /// Those that have a closed curtain.
    std::vector<const Overlay*> opaqueOverlays_;

    /// Spares each component of each frame a row of dynamic casts.
    std::unordered_map<const std::type_info*, Role> rolesByType_;
};

}  // namespace render
}  // namespace engine
