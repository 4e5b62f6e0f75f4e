#pragma once

#include <optional>
#include <string_view>

namespace engine {

/// A key of the keyboard. Escape is also the phone's back key.
// clang-format off
enum class Key {
    None, Escape, Return, Space, Backspace, Delete, Tab, BackQuote, Left, Right, Up, Down, Home, End,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
};
// clang-format on

/// The key spelt as above in any case, with digits as "0" to "9".
std::optional<Key> KeyNamed(std::string_view name);

}  // namespace engine
