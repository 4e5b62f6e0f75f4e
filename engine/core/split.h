#pragma once

#include <string_view>
#include <vector>

namespace engine {

/// The pieces of `text` between any of the `separators`. Empty ones are kept, so there is always one more
/// than there are separators in it.
inline std::vector<std::string_view> Split(std::string_view text, std::string_view separators) {
    std::vector<std::string_view> pieces;
    for (size_t end = text.find_first_of(separators); end != text.npos;
         end = text.find_first_of(separators)) {
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    pieces.push_back(text);
    return pieces;
}

}  // namespace engine
