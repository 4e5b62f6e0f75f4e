#pragma once

#include "framework/ui/panel_base.h"

namespace VTools::UI {

/// A panel on the popup factory's stack. The back key closes it.
class PopupBase : public framework::ObjectPanel<PanelBase> {
public:
    void OnBackKeyPressed() override { Deactivate(); }
};

}  // namespace VTools::UI
