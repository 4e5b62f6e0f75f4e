/*
 * Talks to the engine through its text commands and checks both the logged replies and the best
 * move it publishes. Searches run in the background, so a test either waits for pending work or
 * sends a command that ends the search before it reads the answer. The fixture passes an empty
 * book text and its own output texts, while the book tests use the default constructor and the
 * session's texts.
 */
#include <gmock/gmock.h>

#include "chess/bitboard/engine_uci.h"
#include "tests/chess/bitboard/positions.h"
#include "tests/support/bare_engine.h"
#include "tests/support/log_capture.h"

namespace ViravoZezuzadevBot {

namespace {

using namespace Chess::Core;
using testing::ElementsAre;
using testing::HasSubstr;

// The time is in milliseconds and far beyond the 120 seconds that AwaitAnswer allows, so an answer
// must come from something other than the clock.
constexpr std::string_view kGoForAnHour = "go movetime 3600000";

struct Uci : testing::Test {
    std::string AwaitAnswer() {
        EXPECT_TRUE(engine::PendingWork::WaitForAll(120));
        return texts.currentBestMove.Get();
    }
    bool IsLegalIn(std::string_view fen, std::string_view move) {
        return !MoveUtility::GetMoveFromUCIName(move, BoardAfter(fen)).IsNull();
    }

    support::LogCapture log;
    // Declared before uci, which is built on it. Members are destroyed in reverse, so uci goes
    // first, while the texts and the log still exist.
    EngineTexts texts;
    EngineUCI uci{"", texts};
};

TEST_F(Uci, GreetsAndEndsASearchAtAMate) {
    for (const char* command :
         {"uci", " IsReady ", "stop", "nonsense", "position fen r5k1/8/8/8/8/8/5PPP/6K1 b - - 0 1"}) {
        // Spaces and capitals around "isready" do not matter. A stop without a search and an
        // unknown word add nothing to the log.
        uci.ReceiveCommand(command);
    }
    uci.ReceiveCommand(kGoForAnHour);
    EXPECT_EQ(AwaitAnswer(), "a8a1");
    EXPECT_THAT(log.Take(), ElementsAre("uciok", "readyok", "bestmove a8a1"));
}

TEST_F(Uci, AlwaysAnswersHoweverSoonItIsStopped) {
    for (int round = 0; round < 50; ++round) {
        uci.ReceiveCommand("go");
        EXPECT_TRUE(IsLegalIn(kStart, AwaitAnswer()));
        uci.ReceiveCommand(kGoForAnHour);
        uci.ReceiveCommand("stop");
        // There is no wait here: the answer must be in place when the stop command returns. Two
        // answers a round make the 100 log lines.
        EXPECT_TRUE(IsLegalIn(kStart, texts.currentBestMove.Get()));
    }
    EXPECT_EQ(log.Take().size(), 100);
}

TEST_F(Uci, EndsASearchBeforeTheBoardChangesAndWhenDestroyed) {
    uci.ReceiveCommand(kGoForAnHour);
    uci.ReceiveCommand("position fen " + std::string(kBusyMiddlegame));
    EXPECT_FALSE(uci.Player().IsThinking());
    // The answer belongs to the board that was searched, so it is judged against the start
    // position and not the new one.
    EXPECT_TRUE(IsLegalIn(kStart, texts.currentBestMove.Get()));
    // This search is left running, so the fixture's teardown has to end it.
    uci.ReceiveCommand(kGoForAnHour);
    EXPECT_EQ(texts.currentBestMove.Get(), "");
}

TEST_F(Uci, KeepsTheBoardOnBadInput) {
    // The moves before the illegal e1e3 stay played and d2d4 after it is dropped. The last command
    // names no position, so g1f3 continues from the current board.
    for (const char* command : {"position startpos moves e2e4 e7e5 e1e3 d2d4", "position fen",
                                "position fen 8/8 w - moves d2d4", "position moves g1f3"}) {
        uci.ReceiveCommand(command);
    }
    EXPECT_EQ(log.Take().size(), 4);
    EXPECT_THAT(uci.Player().GetBoardDiagram(),
                HasSubstr("rnbqkbnr/pppp1ppp/8/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R b KQkq - 1 2"));
}

TEST_F(Uci, SharesOutTheClockOfTheSideToMove) {
    // The basic share is a fortieth of the clock: 60000 / 40 = 1500. For 100 that would be 2.5,
    // and the result is 25, a quarter of the clock. Black's 40000 gives 1000, plus 800 of the 1000
    // increment.
    EXPECT_EQ(uci.Player().ChooseThinkTime(60000, 1, 0, 0), 1500);
    EXPECT_EQ(uci.Player().ChooseThinkTime(100, 100, 0, 0), 25);
    uci.ReceiveCommand("position startpos moves e2e4");
    EXPECT_EQ(uci.Player().ChooseThinkTime(1, 40000, 0, 1000), 1800);
}

TEST(UciBook, AnswersEveryFirstMoveAtOnce) {
    support::BareEngine engine;
    EngineUCI uci;
    for (const Move first : MoveGenerator().GenerateMoves(BoardAfter(kStart))) {
        uci.ReceiveCommand("position startpos moves " + MoveUtility::GetMoveNameUCI(first));
        uci.ReceiveCommand(kGoForAnHour);
        // Nothing waits for the hour-long search, so only a book move can have filled in the
        // answer by now.
        EXPECT_TRUE(uci.Player().LatestMoveIsBookMove()) << MoveUtility::GetMoveNameUCI(first);
        EXPECT_NE(EngineTexts::Session().currentBestMove.Get(), "");
    }
    // The pieces stand as at the start, but the move number is 10.
    uci.ReceiveCommand("position fen rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 10");
    uci.ReceiveCommand("go");
    EXPECT_FALSE(uci.Player().LatestMoveIsBookMove());
}

TEST(UciBook, MayBeMissing) {
    support::LogCapture log;
    EngineUCI uci;
    uci.ReceiveCommand("go");
    uci.ReceiveCommand("quit");
    // Take runs straight after quit, so the best move has to be logged by the time that command
    // returns.
    EXPECT_THAT(log.Take(), ElementsAre(HasSubstr("Book"), HasSubstr("bestmove")));
}

}  // namespace

}  // namespace ViravoZezuzadevBot
