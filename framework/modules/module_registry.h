#pragma once

#include <map>
#include <string>

#include "engine/core/component.h"
#include "engine/core/type_name.h"
#include "framework/modules/module_config.h"

namespace framework {

/// Modules by the simple name of their class. Each `Manager` has a registry of its own.
template <class Manager>
class ModuleRegistry : public engine::Component {
    using IModule = VTools::Modules::IModule;

public:
    /// Under the name of the module's own class, in place of an earlier one.
    static void AddModule(std::shared_ptr<IModule> module) {
        if (module) allModules[NameOf(*module)] = module;
    }
    /// Under the name of `T`.
    template <class T>
    static void AddModule(std::type_identity_t<std::shared_ptr<T>> module) {
        allModules[engine::SimpleTypeName(typeid(T))] = std::move(module);
    }

    /// Null when none is registered.
    template <class T>
    static std::shared_ptr<T> GetModule() {
        const auto found = allModules.find(engine::SimpleTypeName(typeid(T)));
        return found == allModules.end() ? nullptr : std::dynamic_pointer_cast<T>(found->second);
    }

    static void RemoveModule(const IModule& module) { allModules.erase(NameOf(module)); }
    template <class T>
    static void RemoveModule() {
        allModules.erase(engine::SimpleTypeName(typeid(T)));
    }

private:
    static std::string NameOf(const IModule& module) { return engine::SimpleTypeName(typeid(module)); }

    static inline std::map<std::string, std::shared_ptr<IModule>> allModules;
};

}  // namespace framework
