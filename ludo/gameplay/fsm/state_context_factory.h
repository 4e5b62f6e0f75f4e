#pragma once

#include <memory>
#include <vector>

#include "engine/core/object.h"
#include "ludo/gameplay/fsm/base_context.h"

namespace qo::ludo::fsm {

/// Owns the scene's state machines, one of each kind, and steps them.
class StateContextFactory : public engine::Component {
public:
    /// Empty when the scene has none.
    static engine::Ref<StateContextFactory> Instance();

    /// Made on first use.
    template <class T>
    engine::Ref<T> Get() {
        for (const auto& context : _contexts) {
            if (T* found = dynamic_cast<T*>(context.get())) {
                LogFound(typeid(T));
                return found;
            }
        }
        return static_cast<T*>(_contexts.emplace_back(std::make_unique<T>()).get());
    }

    template <class T>
    void RemoveContext() {
        RemoveContext(typeid(T));
    }

private:
    static void LogFound(const std::type_info& type);
    void RemoveContext(const std::type_info& type);
    void OnFrame() override;
    void OnDestroy() override;

    static inline engine::Ref<StateContextFactory> _instance;
    std::vector<std::unique_ptr<IStateContext>> _contexts;
};

}  // namespace qo::ludo::fsm
