#pragma once

#include "framework/singleton/auto_singleton_manager.h"

namespace qo::ludo {

using VTools::Singleton::AutoSingletonManager;

}  // namespace qo::ludo
