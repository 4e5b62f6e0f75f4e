/*
 * Renders a Value as JSON text by visiting its variant; arrays and tables recurse through the same
 * converter. Exact types are lost: a Text and a string with the same characters look alike.
 */
#include <nlohmann/json.hpp>

#include "wire/value.h"

namespace wire {
namespace {

using nlohmann::json;

/// Turns each kind of value into its nearest JSON form.
struct JsonConverter {
    json operator()(std::monostate) const { return nullptr; }
    json operator()(const Text& value) const { return value.text; }
    json operator()(const Custom& value) const { return {{"type", value.code}, {"bytes", value.bytes}}; }

    json operator()(const Array& values) const {
        // Made an array explicitly, so that an empty one prints as [] and not null.
        json array = json::array();
        for (const Value& value : values) array.push_back(std::visit(*this, value.Alternatives()));
        return array;
    }

    json operator()(const Table& table) const {
        json object = json::object();
        for (const auto& [key, value] : table) object[key] = std::visit(*this, value.Alternatives());
        return object;
    }

    template <class Plain>
    json operator()(const Plain& value) const {
        return value;
    }
};

}  // namespace

// The -1 keeps the output on one line; the replace handler puts U+FFFD for invalid UTF-8, where
// the default would throw.
std::string ToJson(const Value& value) {
    return std::visit(JsonConverter{}, value.Alternatives())
        .dump(-1, ' ', false, json::error_handler_t::replace);
}

}  // namespace wire
