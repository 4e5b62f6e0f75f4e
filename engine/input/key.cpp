/*
 * Finds the Key for a written name by computing letters and digits from their position and looking
 * up the rest in a table.
 */
#include "engine/input/key.h"

#include <string>
#include <utility>

#include "engine/core/lower_case.h"

namespace engine {
namespace {

// Names must be in lower case here, since they are compared with the lowered input.
constexpr std::pair<std::string_view, Key> kNamedKeys[] = {
    {"escape", Key::Escape},
    {"return", Key::Return},
    {"space", Key::Space},
    {"backspace", Key::Backspace},
    {"delete", Key::Delete},
    {"tab", Key::Tab},
    {"backquote", Key::BackQuote},
    {"left", Key::Left},
    {"right", Key::Right},
    {"up", Key::Up},
    {"down", Key::Down},
    {"home", Key::Home},
    {"end", Key::End},
};

// Needs A to Z and Digit0 to Digit9 to be consecutive in Key: 'c' - 'a' = 2 leads from A to C.
Key KeyAfter(Key first, int distance) {
    return static_cast<Key>(static_cast<int>(first) + distance);
}

}  // namespace

std::optional<Key> KeyNamed(std::string_view name) {
    const std::string lower = LowerCase(name);

    if (lower.size() == 1) {
        const char letter = lower.front();
        if (letter >= 'a' && letter <= 'z') return KeyAfter(Key::A, letter - 'a');
        if (letter >= '0' && letter <= '9') return KeyAfter(Key::Digit0, letter - '0');
    }
    for (const auto& [keyName, key] : kNamedKeys) {
        if (keyName == lower) return key;
    }
    // Reached by an empty name, a lone punctuation mark and "none" alike.
    return std::nullopt;
}

}  // namespace engine
