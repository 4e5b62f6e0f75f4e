#pragma once

#include "engine/core/template.h"
#include "engine/ui/label.h"

namespace KUVSDK {

/// Tells a game's developer that the game has misused the SDK. It outlives scene loads.
class SDKErrorPanel : public engine::Component {
public:
    engine::Ref<engine::Label> messageText;

    /// The one that shows, or a new one from the template "SDKIntegrationError".
    static engine::Ref<SDKErrorPanel> Create() {
        if (!instance)
            instance = engine::Instantiate(engine::FindTemplate("SDKIntegrationError"))->Get<SDKErrorPanel>();
        return instance;
    }

    void SetMessage(std::string message) { messageText->SetText(std::move(message)); }

private:
    void OnStart() override {
        if (instance && instance != this) {
            GetObject().Destroy();
        } else {
            GetObject().KeepAcrossScenes();
        }
    }

    static inline engine::Ref<SDKErrorPanel> instance;
};

}  // namespace KUVSDK
