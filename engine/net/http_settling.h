#pragma once

#include <functional>

namespace engine::Http {

/// For a host that steps the clock of the services as well as the module's: how many requests they are
/// holding back until a later time. Loop::Settle waits for every other reply, and for none of those.
inline std::function<int()> heldBackCount;

}  // namespace engine::Http
