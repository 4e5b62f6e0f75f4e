#pragma once

#include "engine/core/object.h"
#include "sdk/devtools/test_setup.h"

namespace KUVSDK {

/// Which of the picker's user buttons was pressed.
struct ClickIndex {
    int Index;
};

/// The picker that starts a session in developer mode, where no host does.
class KUVDebugUI : public engine::Component {
public:
    engine::Refs<engine::Object> userButtons;
    engine::Ref<engine::Object> playButton;

    /// The session is the configuration's own player's; the chosen profile is only logged.
    void OnClick(ClickIndex clickIndex);

private:
    void OnStart() override;

    std::vector<TestingUserProfile> users_;
    KUVGameConfig gameConfig;
};

}  // namespace KUVSDK
