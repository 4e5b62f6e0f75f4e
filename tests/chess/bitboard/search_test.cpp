/*
 * Tests the search from its parts upwards: move sorting, the separate evaluation terms, whole
 * searches on small positions, and the table that spots repetitions. A searcher works on a board
 * it is given by reference, so tests load new positions into that board and expect it back
 * unchanged. The results are read from the searcher after StartSearch returns.
 */
#include "chess/bitboard/searcher.h"
#include "tests/chess/bitboard/positions.h"

namespace Chess::Core {

namespace {

Evaluation::EvaluationData WhiteTerms(std::string_view fen) {
    Evaluation evaluation;
    evaluation.Evaluate(BoardAfter(fen));
    return evaluation.whiteEval;
}

// The two moves that score 7 must keep their order, since an unstable sort would make the chosen
// move depend on chance.
TEST(MoveOrdering, SortsMovesWithTheirScoresAndKeepsTies) {
    std::array moves{Move(0, 1), Move(0, 2), Move(0, 3), Move(0, 4)};
    std::array scores{-5, 7, 9, 7};
    MoveOrdering::Sort(moves, scores);
    EXPECT_EQ(moves, (std::array{Move(0, 3), Move(0, 2), Move(0, 4), Move(0, 1)}));
    EXPECT_EQ(scores, (std::array{9, 7, 7, -5}));
}

TEST(Evaluation, ScoresEachTerm) {
    EXPECT_EQ(WhiteTerms("k7/4P3/8/8/8/8/8/K7 w - - 0 1").pawnScore, 120 - 10);
    EXPECT_EQ(WhiteTerms("k7/8/8/8/8/8/8/K5N1 w - - 0 1").pieceSquareScore, -40 - 50);
    // The kings on c6 and a8 are 2 files and 2 ranks apart, giving the 4 in 4 * 4. The black king
    // is 3 files and 3 ranks from the nearest centre square, giving the 6.
    EXPECT_EQ(WhiteTerms("k7/8/2K5/8/8/8/8/7R w - - 0 1").mopUpScore, 56 - 4 * 4 + 10 * 6);
    const std::string black = "rnbqkbnr/pppppppp/8/8/8/";
    EXPECT_EQ(WhiteTerms(black + "8/5PPP/6K1 w - - 0 1").pawnShieldScore, 0);
    EXPECT_EQ(WhiteTerms(black + "6P1/5P1P/6K1 w - - 0 1").pawnShieldScore, -36);
    EXPECT_EQ(WhiteTerms("rnbqkbnr/pppppp2/8/8/8/8/5PP1/6K1 w - - 0 1").pawnShieldScore, -4 * 4 - 25 - 25);
}

TEST(Evaluation, FavoursNeitherColour) {
    Evaluation evaluation;
    EXPECT_EQ(evaluation.Evaluate(BoardAfter(kStart)), 0);
    for (const std::string_view fen :
         {kBusyMiddlegame, std::string_view("8/2p5/3p4/KP5r/5p1k/8/4P1P1/8 w - - 0 1")}) {
        // Flipping swaps the colours and the side to move, so equal scores mean that the result is
        // seen from the side to move.
        EXPECT_EQ(evaluation.Evaluate(BoardAfter(fen)),
                  evaluation.Evaluate(BoardAfter(FenUtility::FlipFen(fen))));
    }
}

TEST(Search, FindsTheMoveThatMatters) {
    const struct {
        std::string_view why, fen, move;
        std::optional<int> eval;
    } cases[] = {
        {"mate in one", "r5k1/8/8/8/8/8/5PPP/6K1 b - - 0 1", "a8a1", 99999},
        {"mate in two by a sacrifice", "kbK5/pp6/1P6/8/8/8/8/R7 w - - 0 1", "a1a6", 99997},
        {"a fork by promotion", "8/2q1P1k1/8/8/8/8/P7/K7 w - - 0 1", "e7e8n", {}},
        {"no move at all", "7k/5Q2/6K1/8/8/8/8/8 b - - 0 1", "a1a1", {}},
    };
    Board board = BoardAfter(kStart);
    Searcher searcher(board);
    for (const auto& c : cases) {
        board.LoadPosition(c.fen);
        searcher.StartSearch(6);
        EXPECT_EQ(searcher.searchDiagnostics.move, c.move) << c.why;
        // A row without an expected score compares the result with itself, so only its move is
        // tested.
        EXPECT_EQ(searcher.BestEvalSoFar(), c.eval.value_or(searcher.BestEvalSoFar())) << c.why;
        EXPECT_EQ(board.CurrentFEN(), c.fen);
    }
}

TEST(Search, RepeatsAPositionToSaveALostGame) {
    // White is a knight against a queen. Putting it back on b1 recreates the first position with
    // Black to move, and the search counts that single repeat as a draw worth 0.
    Board board = BoardAfter("6qk/8/8/8/8/8/8/1N5K b - - 0 1", "h8h7 b1c3 h7h8");
    Searcher searcher(board);
    searcher.ClearForNewPosition();
    searcher.StartSearch(3);
    EXPECT_EQ(searcher.searchDiagnostics.move, "c3b1");
    EXPECT_EQ(searcher.BestEvalSoFar(), 0);
}

TEST(Search, HonoursAStopThatCameFirst) {
    Board board = BoardAfter(kStart);
    Searcher searcher(board);
    // StartSearch must not clear the earlier stop. It still has to leave a legal move, here b1a3.
    searcher.EndSearch();
    searcher.StartSearch();
    EXPECT_EQ(searcher.searchDiagnostics.move, "b1a3");
}

TEST(RepetitionTable, StaysInBoundsWhenEmptyOrOverfull) {
    RepetitionTable table;
    EXPECT_FALSE(table.Contains(0));
    // The flag on hash 10 hides the entries before it, so 9 is no longer found.
    for (std::uint64_t hash = 1; hash <= 300; ++hash) table.Push(hash, hash == 10);
    EXPECT_TRUE(table.Contains(10));
    EXPECT_FALSE(table.Contains(9));
    // Pops must match pushes even past the table's capacity: 295 of 300 leave hashes 1 to 5. The
    // newest, 5, is the current position and does not count as its own repeat.
    for (int i = 0; i < 295; ++i) table.TryPop();
    EXPECT_TRUE(table.Contains(4));
    EXPECT_FALSE(table.Contains(5));
}

}  // namespace

}  // namespace Chess::Core
