/*
 * Checks the text side of the chess engine: move names in both notations, game records, diagrams,
 * mirrored positions and the opening book, along with the verdicts on drawn games. Boards are
 * built by playing named moves from a FEN, so these tests rely on the name reader as well. Names
 * are tested as round trips, from coordinates to a move, to short notation and back.
 */
#include <gmock/gmock.h>

#include "chess/bitboard/opening_book.h"
#include "chess/bitboard/pgn_creator.h"
#include "tests/chess/bitboard/positions.h"
#include "tests/support/log_capture.h"

namespace Chess::Core {

namespace {

using namespace MoveUtility;

// The last three rows need a hint about which knight moves. The file is enough against a knight on
// f1, the rank is needed against one on the same file, and with both rivals present b1 must be
// given in full.
TEST(Notation, NamesMovesUnambiguouslyAndReadsThemBack) {
    const struct {
        std::string_view fen, uci, san;
    } cases[] = {
        {kStart, "g1f3", "Nf3"},
        {kBusyMiddlegame, "e1c1", "O-O-O"},
        {kBusyMiddlegame, "d5e6", "dxe6"},
        {"7k/8/8/2Pp4/8/8/8/K7 w - d6 0 1", "c5d6", "cxd6"},
        {"7k/4P3/7K/8/8/8/8/8 w - - 0 1", "e7e8q", "e8=Q#"},
        {"3r4/4P1k1/8/8/8/8/8/K7 w - - 0 1", "e7d8n", "exd8=N"},
        {"7k/8/8/8/8/8/8/KN3N2 w - - 0 1", "b1d2", "Nbd2"},
        {"7k/8/8/8/8/1N6/8/KN6 w - - 0 1", "b3d2", "N3d2"},
        {"7k/8/8/8/8/1N6/8/KN3N2 w - - 0 1", "b1d2", "Nb1d2"},
    };
    for (const auto& c : cases) {
        Board board = BoardAfter(c.fen);
        const Move move = GetMoveFromUCIName(c.uci, board);
        EXPECT_EQ(GetMoveNameSAN(move, board), c.san);
        EXPECT_EQ(GetMoveNameUCI(GetMoveFromSAN(board, c.san)), c.uci);
    }
    // Both readers get the same texts and answer with a null move instead of throwing. "e2e5" is
    // well formed but not legal.
    for (const char* text : {"", "e2", "z9z9", "e2e5", "=", "Ke2"}) {
        EXPECT_TRUE(GetMoveFromUCIName(text, BoardAfter(kStart)).IsNull()) << text;
        EXPECT_TRUE(GetMoveFromSAN(BoardAfter(kStart), text).IsNull()) << text;
    }
}

TEST(Notation, WritesGamesMirrorsAndDiagrams) {
    const Board board = BoardAfter(kStart, "f2f3 e7e5 g2g4 d8h4");
    EXPECT_EQ(PGNCreator::CreatePGN(board, Arbiter::GetGameState(board), "Ann"),
              "[White \"Ann\"]\n[Result \"WhiteIsMated\"]\n1. f3 e5 2. g4 Qh4# ");
    // The parentheses mark the piece that moved last, here the queen on h4.
    EXPECT_THAT(board.ToString(), testing::HasSubstr("|   |   |   |   |   |   | P |(q)| 4\n"));
    EXPECT_EQ(FenUtility::FlipFen("r3k3/8/8/2Pp4/8/8/8/4K2R w Kq d6 0 9"),
              "4k2r/8/8/8/2pP4/8/8/R3K3 b Qk d3 0 9");
}

// A rook move at a clock of 99 brings it to 100, the limit. Four knight moves show the start
// position for the second time, which is not yet a draw, and eight show it for the third. Lone
// bishops draw on a8 and b1, both light squares, but not on b8 and b1.
TEST(Arbiter, KnowsEveryDraw) {
    const struct {
        std::string_view fen, moves;
        GameResult result;
    } cases[] = {
        {"7k/8/6K1/8/8/8/8/5Q2 w - - 0 1", "f1f7", GameResult::Stalemate},
        {"7k/8/8/8/8/8/8/KR6 w - - 99 80", "b1b2", GameResult::FiftyMoveRule},
        {kStart, "g1f3 g8f6 f3g1 f6g8", GameResult::InProgress},
        {kStart, "g1f3 g8f6 f3g1 f6g8 g1f3 g8f6 f3g1 f6g8", GameResult::Repetition},
        {kStart, "g1f3 g8f6 f3g1 f6g8 g1f3 g8f6 f3g1 f6g8 g1f3 g8f6 f3g1 f6g8", GameResult::Repetition},
        {"b6k/8/8/8/8/8/8/KB6 w - - 0 1", "", GameResult::InsufficientMaterial},
        {"1b5k/8/8/8/8/8/8/KB6 w - - 0 1", "", GameResult::InProgress},
        {"7k/8/8/8/8/8/8/KNN5 w - - 0 1", "", GameResult::InProgress},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Arbiter::GetGameState(BoardAfter(c.fen, c.moves)), c.result) << c.fen << c.moves;
}

const std::string kAfterE4Entry = "pos rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq -\n";

TEST(OpeningBook, FlattensPlayCountsIntoWeights) {
    OpeningBook book(kAfterE4Entry + "e7e5 100\nc7c5 6\n", engine::RandomSource(1));
    // The knights go out and back first, so the move number differs from that of a plain e2e4. The
    // entry must be found all the same.
    const Board board = BoardAfter(kStart, "g1f3 g8f6 f3g1 f6g8 e2e4");
    int common = 0;
    // By the raw counts e7e5 would come up in 100 of 106 draws. The expected 10000 of 13000
    // matches weights of 10 and 3. The fixed seed makes the result repeatable.
    for (int draw = 0; draw < 13000; ++draw) common += book.TryGetBookMove(board).value() == "e7e5";
    EXPECT_NEAR(common, 10000, 150);
    EXPECT_FALSE(book.TryGetBookMove(BoardAfter(kStart)));
}

TEST(OpeningBook, IsEmptyAndSaysSoWhenMalformed) {
    // The faults are a move without a count, a count that is not a number, and a position listed a
    // second time with no moves. Each must cost the whole book, even the valid entry before it,
    // and log one line.
    for (const std::string& moves :
         {std::string("e7e5\n"), std::string("e7e5 many\n"), "e7e5 1\n" + kAfterE4Entry}) {
        support::LogCapture log;
        EXPECT_FALSE(OpeningBook(kAfterE4Entry + moves).TryGetBookMove(BoardAfter(kStart, "e2e4")));
        EXPECT_EQ(log.Take().size(), 1);
    }
}

}  // namespace

}  // namespace Chess::Core
