#pragma once

#include "engine/core/component.h"

namespace KunaiThrow {

namespace StartupRequest {

/// The module's option that holds the address.
inline constexpr const char* kUrlOption = "KnifeStartupUrl";

/// Fetches that address, if the host has given one, and ignores the outcome.
void Init(const engine::Component& behaviour);

}  // namespace StartupRequest

}  // namespace KunaiThrow
