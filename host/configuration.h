#pragma once

#include <map>
#include <string>

#include "engine/core/clock.h"
#include "host/options.h"

namespace host {

/// The text to send the module: the file that was named, or else a complete configuration for the game,
/// the player and the services, with the fields that were set. Throws StartError.
std::string ConfigurationText(const Options& options, engine::UtcTime now);

/// What the module finds through engine::Device::Option.
std::map<std::string, std::string> ModuleOptions(const Options& options);

}  // namespace host
