/*
 * Turns the backend's bet table into rows the game can use, all or nothing, so a caller never gets
 * part of a table.
 */
#include "chess/app/session/backend_replies.h"

#include <limits>

namespace ReDuzur::BackendReplies {
namespace {

using KUVSDK::JsonView;

/// Numbers also come as text, and with a fraction that is dropped.
std::optional<int> WholeInt(const JsonView& value) {
    using Limits = std::numeric_limits<int>;
    // Compared as 64 bits before narrowing: 3000000000 is above the largest int, 2147483647, and
    // gives nothing instead of a wrapped number.
    const std::optional<std::int64_t> number = value.Whole();
    if (!number || *number < Limits::min() || *number > Limits::max()) return std::nullopt;
    return static_cast<int>(*number);
}

}  // namespace

std::optional<std::vector<ChessGameMatchData>> BetTable(const std::string& text) {
    const JsonView rows = KUVSDK::WalletReplies::AcceptedData(text);
    if (!rows.IsArray()) return std::nullopt;
    std::vector<ChessGameMatchData> table;
    for (const JsonView& row : rows.Items()) {
        const auto id = WholeInt(row["id"]);
        const auto fee = WholeInt(row["entry_fee"]);
        const auto prize = WholeInt(row["prize"]);
        if (!id || !fee || !prize) return std::nullopt;
        table.push_back({*id, *fee, *prize});
    }
    // GameData::SetBetAmount needs at least one row, so an empty table is refused and the present
    // rows stay.
    if (table.empty()) return std::nullopt;
    return table;
}

}  // namespace ReDuzur::BackendReplies
