#pragma once

#include "engine/core/object.h"
#include "engine/ui/label.h"

namespace KUVSDK {

/// The notice that the connection is being restored. There is one at most.
class NetworkIndicator : public engine::Component {
public:
    engine::Ref<engine::Label> messageText;
    engine::Ref<engine::Object> loader;

    /// The one that shows, or a new one from the template "NetworkIndicator".
    static engine::Ref<NetworkIndicator> Create();
    static bool IsActive() { return static_cast<bool>(instance); }

    void SetMessage(std::string message) { messageText->SetText(std::move(message)); }
    void Hide();

private:
    void OnFrame() override;

    static inline engine::Ref<NetworkIndicator> instance;
};

}  // namespace KUVSDK
