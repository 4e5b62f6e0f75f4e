/*
 * Checks that a game writes the FEN it was given, keeps it up to date as moves are played, and
 * refuses bad text without touching the position. Each case owns its game and compares the string
 * that the game generates.
 */
#include <gtest/gtest.h>

#include "tests/chess/rules/play.h"

namespace ChessEngine {

namespace {

TEST(Fen, IsWrittenAsItWasRead) {
    Instance game;
    for (const std::string_view fen :
         {"7k/8/8/2Pp4/8/8/8/K7 w - d6 0 9", "r3k2r/8/8/8/8/8/8/R3K2R w Kq - 0 1",
          "r3k2r/8/8/8/8/8/8/R3K2R b Qk - 12 40", "8/8/8/8/8/8/8/8 w - - 0 1"}) {
        game.SetStateToFEN(fen);
        EXPECT_EQ(game.GenerateFENString(), fen);
    }
}

TEST(Fen, FollowsTheGame) {
    Instance game(kStartFen);
    Play(game, "e2e4");
    EXPECT_TRUE(game.GenerateFENString().ends_with(" b KQkq e3 0 1"));
    Play(game, "g8f6 e1e2 h8g8");
    // The pawn move set the half-move clock to 0 and three other moves raised it to 3. The king's
    // step cost White both rights and the rook's cost Black the k, which leaves q. Black has moved
    // twice, so move 3 begins.
    EXPECT_TRUE(game.GenerateFENString().ends_with(" w q - 3 3"));
    Play(game, "a2a4");
    game.ResetGame();
    EXPECT_EQ(game.GenerateFENString(), kStartFen);
}

TEST(Fen, ClaimsNoCastlingForAPromotedRook) {
    Instance game("8/7k/8/8/8/8/8/4K2R w K - 0 1");
    game.Table.CreateRook({0, 7}, ChessColor::White, false);
    EXPECT_EQ(game.GenerateFENString(), "R7/7k/8/8/8/8/8/4K2R w K - 0 1");
}

TEST(Fen, BadTextIsRefusedAndChangesNothing) {
    Instance game(kStartFen);
    const auto errorOf = [&](const std::string& fen) -> std::string {
        try {
            game.SetStateToFEN(fen);
        } catch (const std::invalid_argument& error) {
            return error.what();
        }
        return "";
    };
    for (const char* tail : {"", " W - - 0 1", "  w - - 0 1", " w - - -1 1", " w - - 0 0", " w KQkqK - 0 1",
                             " w - e4 0 1", "/8 w - - 0 1", " w - - 0 99999999999"}) {
        const std::string fen = std::string("8/8/8/8/8/8/8/8") + tail;
        EXPECT_EQ(errorOf(fen), "Invalid FEN string: '" + fen + "'");
    }
    // The first rank fills nine files. The other fields are well formed, so the text fails only
    // when the table is parsed, with a different message.
    EXPECT_EQ(errorOf("8p/8/8/8/8/8/8/8 w - - 0 1"), "Failed to parse EPD string into table state!");
    EXPECT_EQ(game.GenerateFENString(), kStartFen);
}

}  // namespace

}  // namespace ChessEngine
