#include "ludo/session/service_replies.h"

#include "engine/core/lower_case.h"
#include "sdk/data/json_view.h"

namespace qo::ludo::game::ServiceReplies {
namespace {

using KUVSDK::JsonView;

JsonView DataOf(std::string_view text) {
    const JsonView reply = JsonView::Parse(text);
    return reply["status"].Flag() ? reply["data"] : JsonView();
}

}  // namespace

bool IsAccepted(std::string_view reply) {
    return JsonView::Parse(reply)["status"].Flag();
}

std::optional<int> Balance(std::string_view reply) {
    const JsonView tokens = DataOf(reply)["qo_tokens"];
    // What is absent, or no number, would read as 0.
    const std::string text = tokens.Text();
    if (text.empty() || (tokens.Int() == 0 && !text.starts_with('0'))) return std::nullopt;
    return tokens.Int();
}

std::optional<FeeTables> Fees(std::string_view reply) {
    const JsonView rows = DataOf(reply);
    if (!rows.IsArray()) return std::nullopt;

    FeeTables tables;
    for (const JsonView& row : rows.Items()) {
        const std::string type = row["type"].Text();
        if (type.empty() || engine::LowerCase(type) == "false") continue;
        FeeTable& table = type.find("TWO") != std::string::npos ? tables.twoPlayers : tables.fourPlayers;
        table.push_back({row["id"].Int(), row["entry_fee"].Int(), row["winning_amount"].Int()});
    }
    return tables;
}

std::string VoiceRoomId(std::string_view reply) {
    return JsonView::Parse(reply)["roomRecord"]["id"].Text();
}

}  // namespace qo::ludo::game::ServiceReplies
