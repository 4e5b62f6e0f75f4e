#pragma once

#include <functional>
#include <string>

#include "framework/ui/panel.h"

namespace qo::ludo {

using framework::IPanel;
using VFramework::CustomBehaviour;
using VFramework::UIComponent;

/// A panel that can be opened with a message, and tells its buttons apart by their names.
class PanelBase : public framework::Panel {
public:
    using Callback = std::function<void()>;
    using Panel::Activate;

    virtual void Activate(const std::string& /*message*/, Callback /*okCallback*/) {}
    virtual void Activate(const std::string& /*title*/, const std::string& /*message*/,
                          Callback /*okCallback*/) {}
    virtual void Activate(const std::string& /*message*/, Callback /*okCallback*/,
                          Callback /*cancelCallback*/) {}
    virtual void OnButtonClick(const std::string& /*buttonName*/) {}

private:
    // A copy of the name, which the handler may change.
    void DeliverClick(engine::Ref<engine::Object> control) final {
        OnButtonClick(std::string(control->Name()));
    }
};

}  // namespace qo::ludo
