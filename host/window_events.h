#pragma once

#include "module/movra.h"

namespace host {

/// What the user has done with the window.
struct WindowState {
    bool minimised = false;
    bool closed = false;
};

/// Hands the module the input and the resizes that have come since the last call.
void PumpWindowEvents(MovraModule* module, WindowState& window);

}  // namespace host
