#pragma once

namespace engine::Log {

/// While it is off, only exceptions are written. It is on until told otherwise. Any thread.
void SetEnabled(bool enabled);

}  // namespace engine::Log
