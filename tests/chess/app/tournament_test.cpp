/*
 * Plays contest games from launch to quit and checks which result requests reach the backend. The
 * fixture starts the app with a contest id, lets a puppet opponent join, and then each test ends
 * the game in its own way. Reports filters the sent requests down to the contest ones, while the
 * quit count shows when the app hands control back to the host.
 */
#include "tests/chess/game/chess_test.h"
#include "tests/chess/game/puppet.h"

namespace chess_tests {
namespace {

using services::Fault;
using services::Service;
using namespace std::chrono_literals;

// The path carries the player, the contest and then the result, where 1 stands for a win and 2 for
// a loss.
constexpr const char* kWon = "/api/contests/tournament/42/c7/1/1";
constexpr const char* kLost = "/api/contests/tournament/42/c7/2/1";

class TournamentTest : public ChessTest {
protected:
    // The player is set here because it has to be in place before Start runs.
    TournamentTest() { host.options.player = 42; }

    void Enter(const std::string& contest = "c7") {
        Start({"player_number=2", "game_type=NORMAL", "ContestId=" + contest});
    }

    void Play(const std::string& contest = "c7") {
        Enter(contest);
        EXPECT_FALSE(host.Shows("Practice-Button"));
        opponent.emplace(host).Join();
        AwaitGameScreen();
    }

    void AwaitQuit(double seconds) {
        host.Until([this] { return host.QuitCount() == 1; }, seconds);
    }

    Names Reports() { return Requests("/tournament/"); }

    // Empty until Play fills it, so a test that only calls Enter has no opponent to use. As a
    // member of the derived class it is destroyed before the host it was built on.
    std::optional<Puppet> opponent;
};

TEST_F(TournamentTest, AWinIsReportedWithoutFeeOrPayoutAndTheQuitWaitsForIt) {
    host.Services().AddFault(
        {.service = Service::Backend, .name = kWon, .kind = Fault::Kind::Delay, .delay = 3s});
    Play();
    EXPECT_EQ(Session().gameMode, GameMode::Normal);
    EXPECT_EQ(host.TextOf("BlackClock"), "0 5 : 0 0");
    Mate();
    Press("Okay-Button");
    // The report is held back for 3 seconds, so after 1 second the app must still be open.
    host.Wait(1);
    EXPECT_EQ(host.QuitCount(), 0);
    AwaitQuit(3);
    EXPECT_THAT(Reports(), ElementsAre(kWon));
    EXPECT_THAT(WalletCalls(), IsEmpty());
}

TEST_F(TournamentTest, LeavingReportsALossAndQuitsEvenIfThatFails) {
    host.Services().AddFault({.service = Service::Backend, .name = kLost});
    Play();
    Press("Pause-Button Leave-Button");
    AwaitQuit(1);
    EXPECT_THAT(Reports(), ElementsAre(kLost));
}

TEST_F(TournamentTest, LeavingAfterADrawReportsNothing) {
    Play();
    // After Qg6 the black king on h8 is not in check but has no square left, which makes the draw
    // a stalemate.
    SetPosition("7k/8/5K2/8/8/8/8/6Q1 w - - 0 1");
    Press("g1 g6");
    host.Until("Draw", 1);
    host.Back();
    Press("Pause-Button Leave-Button");
    AwaitQuit(1);
    EXPECT_THAT(Reports(), IsEmpty());
    EXPECT_THAT(WalletCalls(), IsEmpty());
}

TEST_F(TournamentTest, AContestsIdCannotChangeThePath) {
    // The id holds characters that have a meaning of their own in a URL. The opponent's leaving
    // makes this a win, so the request must still end in 1/1.
    Play("../x?y");
    opponent->Leave();
    host.Wait(0.5);
    EXPECT_THAT(Reports(), ElementsAre(::testing::EndsWith("y/1/1")));
}

TEST_F(TournamentTest, TheBackKeyInMatchmakingQuitsToTheHost) {
    Enter();
    host.Back();
    AwaitQuit(1);
    EXPECT_THAT(host.Calls("exit"), IsEmpty());
    EXPECT_THAT(Reports(), IsEmpty());
}

}  // namespace

}  // namespace chess_tests
