#pragma once

#include "engine/core/time.h"
#include "framework/ui/panel_base.h"

namespace VTools::UI {

/// A full-screen panel. The back key closes it.
class ScreenBase : public framework::ObjectPanel<PanelBase> {
public:
    /// When it was last activated.
    engine::UtcTime startTime = engine::Time::UtcNow();

    void Activate() override {
        ObjectPanel::Activate();
        startTime = engine::Time::UtcNow();
    }
    void OnBackKeyPressed() override { Deactivate(); }
};

}  // namespace VTools::UI
