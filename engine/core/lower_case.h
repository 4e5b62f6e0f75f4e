#pragma once

#include <string>
#include <string_view>

namespace engine {

/// `text` with its ASCII capitals made small.
inline std::string LowerCase(std::string_view text) {
    std::string lower(text);
    for (char& letter : lower) {
        if (letter >= 'A' && letter <= 'Z') letter += 'a' - 'A';
    }
    return lower;
}

}  // namespace engine
