#pragma once

#include "engine/core/object.h"

namespace KUVSDK {

/// A full-screen page. The component's own object stays active, so that it can be found; its panel does not.
class KUVUIPage : public engine::Component {
public:
    engine::Ref<engine::Object> UIPanel;

    virtual void Show() {
        if (UIPanel) UIPanel->SetActive(true);
    }
    /// `isFinalState` destroys the panel.
    virtual void Hide(bool isFinalState) {
        if (!UIPanel) return;
        UIPanel->SetActive(false);
        if (isFinalState) UIPanel->Destroy();
    }
};

/// The game's title page, shown during login.
class KUVSplashUI : public KUVUIPage {};

}  // namespace KUVSDK
