#pragma once

#include <optional>

#include "engine/core/template.h"
#include "minigames/block/board/block.h"
#include "minigames/block/rules/previous_session_data.h"
#include "minigames/block/singleton.h"

namespace BlockBuilder {

/// Builds the grid, and puts a saved game back on it.
class GameBoardGenerator : public Singleton<GameBoardGenerator> {
public:
    /// A saved game brings its own. One with more than these is shrunk to the same room.
    int TotalRows = 10;
    int TotalColumns = 10;
    int blockSpace = 5;
    engine::Ref<engine::Object> BoardContent;
    engine::Template emptyBlockTemplate;
    /// Its size is what it adds to that of the grid.
    engine::Template blockPanel;
    /// The centre of the top left cell.
    int startPosx = 0;
    int startPosy = 0;
    int blockWidth = 0;
    int blockHeight = 0;
    int cellIndex = 0;
    std::optional<PreviousSessionData> previousSessionData;

    void GenerateBoard();
    engine::Ref<Block> GenerateNewBlock(int rowIndex, int columnIndex);
    void SetupPreviousSessionBoard();

    /// Empty off the grid.
    engine::Ref<Block> BlockAt(int row, int column) const;
    /// A point in the gap between two cells belongs to the nearer.
    engine::Ref<Block> BlockUnder(engine::Vec3 screenPoint) const;

private:
    void AdoptSavedSize();
    void MeasureGrid();
    void AddPanel();
    /// From one cell's centre to the next one's.
    engine::Vec2 Pitch() const { return {blockWidth + blockSpace, blockHeight + blockSpace}; }
};

}  // namespace BlockBuilder
