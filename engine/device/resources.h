#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

/// Read-only data by name: the built-in tree, with any mounted bundles laid over it.
namespace engine::Resources {

bool Exists(std::string_view path);
/// The bytes of a resource such as "art/look/coin.png". A missing one is logged.
std::optional<std::string> Read(std::string_view path);
/// The text resource `name`, which is "text/<name>.txt". A missing one is logged.
std::optional<std::string> ReadText(std::string_view name);

/// Lays a zip of resources over the tree. False, with one log line, if it is no zip, or names a path outside
/// or one nested deeper than any real bundle's. Takes time in proportion to the zip's table of contents.
bool MountBundle(const std::filesystem::path& file);
void UnmountBundle(const std::filesystem::path& file);
/// Changes with every mount and unmount, so that caches know when to look again.
int Revision();

}  // namespace engine::Resources
