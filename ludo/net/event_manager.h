#pragma once

#include "engine/core/event.h"

namespace qo::ludo::manager::EventManager {

/// A player has been removed from the online game, or has given it up for a poor connection.
inline engine::Event<> onGameAborted;

inline void RaiseOnGameAborted() {
    onGameAborted.Raise();
}

}  // namespace qo::ludo::manager::EventManager
