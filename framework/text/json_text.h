#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace framework {

// These work for any record with to_json and from_json. The library is a template parameter so that only
// the source files that convert have to include <nlohmann/json.hpp>.

enum class JsonLayout { Compact, Indented, IndentedAscii };

/// Whether `T` is a pointer or optional, which may hold no record.
template <class T>
concept MaybeRecord = !std::is_convertible_v<T, std::string_view> && requires(const T& record) {
    !record;
    *record;
};

/// No record is written as null.
template <class T, class Json = nlohmann::json>
std::string ToJsonText(const T& record, JsonLayout layout) {
    if constexpr (MaybeRecord<T>) {
        return record ? ToJsonText(*record, layout) : "null";
    } else {
        const int indent = layout == JsonLayout::Compact ? -1 : 2;
        return Json(record).dump(indent, ' ', layout == JsonLayout::IndentedAscii,
                                 Json::error_handler_t::replace);
    }
}

/// No record when the text is empty, null, no JSON, or not the JSON of a `T`.
template <class T, class Json = nlohmann::json>
std::optional<T> FromJsonText(std::string_view text) {
    try {
        const Json document = Json::parse(text);
        if (!document.is_null()) return document.template get<T>();
    } catch (const typename Json::exception&) {
    }
    return std::nullopt;
}

}  // namespace framework
