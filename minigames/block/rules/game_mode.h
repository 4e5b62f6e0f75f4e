/*
 * Lists the modes and tells which extras each has, so that callers ask for a feature instead of
 * comparing modes.
 */
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace BlockBuilder {

// Counts from 1, which NameOf takes off and ModeNamed adds back.
enum class GameMode { CLASSIC = 1, TIMED, BLAST, ADVANCE, CHALLENGE };

enum class GameOverReason { OUT_OF_MOVES, BOMB_COUNTER_ZERO, TIME_OVER };

constexpr bool HasBombs(GameMode mode) {
    return mode == GameMode::BLAST || mode == GameMode::CHALLENGE;
}

constexpr bool HasTimeBar(GameMode mode) {
    return mode == GameMode::TIMED || mode == GameMode::CHALLENGE;
}

constexpr bool HasHarderShapes(GameMode mode) {
    return mode == GameMode::ADVANCE || mode == GameMode::CHALLENGE;
}

/// As stored settings spell it: "CLASSIC".
std::string NameOf(GameMode mode);
// Case counts, and an unknown name gives an empty result.
std::optional<GameMode> ModeNamed(std::string_view name);

}  // namespace BlockBuilder
