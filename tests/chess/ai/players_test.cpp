/*
 * Asks the computer players for moves and checks what they answer, when, and what they leave
 * behind. A Seat ties a player to a game and notes its answer without playing it, while Run
 * supplies the frames and lets background work finish, so that frame counts repeat. An answer is
 * four characters, the from tile and the to tile, and an empty one means that no move came. The
 * session texts outlive a test, so the fixture clears them before each.
 */
#include <gmock/gmock.h>

#include "chess/ai/move_scorer.h"
#include "chess/ai/threaded_chess_ai.h"
#include "chess/bitboard/engine_texts.h"
#include "engine/core/main_thread.h"
#include "tests/chess/ai/seat.h"
#include "tests/chess/rules/play.h"
#include "tests/support/bare_engine.h"
#include "tests/support/log_capture.h"

namespace ChessEngine::AI {

namespace {

using testing::Contains;
using testing::HasSubstr;
using ViravoZezuzadevBot::EngineTexts;
using enum ChessColor;

// Black's rook goes from a8 to a1 and mates the king, which its own pawns on f2, g2 and h2 shut
// in.
constexpr std::string_view kMateInOne = "r5k1/8/8/8/8/8/5PPP/6K1 b - - 0 1";
constexpr std::string_view kMiddlegame =
    "r4rk1/1pp1qppp/p1np1n2/2b1p1B1/2B1P1b1/P1NP1N2/1PP1QPPP/R4RK1 b - - 0 10";

struct Players : testing::Test {
    Players() { EngineTexts::Session().Clear(); }

    /// Runs frames until the answer is in, or for that long. Returns how many.
    int Run(Seat& seat, int mostFrames = 120) {
        int frames = 0;
        for (; frames < mostFrames && seat.answer.empty(); ++frames) {
            // Without this wait the number of frames until a threaded answer would depend on the
            // machine's speed.
            EXPECT_TRUE(engine::PendingWork::WaitForAll(120));
            bare.Step();
            seat.player->Update();
        }
        return frames;
    }

    std::string AnswerOf(std::string_view className, std::string_view fen, int depth) {
        Instance game(fen);
        Seat seat(className, game, game.turn);
        seat.Ask(depth, 0.1f);
        Run(seat);
        // The seat only notes the answer, so a changed position would mean that the player had
        // altered the game while thinking.
        EXPECT_EQ(game.GenerateFENString(), fen);
        return seat.answer;
    }

    support::BareEngine bare;
    EngineTexts& texts = EngineTexts::Session();
};

TEST_F(Players, AnswerAtOnceOrWhenTheirDelayedTimeIsUp) {
    Instance game(kStartFen);
    Seat seat("ZiroreChessAI", game, White);
    seat.Ask(1, 1.01f);
    // At sixty frames a second, 60 frames make 1.00 s, just short of 1.01, so the answer comes
    // with frame 61.
    EXPECT_EQ(Run(seat), 61);
    seat.answer.clear();
    seat.player->RequestBestMove(1, 1);
    EXPECT_EQ(Run(seat), 1);
}

TEST_F(Players, DropARequestWhenTheGameMovesOn) {
    const std::function<void(std::unique_ptr<Instance>&)> interruptions[] = {
        [](auto& game) { Play(*game, "e2e4"); },
        [](auto& game) { game->ResetGame(); },
        [](auto& game) { game->EndGame(Black, GameOverReason::Forfeit); },
        [](auto& game) { game.reset(); },
    };
    for (const auto& interrupt : interruptions) {
        auto game = std::make_unique<Instance>(kStartFen);
        Seat seat("GuyChessAI", *game, White);
        seat.Ask(5, 0.1f);
        // The last interruption destroys the game while the seat still exists, so the player must
        // not touch its instance in the frames that follow.
        interrupt(game);
        EXPECT_FALSE(static_cast<ThreadedChessAI&>(*seat.player).IsThinking());
        Run(seat);
        EXPECT_EQ(seat.answer, "");
    }
}

TEST_F(Players, MayBeDestroyedByTheirOwnAnswerOrWhileThinking) {
    Instance game(kStartFen);
    for (const std::string& name : ChessAIFactory().ClassNames()) {
        // This temporary seat dies at the end of the statement, with its request still open.
        Seat(name, game, White).Ask(2, 100);
        Seat seat(name, game, White);
        // The player is destroyed inside its own event. The seat's listener has the answer by
        // then, which ends Run before it would call Update on the empty pointer.
        seat.player->BestMoveSubmitted.Listen([&](TileIndex, TileIndex) { seat.player.reset(); });
        seat.player->RequestBestMove(1, 0);
        Run(seat);
        EXPECT_EQ(seat.player, nullptr) << name;
    }
}

TEST_F(Players, AllGiveOnlyLegalMovesAndNoneWhenThereIsNone) {
    ASSERT_EQ(ChessAIFactory().ClassNames().size(), 6);
    for (const std::string& name : ChessAIFactory().ClassNames()) {
        // In the second position the rook on e8 gives check, so castling is illegal although the
        // FEN grants both rights.
        for (const std::string_view fen :
             {kMiddlegame, std::string_view("4r1k1/8/8/8/8/8/8/R3K2R w KQ - 0 1")}) {
            Instance game(fen);
            const std::string answer = AnswerOf(name, fen, 2);
            ASSERT_EQ(answer.size(), 4) << name;
            EXPECT_EQ(game.Table.GetTileByID(answer.substr(0, 2))->Occupant()->Color, game.turn) << name;
            EXPECT_TRUE(Play(game, answer)) << name;
        }
        // Stalemate: Black is not in check but has no move, so Run uses up its frames and the
        // answer stays empty.
        EXPECT_EQ(AnswerOf(name, "7k/5Q2/6K1/8/8/8/8/8 b - - 0 1", 2), "") << name;
    }
}

TEST_F(Players, SayThatTheyHaveNoGame) {
    for (const std::string& name : ChessAIFactory().ClassNames()) {
        const auto player = ChessAIFactory().Create(name, Black);
        const auto ask = [&] {
            player->RequestBestMove(1, 1);
            player->DemandBestMove();
        };
        EXPECT_THAT(ask, testing::ThrowsMessage<std::logic_error>(HasSubstr("No valid state for "))) << name;
    }
}

TEST_F(Players, ThatLookAheadMateInOneAtAnyDepth) {
    for (const char* name : {"MediumChessAI", "ExpertChessAI", "RiddleChessAI", "GuyChessAI", "MiniMaxAI"}) {
        for (const int depth : {0, 3}) EXPECT_EQ(AnswerOf(name, kMateInOne, depth), "a8a1") << name << depth;
    }
}

TEST_F(Players, EasyTakesAPoisonedPawnThatMinimaxLeaves) {
    constexpr std::string_view kFen = "7k/8/4p3/3p4/8/8/8/K2Q4 w - - 0 1";
    for (int round = 0; round < 10; ++round) EXPECT_EQ(AnswerOf("ZiroreChessAI", kFen, 1), "d1d5");
    EXPECT_EQ(AnswerOf("MiniMaxAI", kFen, 1), "d1d5");
    // Depth 2 includes the reply e6xd5, which wins the queen for a pawn.
    EXPECT_NE(AnswerOf("MiniMaxAI", kFen, 2), "d1d5");
}

TEST_F(Players, ScoreWhatCanBeTakenBeforeAndAfterAMove) {
    const struct {
        std::string_view why, fen;
        TileIndex from, to;
        float score;
    } cases[] = {
        {"a pawn to take", "7k/8/4p3/3p4/8/8/8/K2Q4 w - - 0 1", {3, 0}, {3, 1}, 130},
        {"and the queen hangs", "7k/8/4p3/3p4/8/8/8/K2Q4 w - - 0 1", {3, 0}, {3, 4}, 130 - 900},
        {"mate", kMateInOne, {0, 7}, {0, 0}, 699},
        {"stalemate", "7k/8/6K1/8/8/8/8/5Q2 w - - 0 1", {5, 0}, {5, 6}, 1},
        {"mated by a reply", "r5k1/8/8/8/8/8/5PPP/6K1 w - - 0 1", {6, 0}, {7, 0}, -699},
    };
    // Tile indices count file and rank from zero: {3, 4} is d5, where the queen takes a pawn and
    // e6 can retake, hence 900 less than for the quiet move to d2, {3, 1}.
    for (const auto& c : cases) {
        Instance game(c.fen);
        Seat seat("MediumChessAI", game, game.turn);
        MoveData move;
        move.fromTileIndex = c.from;
        move.toTileIndex = c.to;
        MoveScorer scorer(*seat.player, Custom::Utility::CustomMoveEvaluation);
        EXPECT_FLOAT_EQ(scorer.CalculateMoveScore(Snapshot(game), move).score, c.score) << c.why;
    }
}

TEST_F(Players, HardPlaysFromTheBookAndEmptiesTheSessionTexts) {
    support::LogCapture log;
    Instance game(kStartFen);
    Play(game, "e2e4");
    Seat seat("ExpertChessAI", game, Black);
    texts.currentBoardFEN.Set(game.GenerateFENString());
    seat.Ask(1, 1.01f);
    EXPECT_EQ(Run(seat), 61);
    const auto lines = log.Take();
    EXPECT_THAT(lines, Contains(HasSubstr("[Custom Chess AI] :: Best Move Requested")));
    EXPECT_THAT(lines, Contains("bestmove " + seat.answer));
    EXPECT_EQ(texts.currentBoardFEN.Get() + texts.currentBestMove.Get(), "");
}

TEST_F(Players, HardBringsNoStrayMoveAfterAReset) {
    Instance game(kMiddlegame);
    Seat seat("ExpertChessAI", game, Black);
    seat.Ask(1, 1);
    seat.player->DemandBestMove();
    // The demanded answer is discarded, so that whatever Run finds comes from after the reset.
    seat.answer.clear();
    game.ResetGame();
    Run(seat);
    EXPECT_EQ(seat.answer, "");
    EXPECT_EQ(texts.currentBestMove.Get(), "");
}

TEST_F(Players, HardMovesAtRandomWhenTheAnswerDoesNotFit) {
    Instance game(kStartFen);
    Play(game, "e2e4");
    Seat seat("ExpertChessAI", game, Black);
    // The text holds another position than the game. Its mate a8a1 cannot be played here, because
    // the pawn on a7 blocks the rook.
    texts.currentBoardFEN.Set(std::string(kMateInOne));
    seat.Ask(1, 0.1f);
    Run(seat);
    ASSERT_EQ(seat.answer.size(), 4);
    EXPECT_TRUE(Play(game, seat.answer));
    EXPECT_EQ(texts.currentBoardFEN.Get() + texts.currentBestMove.Get(), "");
}

}  // namespace

}  // namespace ChessEngine::AI
