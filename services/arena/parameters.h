#pragma once

#include <chrono>
#include <string>

#include "services/common/clock.h"
#include "wire/arena_protocol.h"
#include "wire/message.h"

namespace services {

/// Texts come back in lists of all players, which must fit a frame even when every byte needs escaping.
inline constexpr size_t kLongestParameterBytes = 1024;

/// Throws wire::Error, as does RequireText for a parameter that is missing or not of the text type.
inline const std::string& CheckLength(const std::string& text, std::string_view key) {
    if (text.size() > kLongestParameterBytes) throw wire::Error(std::string(key) + " is too long");
    return text;
}

inline const std::string& RequireText(const wire::Table& parameters, std::string_view key) {
    return CheckLength(wire::Require<wire::Text>(parameters, key).text, key);
}

inline wire::Message SuccessReply(const std::string& command, wire::Table parameters = {}) {
    parameters["IS_SUCCESS"] = true;
    return wire::Message(wire::arena::Notice::Reply, command, std::move(parameters));
}

inline wire::Message FailureReply(const std::string& command, std::string error) {
    const wire::Table parameters{{"IS_SUCCESS", false}, {"ERROR", wire::Text{std::move(error)}}};
    return wire::Message(wire::arena::Notice::Reply, command, parameters);
}

inline std::int64_t UtcMilliseconds(const Clock& clock) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(clock.UtcNow().time_since_epoch()).count();
}

}  // namespace services
