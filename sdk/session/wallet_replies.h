#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "sdk/data/json_view.h"

/// Reads what the backend answers the board games' wallet: the fees, prizes, refunds, balances and
/// tournament results, and the tables of fees. Text that is not JSON is a refusal.
namespace KUVSDK::WalletReplies {

/// Whether the backend accepted the call. Only a plain true counts (the flag, the number 1 or the text
/// "true"), so that no refusal, however it is written, reads as a charge or a payment.
bool IsAccepted(std::string_view reply);
/// The `data` of an accepted reply, and nothing for a refusal.
JsonView AcceptedData(std::string_view reply);
/// The balance that an accepted reply states, as a whole number; nothing for a refusal or a reply that
/// states none.
std::optional<std::int64_t> Balance(std::string_view reply);

}  // namespace KUVSDK::WalletReplies
