/*
 * Checks the rules of movement, the order of the events in a turn, and what pieces do once their
 * game is gone. Positions come from FEN text and moves go through Play, which returns false at the
 * first refused move. EventsOf adds listeners to such a game and returns the events by name, so a
 * turn can be compared as a list.
 */
#include <gmock/gmock.h>

#include "chess/rules/perft.h"
#include "tests/chess/rules/play.h"

namespace ChessEngine {

namespace {

using testing::ElementsAre;

TEST(Moves, MatchThePublishedCounts) {
    // The leaves are the move sequences of the given depth. From the start position they number
    // 20, 400, 8,902 and then 197,281, so a rule that allows or forbids one move too many shows up
    // as a different count.
    const struct {
        std::string_view fen;
        int depth;
        std::uint64_t leaves;
    } cases[] = {
        {kStartFen, 4, 197281},
        {"r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1", 3, 97862},
        {"8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1", 4, 43238},
        {"r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1", 3, 9467},
        {"rnbq1k1r/pp1Pbppp/2p5/8/2B5/8/PPP1NnPP/RNBQK2R w KQ - 1 8", 3, 62379},
    };
    for (const auto& c : cases) EXPECT_EQ(Perft(c.fen, c.depth), c.leaves) << c.fen;
}

TEST(Moves, EnPassantAndCastlingFollowTheLaws) {
    // A row that expects false is about its last move; the moves before it are legal and only set
    // the scene. In the second row b5c6 would take both pawns off the fifth rank and open the
    // white king on a5 to the rook on h5. In the e1c1 row the attacked square is b1, which the
    // rook crosses and the king does not.
    const struct {
        std::string_view why, fen, moves;
        bool legal;
    } cases[] = {
        {"a king may stand beside a pawn", "8/1Q6/8/k7/8/8/1P6/6K1 w - - 0 1", "b2b4 a5a4", true},
        {"en passant opens the rank", "7k/2p5/8/KP5r/8/8/8/8 b - - 0 1", "c7c5 b5c6", false},
        {"two double steps in a row", kStartFen, "e2e4 a7a6 e4e5 a6a5 h2h4 d7d5 e5d6", true},
        {"the chance lasts one turn", kStartFen, "e2e4 a7a6 e4e5 d7d5 h2h3 h7h6 e5d6", false},
        {"en passant from a FEN", "7k/8/8/2Pp4/8/8/8/K7 w - d6 0 1", "c5d6", true},
        {"castling out of check", "4r1k1/8/8/8/8/8/8/R3K2R w KQ - 0 1", "e1g1", false},
        {"castling through check", "5rk1/8/8/8/8/8/8/R3K2R w KQ - 0 1", "e1g1", false},
        {"only the rook passes an attack", "1r4k1/8/8/8/8/8/8/R3K3 w Q - 0 1", "e1c1", true},
        {"a third rook gives no right", "6k1/8/8/8/3R4/8/8/R3K2R w Q - 0 1", "e1g1", false},
        {"a king is never taken", "k7/8/8/8/8/8/8/R3K3 w - - 0 1", "a1a8", false},
    };
    for (const auto& c : cases) {
        Instance game(c.fen);
        EXPECT_EQ(Play(game, c.moves), c.legal) << c.why;
    }
}

// Listeners are added after the position is loaded, so the pieces of the setup do not appear in
// the list.
std::vector<std::string> EventsOf(std::string_view fen, std::string_view moves) {
    std::vector<std::string> events;
    Instance game(fen);
    const auto note = [&](std::string name) {
        // Takes arguments of any kind, so one helper fits events with different signatures. The
        // name is copied because the listener outlives this call.
        return [&events, name](auto&&...) { events.push_back(name); };
    };
    game.PreChessPieceMoved.Listen(note("pre"));
    game.Table.ChessPieceCreated.Listen(note("created"));
    game.Table.ChessPieceDestroyed.Listen(note("destroyed"));
    game.Castled.Listen([&](auto&, auto&, TileIndex from, TileIndex to) {
        events.push_back("rook " + from.GetTileID() + to.GetTileID());
    });
    game.ChessPieceMoved.Listen(note("moved"));
    game.TurnEnded.Listen(note("ended"));
    game.TurnStarted.Listen(note("started"));
    game.GameOver.Listen([&](ChessColor color, GameOverReason reason) {
        events.push_back(std::string(ToString(color)) + " " + std::string(ToString(reason)));
    });
    Play(game, moves);
    return events;
}

TEST(Turns, RaiseTheirEventsInOrder) {
    EXPECT_THAT(EventsOf(kStartFen, "e2e5"), ElementsAre());
    EXPECT_THAT(EventsOf("k7/8/8/8/8/8/8/4K2R w K - 0 1", "e1g1"),
                ElementsAre("pre", "rook h1f1", "moved", "ended", "started"));
    // One creation is the new queen; the two destructions are the pawn and the rook it took.
    EXPECT_THAT(EventsOf("1r6/P6k/8/8/8/8/8/4K3 w - - 0 1", "a7b8"),
                ElementsAre("pre", "created", "destroyed", "destroyed", "moved", "ended", "started"));
}

TEST(Turns, EndInMateOrDraw) {
    EXPECT_THAT(EventsOf("r5k1/8/8/8/8/8/5PPP/6K1 b - - 0 1", "a8a1"),
                ElementsAre("pre", "moved", "Black Won"));
    // The queen covers g8, g7 and h7 without giving check, so this is stalemate. The colour
    // reported is that of the side that moved last.
    EXPECT_THAT(EventsOf("7k/8/6K1/8/8/8/8/5Q2 w - - 0 1", "f1f7"),
                ElementsAre("pre", "moved", "White Draw"));
    // Taking the rook leaves two bare kings, which is a draw at once.
    EXPECT_EQ(EventsOf("7k/8/8/8/8/8/1r6/K7 w - - 0 1", "a1b2").back(), "White Draw");

    const auto foolsMate = EventsOf(kStartFen, "f2f3 e7e5 g2g4 d8h4");
    EXPECT_THAT(std::vector(foolsMate.end() - 4, foolsMate.end()),
                ElementsAre("started", "pre", "moved", "Black Won"));
    // Four moves give three ended turns, because the mating move goes straight to the end of the
    // game.
    EXPECT_EQ(std::ranges::count(foolsMate, "ended"), 3);
    EXPECT_EQ(std::ranges::count(foolsMate, "Black Won"), 1);
}

TEST(Turns, ListenersMayTakeOverPromotionAndTheEnd) {
    Instance game("8/P6k/8/8/8/8/8/4K3 w - - 0 1");
    // Marking the promotion as handled keeps the game from making a queen, so a pawn still stands
    // on a8.
    game.QueeningPawnCallback.Listen([](auto&, TileIndex, bool, bool& handled) { handled = true; });
    game.IsGameOverCallback.Listen([](bool& over) { over = true; });
    auto reason = GameOverReason::NotOver;
    game.GameOver.Listen([&](ChessColor, GameOverReason why) { reason = why; });
    ASSERT_TRUE(Play(game, "a7a8"));
    EXPECT_EQ(game.Table.GenerateEPDString(), "P7/7k/8/8/8/8/8/4K3");
    EXPECT_EQ(reason, GameOverReason::Unknown);
}

TEST(Pieces, SurviveTheirGameAndUncheckedMoves) {
    auto game = std::make_unique<Instance>("7k/8/8/8/8/8/P7/4K3 w - - 0 1");
    const PiecePtr king = game->Table.GetKing(ChessColor::White);
    // Move does not check the rules: the king goes two files at once, with no castling right.
    king->Move({6, 0}, nullptr);
    EXPECT_EQ(game->Table.GenerateEPDString(), "7k/8/8/8/8/8/P7/6K1");
    EXPECT_EQ(game->Table.GetTile(8, 0), nullptr);
    EXPECT_EQ(game->Table.GetTileByID("h0"), nullptr);

    // The game is destroyed inside its own event, while the move is still under way. The king held
    // here outlives it and must report no table and no moves.
    game->ChessPieceMoved.Listen([&](const MoveInfo&) { game.reset(); });
    game->Table.GetTileByID("g2")->MovePieceToTile(king);
    EXPECT_EQ(king->GetTable(), nullptr);
    EXPECT_TRUE(king->GetValidMoves().empty());
}

TEST(Table, SetsUpTheStartPositionInItsFixedOrder) {
    Instance game;
    game.ResetGame();
    std::string letters;
    for (const PiecePtr& piece : game.Table.Pieces()) letters += piece->GetFENIdentifier();
    // Kinds come in a fixed order, and within each kind White comes before Black.
    EXPECT_EQ(letters, "PPPPPPPPppppppppRRrrNNnnBBbbQqKk");
    EXPECT_EQ(game.GenerateFENString(), kStartFen);
    EXPECT_EQ(game.Table.GetRookReferences().blackKingSideRook->GetTileIndex().GetTileID(), "h8");
    EXPECT_EQ(game.Table.GetTile(0, 0)->Color, ChessColor::Black);
}

}  // namespace

}  // namespace ChessEngine
