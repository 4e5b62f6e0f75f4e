#pragma once

#include "framework/io/io_manager.h"

namespace qo::ludo {

using VTools::IO::IOManager;

}  // namespace qo::ludo
