#pragma once

#include "ludo/framework/panel_base.h"

namespace qo::ludo {

/// A screen or a message popup. It ignores the back key, and a message unless it overrides that overload.
class ScreenBase : public framework::ObjectPanel<PanelBase> {
public:
    /// Filled by the audio manager, which knows whether sound is on.
    static inline std::function<void()> playButtonClick;

    using ObjectPanel::Activate;
    void Activate(const std::string&, Callback) override { ObjectPanel::Activate(); }
    void Activate(const std::string&, const std::string&, Callback) override { ObjectPanel::Activate(); }
    void Activate(const std::string&, Callback, Callback) override { ObjectPanel::Activate(); }

    void OnButtonClick(const std::string& /*buttonName*/) override {
        if (playButtonClick) playButtonClick();
    }
};

}  // namespace qo::ludo
