/*
 * Gives the framework's `PanelFactory` the name that both factories build on.
 */
#pragma once

#include "framework/ui/panel_factory.h"

namespace qo::ludo {

template <class U>
using UIAbstractFactory = framework::PanelFactory<U>;

}  // namespace qo::ludo
