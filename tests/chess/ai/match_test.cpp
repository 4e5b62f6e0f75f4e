/*
 * Plays a fixed-depth search against two of the computer players, once from each side, and expects
 * it to mate them in every game. The game itself is the referee: its position goes to the searcher
 * as FEN, and both sides' moves go through Play.
 */
#include <gtest/gtest.h>

#include "chess/bitboard/searcher.h"
#include "tests/chess/ai/seat.h"
#include "tests/chess/rules/play.h"

namespace ChessEngine::AI {

namespace {

// The hard player's search to a fixed depth, so that the match is the same on any machine.
TEST(Match, TheSearchMatesMediumAndEasy) {
    constexpr int kSearchDepth = 5;
    constexpr int kMostPlies = 200;
    auto board = Chess::Core::Board::CreateBoard(kStartFen);
    Chess::Core::Searcher searcher(board);

    for (const char* opponent : {"MediumChessAI", "ZiroreChessAI"}) {
        for (const ChessColor hard : {ChessColor::White, ChessColor::Black}) {
            Instance game(kStartFen);
            Seat seat(opponent, game, Opposite(hard));
            auto result = GameOverReason::NotOver;
            game.GameOver.Listen([&](ChessColor, GameOverReason reason) { result = reason; });

            for (int ply = 0; ply < kMostPlies && result == GameOverReason::NotOver; ++ply) {
                if (game.turn == hard) {
                    // The board and searcher serve all four games, so each search first takes the
                    // position from the game being played.
                    board.LoadPosition(game.GenerateFENString());
                    searcher.StartSearch(kSearchDepth);
                    ASSERT_TRUE(Play(game, searcher.searchDiagnostics.move));
                } else {
                    seat.Ask(1, 1);
                    seat.player->DemandBestMove();
                    ASSERT_TRUE(Play(game, seat.answer));
                }
            }
            // A game stopped by the ply limit is still NotOver and fails here.
            EXPECT_EQ(result, GameOverReason::Won) << opponent;
            EXPECT_EQ(game.turn, hard) << opponent;
        }
    }
}

}  // namespace

}  // namespace ChessEngine::AI
