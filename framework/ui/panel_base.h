#pragma once

#include "framework/ui/panel.h"

namespace VTools::UI {

using framework::IPanel;

/// A panel that tells its buttons apart by their objects.
class PanelBase : public framework::Panel {
public:
    virtual void OnButtonClick(engine::Ref<engine::Object> /*button*/) {}

private:
    void DeliverClick(engine::Ref<engine::Object> control) final { OnButtonClick(control); }
};

}  // namespace VTools::UI
