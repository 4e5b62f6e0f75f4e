/*
 * Lays the grid out around the origin of BoardContent and puts a saved game back on it. The saved
 * game is read first, because its rows decide the size from which the positions and the panel
 * follow. The cells then go into GamePlay's blockGrid row by row, an order on which BlockAt
 * depends. Squares, bombs, score and counts are restored last, once there are cells to take them.
 */
#include "minigames/block/board/game_board_generator.h"

#include <fmt/core.h>

#include "engine/core/split.h"
#include "minigames/block/board/game_play.h"
#include "minigames/block/board/game_progress_manager.h"
#include "minigames/block/board/score_manager.h"
#include "minigames/block/board/timer.h"
#include "minigames/block/rules/text_formats.h"
#include "minigames/block/shell/game_controller.h"

namespace BlockBuilder {

namespace {

using engine::Object;
using engine::Ref;
using engine::Vec2;

constexpr float kPanelScale = 0.92f;
const Vec2 kPanelOffset{0, -10};

}  // namespace

void GameBoardGenerator::GenerateBoard() {
    previousSessionData = GameProgressManager::GetPreviousSessionData();
    // A saved game without rows keeps the size that was set, and its score and counts are still
    // restored.
    if (previousSessionData && !previousSessionData->blockGridInfo.empty()) AdoptSavedSize();
    MeasureGrid();
    AddPanel();
    for (int row = 0; row < TotalRows; ++row) {
        for (int column = 0; column < TotalColumns; ++column) {
            GamePlay::Instance()->blockGrid.push_back(GenerateNewBlock(row, column));
        }
    }
    SetupPreviousSessionBoard();
}

void GameBoardGenerator::AdoptSavedSize() {
    // Read before the saved size overwrites both numbers.
    const Vec2 room{TotalColumns, TotalRows};
    TotalRows = static_cast<int>(previousSessionData->blockGridInfo.size());
    TotalColumns = static_cast<int>(engine::Split(previousSessionData->blockGridInfo.front(), ",").size());
    const Vec2 share = room / Vec2{TotalColumns, TotalRows};
    // With room for 10 by 10, a saved grid of 12 rows and 10 columns gets the scale 10 / 12, about
    // 0.83, on both axes. The 1 keeps a smaller grid from being enlarged.
    BoardContent->SetLocalScale(std::min({1.0f, share.x, share.y}));
}

void GameBoardGenerator::MeasureGrid() {
    const Ref<Object> sample = engine::Instantiate(emptyBlockTemplate);
    const glm::ivec2 size = engine::BoxOf(sample).Size();
    sample->Destroy();
    blockWidth = size.x;
    blockHeight = size.y;
    // Half the way from the first centre to the last, in whole units. Ten columns of width 60 with
    // a space of 5 give -(65 * 9) / 2 = -292.
    startPosx = -((blockWidth + blockSpace) * (TotalColumns - 1)) / 2;
    startPosy = ((blockHeight + blockSpace) * (TotalRows - 1)) / 2;
}

void GameBoardGenerator::AddPanel() {
    const Ref<Object> panel = engine::Instantiate(blockPanel, BoardContent);
    engine::Box& box = engine::BoxOf(panel);
    // The grid's share is divided by the scale that is applied below, so it ends up at full size:
    // 650 becomes about 707 and is scaled back to 650. The template's own size does shrink.
    box.SetSize(box.Size() + Pitch() * Vec2{TotalColumns, TotalRows} / kPanelScale).SetOffset(kPanelOffset);
    panel->SetLocalScale(kPanelScale);
}

Ref<Block> GameBoardGenerator::GenerateNewBlock(int rowIndex, int columnIndex) {
    const Ref<Object> cell = engine::Instantiate(emptyBlockTemplate, BoardContent);
    cell->SetName(fmt::format("Block-{}-{}", rowIndex, columnIndex));
    // Rows count downwards while y grows upwards, hence the minus, which BlockUnder reverses.
    engine::BoxOf(cell).SetOffset(Vec2{startPosx, startPosy} + Pitch() * Vec2{columnIndex, -rowIndex});
    const Ref<Block> block = cell->Get<Block>();
    block->rowID = rowIndex;
    block->columnID = columnIndex;
    ++cellIndex;
    return block;
}

void GameBoardGenerator::SetupPreviousSessionBoard() {
    // The restoring works from previousSessionData, which has been read by now, so the stored
    // progress is no longer needed for it.
    GameProgressManager::ClearProgress();
    if (!previousSessionData) return;
    const PreviousSessionData& game = *previousSessionData;

    for (int row = 0; row < std::ssize(game.blockGridInfo); ++row) {
        const std::vector<int> ids = ParseNumbers(game.blockGridInfo[row]);
        for (int column = 0; column < std::ssize(ids); ++column) {
            const Ref<Block> block = BlockAt(row, column);
            // The first row set the number of columns, so ids beyond it in a longer row find no
            // cell and are dropped.
            if (block && ids[column] >= 0) block->ConvertToFilledBlock(ids[column]);
        }
    }
    for (const PlacedBomb& bomb : game.placedBombInfo) {
        // After the squares, so that the bomb's picture replaces that of a square saved for the
        // same cell. The position must lie on the grid.
        BlockAt(bomb.rowID, bomb.columnID)->ConvertToBomb(bomb.bombCounter);
    }
    ScoreManager::Instance()->AddScore(game.score, /*doAnimate=*/false);

    GamePlay& play = *GamePlay::Instance();
    play.MoveCount = game.movesCount;
    play.TotalRescueDone = game.totalRescueDone;
    play.TotalFreeRescueDone = game.totalFreeRescueDone;
    if (HasTimeBar(GameController::gameMode)) play.timeSlider->SetTime(game.remainingTime);
}

Ref<Block> GameBoardGenerator::BlockAt(int row, int column) const {
    // The columns need their own check: on a grid 10 wide, row 2 and column 10 would give index
    // 30, the first cell of row 3.
    if (row < 0 || row >= TotalRows || column < 0 || column >= TotalColumns) return {};
    return GamePlay::Instance()->blockGrid.at(row * TotalColumns + column);
}

Ref<Block> GameBoardGenerator::BlockUnder(engine::Vec3 screenPoint) const {
    const Vec2 fromFirst = Vec2(BoardContent->ToLocal(screenPoint)) - Vec2{startPosx, startPosy};
    // A point 1.4 pitches right of the first centre and 2.6 below it rounds to (1, -3), which is
    // row 3, column 1. ToLocal has already allowed for a shrunk board.
    const glm::ivec2 steps = glm::round(fromFirst / Pitch());
    return BlockAt(-steps.y, steps.x);
}

}  // namespace BlockBuilder
