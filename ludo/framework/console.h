#pragma once

#include "framework/console/console.h"

namespace qo::ludo::utilityScripts {

using VFramework::Console;

}  // namespace qo::ludo::utilityScripts
