#pragma once

#include "framework/ui/panel_factory.h"

namespace VTools::UI {

/// A panel factory that can take more panels later, and close all at once.
template <class U>
class UIAbstractFactory : public framework::PanelFactory<U> {
public:
    /// Also runs the factory's own Init again.
    void AddCustomPanels(engine::Refs<U> panels) {
        this->allPanels.insert(this->allPanels.end(), panels.begin(), panels.end());
        this->InitPanelsAndSelf(std::move(panels));
    }

    /// Switches the objects off directly: no panel hears Deactivate or OnHide.
    void DeactivateAll() {
        for (const engine::Ref<U>& panel : engine::Refs<U>(this->allPanels)) {
            if (panel) panel->GetObject().SetActive(false);
        }
    }
};

}  // namespace VTools::UI
