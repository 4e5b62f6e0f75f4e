#pragma once

#include "framework/text/json_text.h"

namespace CustomExtensions {

/// Minutes and seconds, as "02 : 05". Hours are dropped.
std::string GetFormattedTime(float totalSeconds);

template <class T>
std::string ToJson(const T& t) {
    return framework::ToJsonText(t, framework::JsonLayout::Compact);
}

template <class T>
std::optional<T> ToObject(std::string_view json) {
    return framework::FromJsonText<T>(json);
}

}  // namespace CustomExtensions
