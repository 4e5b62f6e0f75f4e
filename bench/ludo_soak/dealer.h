#pragma once

#include <string>

#include "engine/core/random.h"

namespace soak {

/// Takes a disconnected player's seat for a moment, and writes a board on which every seat has one or two
/// pawns left to bring home. The players find it when they rejoin.
void DealEndgame(const std::string& address, const std::string& identity, const std::string& room,
                 engine::RandomSource& chance);

}  // namespace soak
