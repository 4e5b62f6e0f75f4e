#include "engine/core/utf8.h"

#include <algorithm>

namespace engine {

int LineOfOffset(std::string_view text, size_t offset) {
    const std::string_view before = text.substr(0, std::min(offset, text.size()));
    return 1 + static_cast<int>(std::ranges::count(before, '\n'));
}

}  // namespace engine
