#pragma once

#include <string_view>

namespace engine::Scene {

/// As Load, for a name that several games use: the game that has the scene `sibling` is looked at first.
bool LoadBeside(std::string_view sibling, std::string_view name);

}  // namespace engine::Scene
