#pragma once

#include "engine/ui/button.h"

namespace KUVSDK {

/// Lets the back key press `button` in this frame, as a tap would, and only where a tap at its centre would
/// reach it: not while it is hidden, disabled or under a popup. True if it did.
bool PressOnBackKey(const engine::Ref<engine::Button>& button);

}  // namespace KUVSDK
