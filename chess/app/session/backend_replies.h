#pragma once

#include <optional>
#include <string>
#include <vector>

#include "chess/app/session/game_kinds.h"
#include "sdk/session/wallet_replies.h"

/// What the backend's answers say. Each gives nothing for a refusal, and for text that is not what it should
/// be.
namespace ReDuzur::BackendReplies {

// The wallet's answers read as the other board game reads them.
using KUVSDK::WalletReplies::Balance;
using KUVSDK::WalletReplies::IsAccepted;
/// Nothing also for a table without rows.
std::optional<std::vector<ChessGameMatchData>> BetTable(const std::string& text);

}  // namespace ReDuzur::BackendReplies
