/*
 * Finds the lines that a placed shape has completed, scores the move and clears the lines cell by
 * cell. CheckBoardStatus either refills the shape container at once or hands the full lines to
 * BreakAllCompletedLines, which starts a BreakThisLine routine for each. An empty Line stands for
 * a line that is not full. The routines hold changesUnderWay_ up for as long as they run, so
 * overlapping clears add up.
 */
#include <set>

#include "engine/core/time.h"
#include "framework/look/motion.h"
#include "minigames/block/board/block_shape_spawner.h"
#include "minigames/block/board/game_board_generator.h"
#include "minigames/block/board/game_play.h"
#include "minigames/block/board/score_manager.h"
#include "minigames/block/rules/scoring.h"
#include "minigames/block/shell/audio_manager.h"
#include "minigames/block/shell/game_controller.h"

namespace BlockBuilder {

namespace {

using engine::Ref;

constexpr double kBombStepDelaySeconds = 0.5;
constexpr double kColumnsAfterRowsSeconds = 0.1;
constexpr double kSecondsPerCell = 0.02;
constexpr float kShakePixelsPerLine = 5;

// A line without cells also passes the test and comes back empty, so callers need to check for
// emptiness alone.
Line IfFull(const Line& line) {
    const bool isFull = std::ranges::all_of(line, [](const Ref<Block>& cell) { return cell->isFilled; });
    return isFull ? line : Line{};
}

}  // namespace

Line GamePlay::Row(int rowID) const {
    Line row;
    // The cells keep their order in blockGrid, which is also the order in which BreakThisLine
    // clears them.
    std::ranges::copy_if(blockGrid, std::back_inserter(row),
                         [rowID](const Ref<Block>& cell) { return cell->rowID == rowID; });
    return row;
}

Line GamePlay::GetEntireRow(int rowID) const {
    return IfFull(Row(rowID));
}

Line GamePlay::GetEntireColumn(int columnID) const {
    Line column;
    std::ranges::copy_if(blockGrid, std::back_inserter(column),
                         [columnID](const Ref<Block>& cell) { return cell->columnID == columnID; });
    return IfFull(column);
}

void GamePlay::CheckBoardStatus(const engine::Refs<Block>& placed) {
    // The call comes a moment after the placing, and the game may have ended in between.
    if (phase_ == Phase::Over || GetObject().IsDoomed()) return;
    std::set<int> rowIDs;
    std::set<int> columnIDs;
    std::vector<Line> rows;
    std::vector<Line> columns;
    for (const Ref<Block>& cell : placed) {
        // The insert succeeds for the first square of a row only, so a line is not collected and
        // scored twice. A shape of two by two squares asks for two rows and two columns, not four
        // of each.
        if (rowIDs.insert(cell->rowID).second) rows.push_back(GetEntireRow(cell->rowID));
        if (columnIDs.insert(cell->columnID).second) columns.push_back(GetEntireColumn(cell->columnID));
    }
    std::erase(rows, Line{});
    std::erase(columns, Line{});

    const auto squares = static_cast<int>(placed.size());
    if (rows.empty() && columns.empty()) {
        BlockShapeSpawner::Instance()->FillShapeContainer();
        ScoreManager::Instance()->AddScore(PointsFor(squares, 0), /*doAnimate=*/true);
    } else {
        // The routine takes the lines by value, because these local vectors are gone while it is
        // still waiting.
        Run(BreakAllCompletedLines(rows, columns, squares));
    }
    if (HasBombs(GameController::gameMode)) {
        // The move number is copied now, so a further move within the half second does not change
        // which move is tested for a bomb.
        After(kBombStepDelaySeconds, [this, move = MoveCount] { UpdateBlockCount(move); });
    }
}

engine::Routine GamePlay::BreakAllCompletedLines(std::vector<Line> breakingRows,
                                                 std::vector<Line> breakingColumns,
                                                 int placingShapeBlockCount) {
    ++changesUnderWay_;
    const auto lines = static_cast<int>(breakingRows.size() + breakingColumns.size());
    const std::array sounds{lineClear1, lineClear2, lineClear3, lineClear4};
    // One line takes index 0, four take index 3, and six are capped at index 3 too. At least one
    // line is required: with none the index would wrap around and at() would throw.
    AudioManager::Instance()->PlaySound(sounds.at(std::min<size_t>(lines, sounds.size()) - 1));
    ScoreManager::Instance()->AddScore(PointsFor(placingShapeBlockCount, lines), /*doAnimate=*/true);
    look::Shake(GameBoardGenerator::Instance()->BoardContent, kShakePixelsPerLine * static_cast<float>(lines),
                0.3f);

    co_await engine::NextFrame();
    // The lines clear side by side. A cell where a full row and a full column cross is in both, so
    // ClearBlock is called on it twice.
    for (const Line& row : breakingRows) Run(BreakThisLine(row));
    if (!breakingRows.empty()) co_await engine::Seconds(kColumnsAfterRowsSeconds);
    for (const Line& column : breakingColumns) Run(BreakThisLine(column));
    BlockShapeSpawner::Instance()->FillShapeContainer();
    // Lines that are still clearing hold counts of their own, so the counter does not reach zero
    // before the last of them is done.
    --changesUnderWay_;
}

engine::Routine GamePlay::BreakThisLine(Line breakingLine) {
    ++changesUnderWay_;
    // By the clock, since a wait for each cell would be rounded up to whole frames.
    double due = engine::Time::Now();
    // Cells fall due at 0, 0.02, 0.04 seconds and so on. With frames of 0.05 seconds the first
    // goes at once and the next two together in the following frame, so a slow frame is caught up.
    for (const Ref<Block>& cell : breakingLine) {
        while (engine::Time::Now() < due) co_await engine::NextFrame();
        cell->ClearBlock(currentID);
        // The freed cell may make room for a shape that is being held over the board.
        RefreshHighlight();
        due += kSecondsPerCell;
    }
    --changesUnderWay_;
}

}  // namespace BlockBuilder
