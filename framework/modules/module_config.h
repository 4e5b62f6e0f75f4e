#pragma once

#include <memory>

namespace VTools::Modules {

class ModuleConfig;

/// A service that is set up from a configuration and then found by its class.
class IModule {
public:
    virtual ~IModule() = default;
    virtual void Initialize(ModuleConfig& config) = 0;
};

/// The settings of one module.
class ModuleConfig {
public:
    virtual ~ModuleConfig() = default;
    virtual std::shared_ptr<IModule> InitModule() = 0;
};

/// The settings of a module of the class `T`, which it makes when first asked.
template <class T>
class ModuleConfigOf : public ModuleConfig {
public:
    std::shared_ptr<T> module;

    std::shared_ptr<T> GetModuleInstance() {
        if (!module) module = std::make_shared<T>();
        return module;
    }

    std::shared_ptr<IModule> InitModule() override {
        GetModuleInstance()->Initialize(*this);
        return module;
    }
};

}  // namespace VTools::Modules
