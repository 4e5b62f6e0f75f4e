/*
 * Walks the scene tree once and sorts its running components into lists by kind, then puts cameras
 * and overlays in drawing order and drops those that a closed curtain hides. The walk notes which
 * overlays have such a curtain, and the dropping relies on the overlays being sorted by then. The
 * kind of each component type is remembered from one gathering to the next.
 */
#include "engine/render/internal/drawables.h"

#include <algorithm>

#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/render/curtain.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sunlight.h"
#include "engine/render/visual.h"

namespace engine::render {

void Drawables::Gather() {
    cameras.clear();
    overlays.clear();
    meshes.clear();
    visuals.clear();
    sunlight = nullptr;
    opaqueOverlays_.clear();
    for (const Ref<Object>& root : Scene::Roots()) Visit(*root, false);
    // Stable, so that those of equal order keep their order in the tree.
    std::ranges::stable_sort(cameras, {}, &Camera::order);
    std::ranges::stable_sort(overlays, {}, &Overlay::sortOrder);
    DropWhatIsCurtainedOff();
}

void Drawables::DropWhatIsCurtainedOff() {
    // Searches from the back, so it finds the last drawn overlay that has a closed curtain. One
    // that is noted but not among the running overlays matches nothing.
    const auto topmost = std::find_first_of(overlays.rbegin(), overlays.rend(), opaqueOverlays_.begin(),
                                            opaqueOverlays_.end());
    if (topmost == overlays.rend()) return;
    // The base of a reverse iterator is one past its element, so the step back keeps the curtained
    // overlay itself. Of A, B and C with a curtain on B, only A goes.
    overlays.erase(overlays.begin(), std::prev(topmost.base()));
    cameras.clear();
}

void Drawables::Visit(const Object& object, bool underOverlay) {
    // Leaves out the whole subtree.
    if (!object.IsActiveInHierarchy()) return;
    // Needs a loop of its own ahead of the other: a visual may be listed before the overlay on the
    // same object. An overlay counts here even if it is not running. The flag is passed by value,
    // so siblings are not affected.
    for (const auto& component : object.Components()) underOverlay |= RoleOf(*component) == Role::Overlay;

    for (const auto& owned : object.Components()) {
        const Component* component = owned.get();
        if (!component->IsRunning()) continue;
        // The static casts below rely on RoleOf having tested the type with a dynamic cast.
        switch (RoleOf(*component)) {
            case Role::Camera: cameras.push_back(static_cast<const Camera*>(component)); break;
            case Role::Overlay: overlays.push_back(static_cast<const Overlay*>(component)); break;
            case Role::Mesh: meshes.push_back(static_cast<const MeshRenderer*>(component)); break;
            // If several are running, the last in tree order wins.
            case Role::Sunlight: sunlight = static_cast<const Sunlight*>(component); break;
            case Role::Visual:
                if (!underOverlay) visuals.push_back(static_cast<const Visual*>(component));
                break;
            case Role::Curtain:
                if (static_cast<const Curtain*>(component)->IsClosed()) {
                    opaqueOverlays_.push_back(object.GetInParents<Overlay>().Get());
                }
                break;
            case Role::None: break;
        }
    }
    for (const auto& child : object.ChildNodes()) Visit(*child, underOverlay);
}

Drawables::Role Drawables::RoleOf(const Component& component) {
    // The key is the component's actual class, so the casts below run once for each class, and a
    // class of no interest is remembered as None.
    const auto [entry, isNew] = rolesByType_.try_emplace(&typeid(component), Role::None);
    Role& role = entry->second;
    if (!isNew) return role;
    // There is no else, so the last match wins: a class that is both a Visual and a Curtain is a
    // Curtain.
    if (dynamic_cast<const Camera*>(&component)) role = Role::Camera;
    if (dynamic_cast<const Overlay*>(&component)) role = Role::Overlay;
    if (dynamic_cast<const MeshRenderer*>(&component)) role = Role::Mesh;
    if (dynamic_cast<const Visual*>(&component)) role = Role::Visual;
    if (dynamic_cast<const Sunlight*>(&component)) role = Role::Sunlight;
    if (dynamic_cast<const Curtain*>(&component)) role = Role::Curtain;
    return role;
}

}  // namespace engine::render
