#pragma once

#include "engine/core/object.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sunlight.h"
#include "engine/render/visual.h"

namespace VTools::Tween {

/// The component of the first of `Kinds` that `object` has, or empty.
template <class... Kinds>
engine::Ref<engine::Component> FirstOf(const engine::Object& object) {
    for (const auto& found : {engine::Ref<engine::Component>(object.Get<Kinds>())...}) {
        if (found) return found;
    }
    return {};
}

/// Where a component keeps its colour; null if it has none.
inline engine::Color* ColorOf(engine::Ref<engine::Component> component) {
    if (const auto visual = component.As<engine::Visual>()) return &visual->color;
    if (const auto light = component.As<engine::Sunlight>()) return &light->color;
    const auto mesh = component.As<engine::MeshRenderer>();
    return mesh && !mesh->materials.empty() ? &mesh->materials.front().color : nullptr;
}

}  // namespace VTools::Tween
