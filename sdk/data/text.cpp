#include "sdk/data/text.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/core/parse_number.h"

namespace KUVSDK {
namespace {

/// Where the value that begins at `start` ends: at its closing quote or, if it has no opening one, at a
/// comma.
size_t EndOfValue(const std::string& json, size_t start, bool quoted) {
    size_t at = start;
    while (at < json.size() && json[at] != (quoted ? '"' : ',')) at += json[at] == '\\' ? 2 : 1;
    return std::min(at, json.size());
}

}  // namespace

std::string Trimmed(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n\v\f";
    const size_t first = text.find_first_not_of(kBlanks);
    if (first == text.npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(kBlanks) - first + 1));
}

int ParseInt(std::string_view text) {
    return engine::ParseNumber<int>(Trimmed(text)).value_or(0);
}
std::int64_t ParseLong(std::string_view text) {
    return engine::ParseNumber<std::int64_t>(Trimmed(text)).value_or(0);
}

std::string TwoDigitClock(double seconds) {
    const auto whole = static_cast<int>(seconds);
    return fmt::format("{:02}:{:02}", whole / 60, whole % 60);
}

std::string WithMemberMasked(std::string json, std::string_view key) {
    for (size_t at = json.find(key); at != json.npos; at = json.find(key, at)) {
        at = json.find_first_not_of("\"' \t\r\n", at + key.size());
        if (at == json.npos || json[at] != ':') continue;
        at = json.find_first_not_of(" \t\r\n", at + 1);
        if (at == json.npos) break;
        const bool quoted = json[at] == '"';
        at += quoted;
        json.replace(at, EndOfValue(json, at, quoted) - at, "***");
    }
    return json;
}

}  // namespace KUVSDK
