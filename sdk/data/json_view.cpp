#include "sdk/data/json_view.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/core/parse_number.h"
#include "sdk/data/text.h"

namespace KUVSDK {
namespace {

using Json = nlohmann::ordered_json;

constexpr double kLargestSafe = 9e18;

/// Far beyond any record of ours, and far below what would overflow the stack when it is copied or written.
constexpr int kDeepestNesting = 64;

}  // namespace

JsonView JsonView::Parse(std::string_view text) {
    const auto shallowEnough = [](int depth, Json::parse_event_t, Json&) { return depth < kDeepestNesting; };
    auto document = std::make_shared<const Json>(Json::parse(text, shallowEnough, false));
    return document->is_discarded() ? JsonView() : JsonView(std::move(document));
}

JsonView JsonView::operator[](std::string_view key) const {
    if (!IsObject()) return {};
    const auto member = node_->find(std::string(key));
    return member == node_->end() ? JsonView() : JsonView(Node(node_, &*member));
}

bool JsonView::IsObject() const {
    return node_ && node_->is_object();
}
bool JsonView::IsArray() const {
    return node_ && node_->is_array();
}

std::vector<JsonView> JsonView::Items() const {
    std::vector<JsonView> items;
    if (!IsObject() && !IsArray()) return items;
    for (const Json& item : *node_) items.push_back(JsonView(Node(node_, &item)));
    return items;
}

std::vector<std::string> JsonView::Keys() const {
    std::vector<std::string> keys;
    if (!IsObject()) return keys;
    for (const auto& member : node_->items()) keys.push_back(member.key());
    return keys;
}

std::string JsonView::Text() const {
    if (node_ && node_->is_string()) return node_->get<std::string>();
    return node_ && node_->is_number() ? Dump() : std::string();
}

bool JsonView::Flag() const {
    return node_ && node_->is_boolean() ? node_->get<bool>() : Text() == "true" || Long() != 0;
}

int JsonView::Int() const {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(Long(), Limits::min(), Limits::max()));
}

std::int64_t JsonView::Long() const {
    if (!node_) return 0;
    if (node_->is_string()) return ParseLong(node_->get_ref<const std::string&>());
    if (node_->is_boolean()) return node_->get<bool>();
    if (node_->is_number_float())
        return static_cast<std::int64_t>(std::clamp(Number(), -kLargestSafe, kLargestSafe));
    return node_->is_number() ? node_->get<std::int64_t>() : 0;
}

double JsonView::Number() const {
    return node_ && node_->is_number() ? node_->get<double>() : static_cast<double>(Long());
}

std::optional<std::int64_t> JsonView::Whole() const {
    if (!node_) return std::nullopt;
    if (node_->is_number_unsigned()) {
        const auto number = node_->get<std::uint64_t>();
        if (number > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
            return std::nullopt;
        return static_cast<std::int64_t>(number);
    }
    if (node_->is_number_integer()) return node_->get<std::int64_t>();
    if (node_->is_number_float()) {
        const double number = node_->get<double>();
        if (!(std::fabs(number) <= kLargestSafe)) return std::nullopt;
        return static_cast<std::int64_t>(number);
    }
    if (!node_->is_string()) return std::nullopt;
    std::string text = Trimmed(node_->get_ref<const std::string&>());
    if (const size_t point = text.find('.'); point != std::string::npos) {
        const bool digitsOnly = std::all_of(text.begin() + static_cast<std::ptrdiff_t>(point) + 1, text.end(),
                                            [](char c) { return c >= '0' && c <= '9'; });
        if (!digitsOnly) return std::nullopt;
        text.resize(point);
    }
    return engine::ParseNumber<std::int64_t>(text);
}

std::string JsonView::Dump() const {
    return node_ ? node_->dump() : std::string();
}

}  // namespace KUVSDK
