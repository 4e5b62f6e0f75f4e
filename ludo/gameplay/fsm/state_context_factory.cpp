/*
 * Keeps the scene's state machines and passes them each frame. On destruction, all are disposed
 * before the list is emptied.
 */
#include "ludo/gameplay/fsm/state_context_factory.h"

#include "engine/core/scene.h"
#include "engine/core/type_name.h"
#include "framework/text/string_color_extension.h"

namespace qo::ludo::fsm {

engine::Ref<StateContextFactory> StateContextFactory::Instance() {
    // An empty result is not final: the scene is searched again at the next call.
    if (!_instance) _instance = engine::Scene::Find<StateContextFactory>();
    return _instance;
}

void StateContextFactory::LogFound(const std::type_info& type) {
    using namespace StringColorExtension;
    engine::Log::Info("{}",
                      ToBold(ToAqua(fmt::format("----->Found Context -> {}", engine::SimpleTypeName(type)))));
}

void StateContextFactory::RemoveContext(const std::type_info& type) {
    for (auto place = _contexts.begin(); place != _contexts.end(); ++place) {
        IStateContext& context = **place;
        // Compares the exact type, whereas Get also accepts a derived one.
        if (typeid(context) != type) continue;
        context.Dispose();
        // Erasing destroys the context, so Dispose must come first; it also invalidates the
        // iterator, hence the immediate return.
        _contexts.erase(place);
        return;
    }
}

void StateContextFactory::OnFrame() {
    for (const auto& context : _contexts) context->OnFrame();
}

void StateContextFactory::OnDestroy() {
    for (const auto& context : _contexts) context->Dispose();
    _contexts.clear();
}

}  // namespace qo::ludo::fsm
