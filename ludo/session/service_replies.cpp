/*
 * Picks the few values that the session needs out of JSON replies, as fee tables sorted by player
 * count or as a room's id.
 */
#include "ludo/session/service_replies.h"

#include "engine/core/lower_case.h"
#include "sdk/session/wallet_replies.h"

namespace qo::ludo::game::ServiceReplies {

using KUVSDK::JsonView;

std::optional<FeeTables> Fees(std::string_view reply) {
    const JsonView rows = KUVSDK::WalletReplies::AcceptedData(reply);
    if (!rows.IsArray()) return std::nullopt;

    FeeTables tables;
    for (const JsonView& row : rows.Items()) {
        const std::string type = row["type"].Text();
        // A row whose type is missing or reads "false" in any case is left out of both tables.
        if (type.empty() || engine::LowerCase(type) == "false") continue;
        // The match is case-sensitive, and a type without "TWO" falls to the four-player table.
        FeeTable& table = type.find("TWO") != std::string::npos ? tables.twoPlayers : tables.fourPlayers;
        table.push_back({row["id"].Int(), row["entry_fee"].Int(), row["winning_amount"].Int()});
    }
    return tables;
}

std::string VoiceRoomId(std::string_view reply) {
    return JsonView::Parse(reply)["roomRecord"]["id"].Text();
}

}  // namespace qo::ludo::game::ServiceReplies
