/*
 * Checks that a game survives being copied, saved and stepped back and forth. The History fixture
 * ties an InstanceHistory to a live game: moves made through Play are recorded without a further
 * call, and undo and redo act on that same game.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "chess/rules/instance_history.h"
#include "chess/rules/named_values.h"
#include "tests/chess/rules/play.h"

namespace ChessEngine {

namespace {

TEST(Snapshots, AndCopiesCarryEveryRight) {
    Instance game(kStartFen);
    // Leaves Black without the king-side right and White with an en passant chance, so the copies
    // have both to carry.
    Play(game, "e2e4 g8f6 e4e5 h8g8 a2a3 d7d5");
    const Serialization::SerializedChessInstance snapshot(game);
    Instance restored(snapshot);
    Instance copy(game);
    for (Instance* other : {&restored, &copy}) {
        EXPECT_EQ(other->GenerateFENString(), game.GenerateFENString());
        EXPECT_TRUE(Play(*other, "e5d6"));
        EXPECT_EQ(other->Table.PieceCount(), 31);
    }
    EXPECT_EQ(game.Table.PieceCount(), 32);

    const nlohmann::json values = snapshot;
    // The stored tile is the one the pawn stands on, d5, and not the d6 that a FEN would name.
    EXPECT_EQ(values["EnPassantEligibleTile"].get<TileIndex>().GetTileID(), "d5");
    EXPECT_EQ(values["SerializedTable"]["SerializedPieces0_Type"], "SerializedRook");
}

struct History : testing::Test {
    Instance game{kStartFen};
    // Declared after the game it points to, so it is destroyed first.
    Undo::InstanceHistory history{&game};
};

TEST_F(History, RecordsAMateOnceThroughUndoAndRedo) {
    Play(game, "f2f3 e7e5 g2g4 d8h4");
    // A mating move does not pass the turn, and undo and redo must cope with that.
    EXPECT_EQ(game.turn, ChessColor::Black);
    history.UndoMove();
    history.RedoMove();
    EXPECT_EQ(history.MoveHistoryCount(), 4);
    history.UndoMove();
    Play(game, "a7a6");
    EXPECT_EQ(history.MoveHistoryCount(), 4);
    game.EndGame(ChessColor::White, GameOverReason::Forfeit);
    EXPECT_EQ(history.MoveHistoryCount(), 4);
}

TEST_F(History, UndoesAndRedoesCaptures) {
    Play(game, "e2e4 d7d5 e4d5");
    const std::string end = game.GenerateFENString();
    int emptied = 0;
    history.MoveHistoryEmptied.Listen([&](Instance*) { ++emptied; });
    for (int i = 0; i < 3; ++i) history.UndoMove();
    EXPECT_EQ(game.GenerateFENString(), kStartFen);
    EXPECT_EQ(emptied, 1);
    EXPECT_THROW(history.UndoMove(), std::logic_error);
    for (int i = 0; i < 3; ++i) history.RedoMove();
    EXPECT_EQ(game.GenerateFENString(), end);
}

TEST_F(History, KeepsUndoneMovesOnlyWhileTheyAreReplayed) {
    Play(game, "e2e4 e7e5 g1f3 b8c6");
    for (int i = 0; i < 3; ++i) history.UndoMove();
    // Only e2e4 is left on the board. Repeating the first undone move keeps the other two for
    // redo, while d2d4 differs from g1f3 and discards them.
    Play(game, "e7e5");
    EXPECT_EQ(history.UndoneMovesCount(), 2);
    Play(game, "d2d4");
    EXPECT_EQ(history.UndoneMovesCount(), 0);
    history.UndoMove();
    game.ResetGame();
    EXPECT_EQ(history.MoveHistoryCount() + history.UndoneMovesCount(), 0);
}

}  // namespace

}  // namespace ChessEngine
