/*
 * Converts between a mode and its stored spelling through one table, whose order has to follow the
 * enum's.
 */
#include "minigames/block/rules/game_mode.h"

#include <array>

namespace BlockBuilder {

namespace {

constexpr std::array kNames{"CLASSIC", "TIMED", "BLAST", "ADVANCE", "CHALLENGE"};

}  // namespace

std::string NameOf(GameMode mode) {
    // CLASSIC is 1 and reads entry 0; a value outside the enum throws std::out_of_range.
    return kNames.at(static_cast<size_t>(mode) - 1);
}

std::optional<GameMode> ModeNamed(std::string_view name) {
    for (size_t index = 0; index < kNames.size(); ++index) {
        if (name == kNames[index]) return static_cast<GameMode>(index + 1);
    }
    return std::nullopt;
}

}  // namespace BlockBuilder
