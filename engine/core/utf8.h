#pragma once

#include <string_view>

#include "wire/utf8.h"

namespace engine {

using wire::FindUtf8Fault;
using wire::Utf8Fault;

/// The longest start of well-formed `text` that has at most `mostBytes` bytes and ends between two
/// characters.
std::string_view Utf8Prefix(std::string_view text, size_t mostBytes);

/// The line, counted from 1, that holds the byte at `offset`.
int LineOfOffset(std::string_view text, size_t offset);

}  // namespace engine
