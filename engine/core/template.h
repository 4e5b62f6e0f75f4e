#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/object.h"

namespace engine {

/// A recipe for a subtree. `build` fills an object of that name, which stays inactive until it returns;
/// so create steps see every field wired. A `build` that calls SetActive(false) keeps it inactive.
struct Template {
    std::string name;
    std::function<void(Ref<Object>)> build;

    explicit operator bool() const { return static_cast<bool>(build); }
};

/// Builds `recipe` under `parent`, or as a root when that is empty.
Ref<Object> Instantiate(const Template& recipe, Ref<Object> parent = {});
/// The same, placed in world space before any create step runs.
Ref<Object> Instantiate(const Template& recipe, Vec3 position, Quat rotation = {}, Ref<Object> parent = {});

/// Makes a template known by its name, in place of an earlier one of that name.
void RegisterTemplate(Template recipe);
/// The registered template of that name, or an empty one.
Template FindTemplate(std::string_view name);

}  // namespace engine
