/*
 * Stores the running game as XML in the settings and reads it back. SaveGame collects the grid,
 * the bombs, the shapes on offer, the score and the counters from the live objects, and
 * GetPreviousSessionData checks a stored record against the board as it is now. All of it goes by
 * GameController::gameMode, which therefore has to be set before any call.
 */
#include "minigames/block/board/game_progress_manager.h"

#include "engine/core/log.h"
#include "engine/device/resources.h"
#include "engine/device/settings.h"
#include "minigames/block/board/block_shape_spawner.h"
#include "minigames/block/board/game_board_generator.h"
#include "minigames/block/board/game_play.h"
#include "minigames/block/board/score_manager.h"
#include "minigames/block/board/timer.h"
#include "minigames/block/rules/text_formats.h"
#include "minigames/block/shell/game_controller.h"

namespace BlockBuilder {

namespace {

std::string Key() {
    // With the mode in the key, saving or clearing one mode leaves the games of the others alone.
    return "GameProgress" + NameOf(GameController::gameMode);
}

RecordLimits LimitsOfBoard() {
    const GameBoardGenerator& board = *GameBoardGenerator::Instance();
    const BlockShapeSpawner& spawner = *BlockShapeSpawner::Instance();
    RecordLimits limits{
        board.TotalRows, board.TotalColumns, static_cast<int>(spawner.ShapeContainers.size()), {}};
    // The spawner must have its active module by now, since it is dereferenced here. The ids of
    // that module are the ones a record is checked against.
    for (const ShapeBlockSpawn& spawn : spawner.ActiveShapeBlockModule->ShapeBlocks) {
        limits.shapeIds.insert(spawn.BlockID);
    }
    return limits;
}

void RecordGrid(PreviousSessionData& game) {
    const GameBoardGenerator& board = *GameBoardGenerator::Instance();
    for (int row = 0; row < board.TotalRows; ++row) {
        std::vector<int> ids;
        for (int column = 0; column < board.TotalColumns; ++column) {
            // Each place within TotalRows and TotalColumns must have a block, as the result is
            // dereferenced unchecked.
            const Block& block = *board.BlockAt(row, column);
            ids.push_back(block.blockID);
            // The bomb's place and counter are kept in a list of their own, beside the block ids.
            if (block.isBomb) game.placedBombInfo.push_back({row, column, block.bombCounter});
        }
        // One text for each row, from the first down, so a board of eight by eight gives eight
        // texts of eight ids.
        game.blockGridInfo.push_back(JoinNumbers(ids));
    }
}

}  // namespace

std::optional<PreviousSessionData> GameProgressManager::GetPreviousSessionData() {
    const std::string xml = engine::Settings::GetString(Key());
    // Having no record is the normal case and is not logged, unlike a record that is refused
    // below.
    if (xml.empty()) return {};
    std::optional<PreviousSessionData> game = ReadRecord(xml, GameController::gameMode);
    if (game && IsPlayable(*game, LimitsOfBoard())) return game;
    engine::Log::Warning("The saved game \"{}\" cannot be read; starting a new one", Key());
    return {};
}

void GameProgressManager::SaveGame() {
    const engine::Ref<GamePlay> play = GamePlay::Current();
    // Without a play window there is nothing to collect, and an earlier record stays as it is.
    if (!play) return;
    PreviousSessionData game;
    game.currentMode = GameController::gameMode;
    RecordGrid(game);
    game.shapeInfo = BlockShapeSpawner::Instance()->GetAllOnBoardShapeNames();
    game.score = ScoreManager::Instance()->GetScore();
    game.totalRescueDone = play->TotalRescueDone;
    game.totalFreeRescueDone = play->TotalFreeRescueDone;
    // Whole seconds are kept: 42.9 left is stored as 42.
    game.remainingTime = play->timeSlider->GetRemainingTime();
    game.movesCount = play->MoveCount;

    // A template that cannot be read is passed on as empty text. If no XML comes back, the earlier
    // record is not overwritten.
    if (const auto xml = WriteRecord(game, engine::Resources::ReadText("BoardTemplate").value_or(""))) {
        engine::Settings::SetString(Key(), *xml);
    } else {
        engine::Log::Error("The game was not saved: \"BoardTemplate\" is no XML document");
    }
}

void GameProgressManager::ClearProgress() {
    engine::Settings::Delete(Key());
}

}  // namespace BlockBuilder
