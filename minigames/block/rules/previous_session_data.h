#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "minigames/block/rules/game_mode.h"

namespace BlockBuilder {

/// Stands for an empty cell or slot where a shape's id is expected.
inline constexpr int kNoShape = -1;

struct PlacedBomb {
    int rowID = 0;
    int columnID = 0;
    int bombCounter = 0;

    bool operator==(const PlacedBomb&) const = default;
};

/// An interrupted game, as it is kept in the stored settings.
struct PreviousSessionData {
    GameMode currentMode = GameMode::CLASSIC;
    /// Top row first; each is its cells' shape ids, separated by commas.
    std::vector<std::string> blockGridInfo;
    /// The slots' shape ids, separated by commas.
    std::string shapeInfo;
    int score = 0;
    int totalRescueDone = 0;
    int totalFreeRescueDone = 0;
    int coinsEarned = 0;
    std::vector<PlacedBomb> placedBombInfo;
    int remainingTime = 0;
    int movesCount = 0;

    bool operator==(const PreviousSessionData&) const = default;
};

/// What the game that is to take a record over can hold.
struct RecordLimits {
    /// The grid's size when the record has no rows.
    int rows = 0;
    int columns = 0;
    int slots = 0;
    std::set<int> shapeIds;
};

/// Empty unless `xml` is a whole record. Bombs and time are read only if `playedMode` has them.
std::optional<PreviousSessionData> ReadRecord(std::string_view xml, GameMode playedMode);
/// Fills in `blank`, a document with only a root. Empty if it is not that.
std::optional<std::string> WriteRecord(const PreviousSessionData& game, std::string_view blank);
bool IsPlayable(const PreviousSessionData& game, const RecordLimits& limits);

}  // namespace BlockBuilder
