#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

/// Whole files on the device, usually below Device::DataFolder. Any thread.
namespace engine::Files {

enum class Access { Ordinary, OwnerOnly };

/// Empty when the file is missing or unreadable.
std::optional<std::string> Read(const std::filesystem::path& path);
/// Replaces the file in one step, so that a kill leaves the old content or the new. Failure is logged.
bool Replace(const std::filesystem::path& path, std::string_view content, Access access = Access::Ordinary);
/// False when there was nothing to delete.
bool Delete(const std::filesystem::path& path);

}  // namespace engine::Files
