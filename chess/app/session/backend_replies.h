#pragma once

#include <optional>
#include <string>
#include <vector>

#include "chess/app/session/game_kinds.h"

/// What the backend's answers say. Each gives nothing for a refusal, and for text that is not what it should
/// be.
namespace ReDuzur::BackendReplies {

bool IsAccepted(const std::string& text);
std::optional<std::int64_t> Balance(const std::string& text);
/// Nothing also for a table without rows.
std::optional<std::vector<ChessGameMatchData>> BetTable(const std::string& text);

}  // namespace ReDuzur::BackendReplies
