#pragma once

#include <filesystem>

namespace engine {

/// The resources that the build leaves beside the folder of its programs.
inline std::filesystem::path BuiltResourceFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "resources";
}

}  // namespace engine
