#pragma once

#include "ludo/framework/panel_base.h"

namespace qo::ludo {

/// A panel on the popup factory's stack. It ignores the back key.
class PopupBase : public framework::ObjectPanel<PanelBase> {};

}  // namespace qo::ludo
