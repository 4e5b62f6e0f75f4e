#pragma once

#include "framework/modules/module_registry.h"

namespace qo::ludo {

using VTools::Modules::IModule;
using VTools::Modules::ModuleConfig;
using VTools::Modules::ModuleConfigOf;

/// Ludo's own registry of modules, which starts empty.
class ModuleManager : public framework::ModuleRegistry<ModuleManager> {};

}  // namespace qo::ludo
