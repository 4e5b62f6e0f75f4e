#include "sdk/data/json_view.h"

#include <algorithm>
#include <limits>

#include <nlohmann/json.hpp>

#include "sdk/data/text.h"

namespace KUVSDK {
namespace {

using Json = nlohmann::ordered_json;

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
    constexpr double kLargestSafe = 9e18;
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

std::string JsonView::Dump() const {
    return node_ ? node_->dump() : std::string();
}

}  // namespace KUVSDK
