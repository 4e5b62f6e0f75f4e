#pragma once

#include <cstdint>
#include <string_view>

namespace qo::ludo::gameplay {

/// The seats' colours, clockwise round the board. The numbers travel in room data.
enum class PlayerColors : std::uint8_t { Red = 0, Green = 1, Yellow = 2, Blue = 3 };
inline constexpr int kColorCount = 4;

/// Who plays a seat: someone on this device, someone on another, or the computer.
enum class PlayerType { Real = 0, Network = 1, Bot = 2 };

constexpr std::string_view NameOf(PlayerColors color) {
    switch (color) {
        case PlayerColors::Red: return "Red";
        case PlayerColors::Green: return "Green";
        case PlayerColors::Yellow: return "Yellow";
        case PlayerColors::Blue: return "Blue";
    }
    return {};
}

constexpr std::string_view NameOf(PlayerType type) {
    switch (type) {
        case PlayerType::Real: return "Real";
        case PlayerType::Network: return "Network";
        case PlayerType::Bot: return "Bot";
    }
    return {};
}

}  // namespace qo::ludo::gameplay
