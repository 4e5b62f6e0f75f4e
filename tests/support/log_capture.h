#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/log.h"

namespace support {

/// Collects what the main thread logs for as long as it lives.
class LogCapture {
public:
    /// The lines since the last call.
    std::vector<std::string> Take() { return std::exchange(lines_, {}); }

private:
    std::vector<std::string> lines_;
    engine::Log::Listener listener_{
        [this](engine::Log::Level, const std::string& line) { lines_.push_back(line); }};
};

}  // namespace support
