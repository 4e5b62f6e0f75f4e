/*
 * Tests the bitboard move generator against three references: attacks walked square by square,
 * known leaf counts, and a second rules engine that plays the same random games. Positions come
 * from FEN text, and the FEN read back from the board serves as the check that nothing was lost or
 * left behind. The remaining tests cover loading, where a refused position must leave the board as
 * it was.
 */
#include <set>

#include "chess/bitboard/magic.h"
#include "chess/bitboard/magic_helper.h"
#include "chess/bitboard/move_generator.h"
#include "chess/bitboard/perft.h"
#include "chess/bitboard/zobrist.h"
#include "chess/rules/instance.h"
#include "engine/core/random.h"
#include "tests/chess/bitboard/positions.h"

namespace Chess::Core {

namespace {

using MoveUtility::GetMoveNameUCI;

// The tables are worked out by the compiler in a way of their own; the plain walk along the rays is the
// reference.
TEST(MagicTables, HoldTheWalkedAttacksOfEveryBlockerPattern) {
    for (const bool ortho : {true, false}) {
        for (int square = 0; square < kSquareCount; ++square) {
            const Bitboard mask = MagicHelper::CreateMovementMask(square, ortho);
            // The constant has bits 0 to 7, 56 and 63 set. Masking it with ~mask adds pieces only
            // on squares that the lookup should ignore, so the blocker pattern under test stays
            // the same.
            for (const Bitboard blockers : MagicHelper::CreateAllBlockerBitboards(mask)) {
                // Squares outside the mask, such as the edges, must not change the answer.
                const Bitboard board = blockers | (~mask & 0x8100'0000'0000'00FF);
                ASSERT_EQ(Magic::GetSliderAttacks(square, board, ortho),
                          MagicHelper::LegalMoveBitboardFromBlockers(square, board, ortho))
                    << "square " << square << (ortho ? " rook" : " bishop") << " blockers " << board;
            }
        }
    }
}

TEST(MoveGenerator, MatchesThePublishedCounts) {
    const struct {
        std::string_view fen;
        int depth;
        std::uint64_t leaves;
    } cases[] = {
        {kStart, 6, 119060324},
        {kBusyMiddlegame, 5, 193690690},
        {"8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1", 6, 11030083},
        {"r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1", 4, 422333},
        {"rnbq1k1r/pp1Pbppp/2p5/8/2B5/8/PPP1NnPP/RNBQK2R w KQ - 1 8", 5, 89941194},
    };
    for (const auto& c : cases) {
        Board board = BoardAfter(c.fen);
        EXPECT_EQ(Perft(board, c.depth), c.leaves) << c.fen;
        // Perft plays and takes back moves on this same board, so an equal FEN shows that each one
        // was fully undone.
        EXPECT_EQ(board.CurrentFEN(), c.fen);
    }
}

// In the first position the pawn on d5 shields the king on b3 from the bishop on f7, and capturing
// it would open that diagonal. In the second the king on a6 is in check from h6, and the capture
// is legal because the pawn lands on d6, in between.
TEST(MoveGenerator, JudgesEnPassantByTheLinesItOpensAndCloses) {
    EXPECT_FALSE(FenUtility::EnPassantCanBeCaptured(BoardAfter("8/5bk1/8/2Pp4/8/1K6/8/8 w - d6 0 1")));
    EXPECT_TRUE(FenUtility::EnPassantCanBeCaptured(BoardAfter("7k/8/K6r/2Pp4/8/8/8/8 w - d6 0 1")));
}

TEST(MoveGenerator, ListsPromotionsByMode) {
    // The queen on b3 takes every square from the white king, so the pawn's promotions are the
    // only moves. One of them is listed even when only captures are asked for.
    const Board board = BoardAfter("8/P7/8/8/8/1q6/7k/K7 w - - 0 1");
    MoveGenerator generator;
    EXPECT_EQ(generator.GenerateMoves(board).size(), 4);
    EXPECT_EQ(generator.GenerateMoves(board, /*capturesOnly=*/true).size(), 1);
    generator.promotionsToGenerate = MoveGenerator::PromotionMode::QueenAndKnight;
    EXPECT_EQ(generator.GenerateMoves(board).size(), 2);
}

// Gives the moves of the side to move as start and target squares. The set merges a target that is
// listed both as a move and as an attack.
std::set<std::string> RulesEngineMoves(const ChessEngine::Instance& game) {
    std::set<std::string> names;
    for (const auto& piece : game.Table.Pieces()) {
        if (piece->Color != game.turn) continue;
        const std::string from = piece->GetTileIndex().GetTileID();
        for (const auto* tile : piece->GetValidMoves()) names.insert(from + tile->TileIndex.GetTileID());
        for (const auto& attack : piece->GetValidAttacks())
            names.insert(from + attack.moveToTile->TileIndex.GetTileID());
    }
    return names;
}

TEST(BothEngines, AgreeThroughoutRandomGames) {
    engine::RandomSource random(7);
    MoveGenerator generator;
    // The other engine is told only the two squares of a move, never a promotion piece, so both
    // stay in step only if each promotion is to a queen.
    generator.promotionsToGenerate = MoveGenerator::PromotionMode::QueenOnly;
    for (int round = 0; round < 60; ++round) {
        const std::string_view fen = round % 2 ? kStart : kBusyMiddlegame;
        Board board = BoardAfter(fen);
        ChessEngine::Instance game(fen);
        for (int ply = 0; ply < 200 && game.Table.PieceCount() > 2; ++ply) {
            const std::vector<Move> moves = generator.GenerateMoves(board);
            // The rules engine passes the turn only if the opponent can answer. After mate or
            // stalemate its turn therefore differs from the board's, just when the generator finds
            // no move.
            const bool turnPassed = (game.turn == ChessEngine::ChessColor::White) == board.IsWhiteToMove;
            ASSERT_EQ(turnPassed, !moves.empty()) << board.CurrentFEN();
            if (moves.empty()) break;

            std::set<std::string> names;
            // Four characters drop the promotion letter: "e7e8q" becomes "e7e8", the form the
            // other engine's names have.
            for (const Move move : moves) names.insert(GetMoveNameUCI(move).substr(0, 4));
            ASSERT_EQ(game.GenerateFENString(), board.CurrentFEN());
            ASSERT_EQ(RulesEngineMoves(game), names) << board.CurrentFEN();
            ASSERT_EQ(board.ZobristKey(), Zobrist::CalculateZobristKey(board));

            const Move move = random.Pick(moves);
            const std::string name = GetMoveNameUCI(move);
            board.MakeMove(move);
            game.Table.GetTileByID(name.substr(2, 2))
                ->MovePieceToTile(game.Table.GetTileByID(name.substr(0, 2))->GetPiece());
        }
        EXPECT_EQ(Board::CreateBoard(board).CurrentFEN(), board.CurrentFEN());
    }
}

TEST(Board, RefusesUnusablePositionsAndKeepsItsOwn) {
    // The rows break one rule each: no text, a missing king, a rank of nine squares, an unknown
    // letter, nine ranks, nine pawns, a pawn on the last rank, a castling right without its rook,
    // an en passant square without a pawn to take, and a king that could be captured at once.
    Board board = BoardAfter(kStart);
    for (const char* fen :
         {"", "8/8/8/8/8/8/8/K7 w - - 0 1", "k7/8/8/8/8/8/8/K7p w - - 0 1", "k7/8/8/8/8/8/8/K6x w - - 0 1",
          "k7/8/8/8/8/8/8/8/K7 w - - 0 1", "k7/8/8/8/8/P7/PPPPPPPP/K7 w - - 0 1",
          "k6P/8/8/8/8/8/8/K7 w - - 0 1", "k7/8/8/8/8/8/8/4K3 w K - 0 1", "k7/8/8/4P3/8/8/8/K7 w - d6 0 1",
          "k7/8/8/8/8/8/8/RK6 w - - 0 1"}) {
        EXPECT_THROW(board.LoadPosition(fen), std::invalid_argument) << fen;
    }
    EXPECT_EQ(board.CurrentFEN(), kStart);
}

TEST(Board, ForgetsTheLastPositionWhenItLoadsAnother) {
    Board board = BoardAfter("k7/8/8/8/8/8/8/K6r w - - 0 1");
    // Asking before the second load matters, since an answer remembered from the old position
    // would show up below. The second FEN also leaves out both counters, which gives a ply count
    // of -2.
    EXPECT_TRUE(board.IsInCheck());
    board.LoadPosition("k7/8/8/8/8/8/8/K7 w - -");
    EXPECT_FALSE(board.IsInCheck());
    EXPECT_EQ(board.PlyCount, -2);
}

}  // namespace

}  // namespace Chess::Core
