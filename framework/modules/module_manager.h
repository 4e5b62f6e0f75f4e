#pragma once

#include <vector>

#include "framework/modules/module_registry.h"

namespace VTools::Modules {

/// The modules that an app has.
struct GameConfig {
    std::vector<std::shared_ptr<ModuleConfig>> allConfigs;
};

/// Sets up and registers the modules of `config` when it is created.
class ModuleManager : public framework::ModuleRegistry<ModuleManager> {
public:
    GameConfig config;

private:
    void OnCreate() override {
        for (const std::shared_ptr<ModuleConfig>& moduleConfig : config.allConfigs) {
            if (moduleConfig) AddModule(moduleConfig->InitModule());
        }
    }
};

}  // namespace VTools::Modules
