/*
 * Sets up a scene whose bridge object waits for the host's "SetGameConfig" message, then turns the
 * screen and loads the scene that the message names. The message comes from MovraSendMessage,
 * which finds the bridge by MOVRA_BRIDGE_OBJECT.
 */
#include "module/start_scene.h"

#include <nlohmann/json.hpp>

#include "engine/core/scene.h"
#include "engine/device/device.h"
#include "module/games.h"
#include "module/movra.h"

namespace movra {
namespace {

/// Turns the screen and loads the scene that a configuration names.
class SceneStarter : public engine::Component {
    bool OnMessage(std::string_view method, const std::string& argument) override {
        if (method != "SetGameConfig") return false;
        // Without exceptions, malformed text gives a discarded value, which is not an object
        // either, so one check catches both cases. The message still counts as handled.
        const auto config = nlohmann::json::parse(argument, nullptr, /*allow_exceptions=*/false);
        if (!config.is_object()) {
            engine::Log::Error("The configuration is not a JSON object");
            return true;
        }
        const bool landscape = config.value("Landscape", false);
        engine::Device::SetOrientation(landscape ? engine::Orientation::Landscape
                                                 : engine::Orientation::Portrait);
        engine::Scene::Load(config.value("SceneName", std::string()));
        return true;
    }
};

}  // namespace

void RegisterStartScene() {
    engine::Scene::Register("module", kStartScene, [] {
        const auto bridge = engine::Object::Create(MOVRA_BRIDGE_OBJECT);
        // Otherwise the bridge would go with this scene as soon as a configuration loads the next
        // one.
        bridge->KeepAcrossScenes();
        bridge->Add<SceneStarter>();
    });
}

}  // namespace movra
