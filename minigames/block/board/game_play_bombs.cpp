/*
 * Carries out the bomb part of a move, which CheckBoardStatus sets off after a delay. The bombs on
 * the board count down first, and on a move that brings a bomb a new one then goes into a random
 * empty cell, so a new bomb does not lose a count on the move that brought it.
 */
#include "engine/core/random.h"
#include "minigames/block/board/block_shape_spawner.h"
#include "minigames/block/board/game_board_generator.h"
#include "minigames/block/board/game_play.h"
#include "minigames/block/rules/bomb_schedule.h"
#include "minigames/block/shell/audio_manager.h"

namespace BlockBuilder {

void GamePlay::UpdateBlockCount(int move) {
    // Asked again for each bomb and once more before placing, so that a change of phase in
    // mid-loop stops the rest.
    const auto isPlaying = [this] { return phase_ == Phase::Playing && !GetObject().IsDoomed(); };
    for (const engine::Ref<Block>& cell : blockGrid) {
        if (cell->isBomb && isPlaying()) cell->DecreaseCounter();
    }
    if (!isPlaying() || !BringsBomb(move)) return;
    PlaceAtRandomPlace();
    RefreshHighlight();
    // The bomb may have taken the last free place.
    BlockShapeSpawner::Instance()->CheckOnBoardShapeStatus();
}

void GamePlay::PlaceAtRandomPlace() {
    const int rowCount = GameBoardGenerator::Instance()->TotalRows;
    std::vector<int> rows;
    for (int row = 0; row < rowCount; ++row) {
        if (CheckRowForBombPlace(row)) rows.push_back(row);
    }
    // With no row on the list the draw may fall on a full row, and PlaceBombAtRow then leaves
    // without placing.
    PlaceBombAtRow(rows.empty() ? engine::Random().Range(0, rowCount) : engine::Random().Pick(rows));
}

Line GamePlay::EmptyCellsOf(int rowID) const {
    Line cells = Row(rowID);
    std::erase_if(cells, [](const engine::Ref<Block>& cell) { return cell->isFilled; });
    return cells;
}

bool GamePlay::CheckRowForBombPlace(int rowIndex) const {
    // A row of eight with seven filled cells is passed over, so a bomb does not take the last gap
    // of a row while roomier rows exist.
    return EmptyCellsOf(rowIndex).size() > 1;
}

void GamePlay::PlaceBombAtRow(int rowIndex) {
    const Line cells = EmptyCellsOf(rowIndex);
    if (cells.empty()) return;
    engine::Random().Pick(cells)->ConvertToBomb(kBombFuseMoves);
    AudioManager::Instance()->PlaySound(bombPlaceSound);
}

}  // namespace BlockBuilder
