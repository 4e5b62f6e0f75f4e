/*
 * Keeps templates in one map by name and turns a template into a live subtree. Both Instantiate
 * overloads go through BuildAndPlace, which creates the object and leaves it to
 * World::BuildSubtree to hold it inactive while the recipe fills it.
 */
#include "engine/core/template.h"

#include <map>
#include <stdexcept>

#include "engine/core/internal/world.h"

namespace engine {
namespace {

std::map<std::string, Template, std::less<>>& Registered() {
    static std::map<std::string, Template, std::less<>> templates;
    return templates;
}

Ref<Object> BuildAndPlace(const Template& recipe, Ref<Object> parent, FunctionRef<void(Object&)> place) {
    if (!recipe) throw std::logic_error("Instantiated the empty template '" + recipe.name + "'");
    const Ref<Object> object = Object::Create(recipe.name, parent);
    World::BuildSubtree(*object, [&] {
        recipe.build(object);
        // Placing comes after the recipe, so it overrides a position the recipe gave the object,
        // yet still happens while the object is held inactive.
        place(*object);
    });
    return object;
}

}  // namespace

Ref<Object> Instantiate(const Template& recipe, Ref<Object> parent) {
    return BuildAndPlace(recipe, parent, [](Object&) {});
}

Ref<Object> Instantiate(const Template& recipe, Vec3 position, Quat rotation, Ref<Object> parent) {
    return BuildAndPlace(recipe, parent, [&](Object& object) {
        object.SetPosition(position);
        object.SetRotation(rotation);
    });
}

void RegisterTemplate(Template recipe) {
    const std::string name = recipe.name;
    Registered()[name] = std::move(recipe);
}

Template FindTemplate(std::string_view name) {
    const auto found = Registered().find(name);
    // An unknown name yields a template that keeps the name but has no build, so instantiating it
    // throws with that name in the message.
    return found == Registered().end() ? Template{std::string(name), {}} : found->second;
}

}  // namespace engine
