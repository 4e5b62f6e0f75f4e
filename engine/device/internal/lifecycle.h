#pragma once

#include <filesystem>

#include "engine/device/device.h"

/// How DeviceSystem starts and ends the parts of the device.
namespace engine::device_lifecycle {

void OpenSettings(const std::filesystem::path& dataFolder);
/// Writes what has changed and forgets every value.
void CloseSettings();

void OpenResources(const std::filesystem::path& resourceFolder);
void CloseResources();

void TurnScreen(Orientation orientation);
void ResetScreen();

}  // namespace engine::device_lifecycle
