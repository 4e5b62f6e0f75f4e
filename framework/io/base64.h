#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace framework {

/// The standard alphabet, padded, on one line.
std::string ToBase64(std::string_view bytes);
/// Empty when `text` is not Base64. White space is skipped.
std::optional<std::string> FromBase64(std::string_view text);

}  // namespace framework
