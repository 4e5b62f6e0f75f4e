#include "sdk/ui/network_indicator.h"

#include "engine/core/template.h"
#include "engine/core/time.h"
#include "sdk/session/kuv_manager.h"

namespace KUVSDK {

engine::Ref<NetworkIndicator> NetworkIndicator::Create() {
    if (!instance)
        instance = engine::Instantiate(engine::FindTemplate("NetworkIndicator"))->Get<NetworkIndicator>();
    return instance;
}

void NetworkIndicator::Hide() {
    // Forgotten at once, so that a connection lost again in this frame gets an indicator that stays.
    instance = {};
    GetObject().Destroy();
}

void NetworkIndicator::OnFrame() {
    constexpr float kDegreesPerSecond = -90;
    loader->Rotate({0, 0, kDegreesPerSecond * engine::Time::Delta()});
    const bool isPlaying = KUVManager::Instance && KUVManager::Instance->sdkState == SDKState::Game;
    (isPlaying ? playSpot : pageSpot).Place(strip);
}

}  // namespace KUVSDK
