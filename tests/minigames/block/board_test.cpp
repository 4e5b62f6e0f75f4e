/*
 * Plays the block puzzle with a finger and checks what the board, the score and the saved record
 * say afterwards. Cases set cells and offered shapes directly, drop a shape, then wait for
 * clearing, bombs or the dead-end test to catch up. Those delays matter, since some cases act
 * while a line is still clearing or a shape is still held. Saved games go into the settings before
 * the mode's button is pressed, because the mode takes up its record when it starts.
 */
#include "engine/device/settings.h"
#include "minigames/block/board/game_progress_manager.h"
#include "minigames/block/board/timer.h"
#include "tests/minigames/block/puzzle_test.h"

namespace BlockBuilder {
namespace {

using BlockBoard = PuzzleTest;

TEST_F(BlockBoard, AShapeLandsByItsFirstSquareOrSlidesBack) {
    StartMode("btn-classic");
    Offer({kTwoByTwo, kCornerOpenTopLeft, kSingle});
    Place(0, 0, 0);
    EXPECT_EQ(host.TextOf("FloatingScore"), "+20");

    // Three ways not to fit: (1, 1) is taken by the two-by-two, from (9, 5) the lower squares hang
    // below the board, and from (4, 0) the lower left one would need column -1.
    for (const auto& [row, column] : {std::pair{1, 1}, {9, 5}, {4, 0}}) {
        Place(1, row, column);
        host.Wait(0.5);
        EXPECT_EQ(FilledCount(), 4) << row << ", " << column;
        EXPECT_LT(glm::length(Spawner().OfferedShapes().front()->GetObject().LocalPosition()), 1);
        EXPECT_FALSE(Play().currentShape);
    }

    Place(1, 4, 4);
    EXPECT_TRUE(Cell(4, 4).isFilled && Cell(5, 3).isFilled && Cell(5, 4).isFilled);
    EXPECT_EQ(Spawner().GetAllOnBoardShapeNames(), "-1,-1,0");
    Place(2, 9, 9);
    EXPECT_EQ(Spawner().OfferedShapes().size(), 3);
    host.Wait(0.3);
    // Five points a square: 4 + 3 + 1 squares make 40.
    EXPECT_EQ(host.TextOf("Score"), "40");
}

TEST_F(BlockBoard, ThePoolDealsEachShapeAsOftenAsItsWeight) {
    StartMode("btn-classic");
    auto& shapes = Spawner().shapeBlockList.ShapeBlocks;
    shapes.resize(3);
    shapes[0].spawnProbability = 3;
    shapes[1].spawnProbability = 0;
    shapes[2].spawnProbability = 1;
    // The shapes already dealt came from a pool built with the old weights; emptied, it is built
    // again from 3, 0 and 1.
    Spawner().shapeBlockProbabilityPool.clear();

    std::vector<int> dealt;
    for (int round = 0; round < 4; ++round) {
        Offer({});
        Spawner().FillShapeContainer();
        for (const auto& shape : Spawner().OfferedShapes()) dealt.push_back(shape->ShapeID);
    }
    // Four rounds of three are 12 shapes, which is three whole pools of 3 + 0 + 1. The counts are
    // therefore exact, whatever the order within a pool.
    EXPECT_EQ(std::ranges::count(dealt, 0), 9);
    EXPECT_EQ(std::ranges::count(dealt, 2), 3);
}

TEST_F(BlockBoard, ARowAndAColumnScoreTogetherAndClearTheirCrossingTwice) {
    StartMode("btn-classic");
    // Fills row 4 and column 2 except for their crossing. With the next two cells emptied, the
    // three-across closes both lines in one move.
    FillWhere([](int row, int column) { return (row == 4) != (column == 2); });
    Cell(4, 3).ClearBlock(-1);
    Cell(4, 4).ClearBlock(99);
    Offer({kThreeAcross, kSingle});
    Place(0, 4, 2);
    // Three squares bring 15, and the two lines together 80.
    EXPECT_EQ(host.TextOf("FloatingScore"), "+95");
    host.Wait(0.5);
    EXPECT_EQ(FilledCount(), 0);
    // The crossing is cleared once for each line, which leaves it one child more than a cell of
    // the row that was cleared once.
    EXPECT_EQ(Cell(4, 2).GetObject().ChildCount(), Cell(4, 1).GetObject().ChildCount() + 1);
}

TEST_F(BlockBoard, AShapeThatFitsOnlyOnceTheLastCellIsClearedIsNoDeadEnd) {
    // A column this long is still being cleared when the fit test is due.
    OpenMenu();
    // The record makes a board of 20 rows and one column with only the top cell free. The single
    // fills it and starts the clearing, and shape 4, three squares high, is left over.
    PreviousSessionData game{.shapeInfo = "0,4"};
    game.blockGridInfo.assign(20, "0");
    game.blockGridInfo.front() = "-1";
    engine::Settings::SetString("GameProgressCLASSIC", WriteRecord(game, "<Board/>").value());
    Press("btn-classic");
    AwaitShapes();
    // Whatever is cleared early is taken again, so that only the last three cells make room.
    Place(0, 0, 0);
    // The filling sits inside the condition, so it is repeated at each check until the board
    // settles. Only rows 17 to 19 stay free, just enough for the shape.
    host.Until([] {
        FillWhere([](int row, int) { return row < 17; });
        return Play().IsSettled();
    });
    host.Wait(3);
    EXPECT_FALSE(host.Shows("GameOver"));
}

TEST_F(BlockBoard, AShapeDroppedOnALineThatIsStillClearingKeepsItsSquares) {
    StartMode("btn-classic");
    // The row frees this corner at once, and the column comes by last.
    FillWhere([](int row, int column) { return (row == 9) != (column == 0); });
    Offer({kSingle, kSingle, kSingle});
    Place(0, 9, 0);
    Place(1, 9, 0);
    host.Wait(1);
    // The first single scores 5 and 80 for the two lines, the second its own 5. The column's late
    // clearing must not take the second one away.
    EXPECT_EQ(Score(), 85 + 5);
    EXPECT_TRUE(Cell(9, 0).isFilled);
}

TEST_F(BlockBoard, ABombThatLandsUnderAHeldShapeStaysAndRefusesIt) {
    StartMode("btn-classic");
    Offer({kTwoByTwo});
    Hold(0, 3, 3);
    ASSERT_EQ(Play().highlightingBlocks.size(), 4);
    // One of the four cells lit under the shape becomes a bomb before the finger lifts, so the
    // drop has to test the cells again rather than trust the highlight. The one filled cell
    // counted below is the bomb itself.
    Cell(4, 4).ConvertToBomb(9);
    host.Up();
    host.Wait(0.3);
    EXPECT_EQ(FilledCount(), 1);
    EXPECT_EQ(Cell(4, 4).blockImage->sprite, Play().BombSprite);
    EXPECT_EQ(Score(), 0);
}

/// Plays BLAST without its help window.
class BlockBombs : public PuzzleTest {
protected:
    void Start(const std::string& record = {}) {
        OpenMenu();
        engine::Settings::SetInt("isHelpShown_BLAST", 1);
        engine::Settings::SetString("GameProgressBLAST", record);
        Press("btn-blast");
        AwaitShapes();
    }
};

TEST_F(BlockBombs, ARestoredGameGoesOnWhereItStopped) {
    std::string rows = "<Row>9,-1,-1,-1,-1,-1,-1,-1</Row>";
    for (int row = 1; row < 8; ++row) rows += "<Row>-1,-1,-1,-1,-1,-1,-1,-1</Row>";
    Start("<Game><ModeName>BLAST</ModeName><BlockData>" + rows +
          "</BlockData><ShapeInfo>-1,4,-1</ShapeInfo><Score>120</Score><TotalRescueDone>0</TotalRescueDone>"
          "<TotalFreeRescueDone>0</TotalFreeRescueDone><MovesCount>13</MovesCount>"
          "<PlacedBombs><Bomb rowID='7' columnID='7' bombCounter='5'/></PlacedBombs></Game>");
    // The record has eight rows of eight, so the board takes its size from there and not from the
    // mode's usual 10 by 10.
    EXPECT_EQ(Play().blockGrid.size(), 64);
    EXPECT_EQ(Cell(0, 0).blockID, 9);
    EXPECT_EQ(BlockShapeSpawner::ShapeIn(Spawner().ShapeContainers[1])->ShapeID, 4);
    // The record is removed once it has been taken up.
    EXPECT_FALSE(engine::Settings::Has("GameProgressBLAST"));

    // This is move 14, which brings a bomb. The restored one ticks from 5 to 4, the new one shows
    // 9, and the three squares raise 120 to 135.
    Place(1, 2, 2);
    EXPECT_EQ(Spawner().OfferedShapes().size(), 3);
    host.Wait(0.8);
    EXPECT_EQ(Score(), 135);
    std::vector<std::string> counters;
    for (const auto& cell : Play().blockGrid) {
        if (cell->isBomb) counters.push_back(cell->txtCounter->Text());
    }
    EXPECT_THAT(counters, testing::UnorderedElementsAre("4", "9"));

    GameProgressManager::SaveGame();
    const std::string saved = engine::Settings::GetString("GameProgressBLAST");
    Start(saved);
    // One restored block, three placed squares and two bombs. Saving again without a move must
    // give the same text, so nothing is lost on the way through a record.
    EXPECT_EQ(FilledCount(), 6);
    GameProgressManager::SaveGame();
    EXPECT_EQ(engine::Settings::GetString("GameProgressBLAST"), saved);
}

TEST_F(BlockBombs, AnUnreadableRecordIsDroppedForANewGame) {
    Start(WriteRecord({.blockGridInfo = {"999,-1"}}, "<Board/>").value());
    EXPECT_EQ(Play().blockGrid.size(), 100);
    EXPECT_EQ(FilledCount(), 0);
    EXPECT_FALSE(engine::Settings::Has("GameProgressBLAST"));
}

TEST_F(BlockBombs, ClearingItsLineDefusesABombAndOneThatRunsOutEndsTheGame) {
    Start();
    FillWhere([](int row, int column) { return row == 0 && column > 1; });
    Cell(0, 1).ConvertToBomb(1);
    Cell(5, 5).ConvertToBomb(2);
    Offer({kSingle, kSingle, kSingle});
    // The single completes row 0 on the very move that would take the first bomb from 1 to 0, so
    // clearing has to win over running out. The second bomb goes to 1, and the next move sets it
    // off.
    Place(0, 0, 0);
    host.Wait(1);
    EXPECT_FALSE(Cell(0, 1).isBomb || host.Shows("GameOver"));
    Place(1, 0, 0);
    host.Until("Boom!", 1);
}

TEST_F(BlockBombs, ABombOnTheLastFreePlaceIsADeadEnd) {
    // Row 0 is the only one that can take a bomb, and each of its free cells is needed by the one shape left.
    Start(WriteRecord({.blockGridInfo = {"-1,-1,-1", "0,0,-1"}, .shapeInfo = "3,3,3"}, "<Board/>").value());
    // Five is the first move number that brings a bomb, so no moves have to be played for it.
    Play().UpdateBlockCount(5);
    host.Until("Alert", 1);
}

TEST_F(BlockBoard, WithNoRescueLeftADeadEndEndsTheGameWithoutTheAlert) {
    StartMode("btn-classic");
    Play().MaxAllowedRescuePerGame = 0;
    GetStuck();
    host.Until("GameOver", 0.4);
}

TEST_F(BlockBoard, TheModeTimerIsRestoredHeldByThePauseWindowAndEndsTheGame) {
    OpenMenu();
    const PreviousSessionData game{.currentMode = GameMode::TIMED, .remainingTime = 5};
    engine::Settings::SetString("GameProgressTIMED", WriteRecord(game, "<Board/>").value());
    Press("btn-timed");
    Press("Button-Pause");
    // Longer than the 5 seconds restored, so a clock that ran on under the window would have ended
    // the game.
    host.Wait(6);
    EXPECT_EQ(Play().timeSlider->GetRemainingTime(), 4);
    // A little over 2 seconds are left now: still playing after 2, over soon after.
    Play().timeSlider->AddSeconds(-2);
    Press("Button-Resume");
    host.Wait(2);
    EXPECT_FALSE(host.Shows("GameOver"));
    host.Until("Time's up!", 1.5);
}

}  // namespace
}  // namespace BlockBuilder
