/*
 * Judges a reply by its status first and reads its data only if that was accepted, so a refusal
 * that names a balance still yields none.
 */
#include "sdk/session/wallet_replies.h"

#include <string>

namespace KUVSDK::WalletReplies {
namespace {

bool SaysTrue(const JsonView& status) {
    const std::string json = status.Dump();
    // Compares the JSON as text, so 1.0 needs its own entry beside 1, and 2 fails.
    return json == "true" || json == "\"true\"" || json == "1" || json == "1.0";
}

}  // namespace

bool IsAccepted(std::string_view reply) {
    return SaysTrue(JsonView::Parse(reply)["status"]);
}

JsonView AcceptedData(std::string_view reply) {
    const JsonView answer = JsonView::Parse(reply);
    return SaysTrue(answer["status"]) ? answer["data"] : JsonView();
}

std::optional<std::int64_t> Balance(std::string_view reply) {
    return AcceptedData(reply)["qo_tokens"].Whole();
}

}  // namespace KUVSDK::WalletReplies
