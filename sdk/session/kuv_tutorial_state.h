#pragma once

#include "sdk/session/kuv_state.h"

namespace KUVSDK {

class KUVTutUI;

/// Shows a game's tutorial pages, once on each device.
class KUVTutorialState : public KUVState {
public:
    void Init() override;
    void OnEnter() override;
    void OnExit() override;

private:
    engine::Ref<KUVTutUI> tutorialUI;
};

}  // namespace KUVSDK
