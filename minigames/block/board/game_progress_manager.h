#pragma once

#include <optional>

#include "minigames/block/rules/previous_session_data.h"

namespace BlockBuilder {

/// Keeps one interrupted game for each mode in the stored settings. It works on the play window that is up.
class GameProgressManager {
public:
    /// Empty when there is no record, or one that this board could not take over.
    static std::optional<PreviousSessionData> GetPreviousSessionData();
    static void SaveGame();
    static void ClearProgress();
};

}  // namespace BlockBuilder
