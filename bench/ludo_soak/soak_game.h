#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace soak {

/// What happened in one game, and what must not have.
struct Outcome {
    std::map<std::string, int> counts;
    std::vector<std::string> problems;
};

/// Plays one online game to its end among two to four host processes that the seed plagues with latency,
/// cut connections, absences and killed masters. Games with different seeds can run side by side.
/// Every twentieth is played from the first roll; the others from a board that is dealt near the end.
Outcome PlayGame(std::uint64_t seed);

}  // namespace soak
