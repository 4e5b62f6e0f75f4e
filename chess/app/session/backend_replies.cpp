#include "chess/app/session/backend_replies.h"

#include <charconv>

#include <nlohmann/json.hpp>

namespace ReDuzur::BackendReplies {
namespace {

using Json = nlohmann::json;

/// Null where there is no such member.
const Json& Member(const Json& object, const char* key) {
    static const Json kAbsent;
    return object.contains(key) ? object[key] : kAbsent;
}

Json Parse(const std::string& text) {
    return Json::parse(text, nullptr, /*allow_exceptions=*/false);
}

bool HasTrueStatus(const Json& reply) {
    const Json& status = Member(reply, "status");
    return status == true || status == 1 || status == "true";
}

Json AcceptedData(const std::string& text) {
    Json reply = Parse(text);
    return HasTrueStatus(reply) ? std::move(reply["data"]) : Json();
}

/// Numbers also come as text, and with a fraction that is dropped.
template <class Integer>
std::optional<Integer> ToInteger(const Json& value) {
    if (!value.is_number() && !value.is_string()) return std::nullopt;
    const std::string digits = value.is_string() ? value.get<std::string>() : value.dump();
    const char* end = digits.data() + digits.size();
    Integer number = 0;
    const auto [stop, error] = std::from_chars(digits.data(), end, number);
    if (error != std::errc{} || (stop != end && *stop != '.')) return std::nullopt;
    return number;
}

}  // namespace

bool IsAccepted(const std::string& text) {
    return HasTrueStatus(Parse(text));
}

std::optional<std::int64_t> Balance(const std::string& text) {
    return ToInteger<std::int64_t>(Member(AcceptedData(text), "qo_tokens"));
}

std::optional<std::vector<ChessGameMatchData>> BetTable(const std::string& text) {
    const Json rows = AcceptedData(text);
    if (!rows.is_array() || rows.empty()) return std::nullopt;
    std::vector<ChessGameMatchData> table;
    for (const Json& row : rows) {
        const auto id = ToInteger<int>(Member(row, "id"));
        const auto fee = ToInteger<int>(Member(row, "entry_fee"));
        const auto prize = ToInteger<int>(Member(row, "prize"));
        if (!id || !fee || !prize) return std::nullopt;
        table.push_back({*id, *fee, *prize});
    }
    return table;
}

}  // namespace ReDuzur::BackendReplies
