/*
 * Interrupts sessions by sending the app to the background, cutting the connection or stopping the
 * server, and checks whether play resumes or ends. MaxPauseDuration limits the time away and
 * ConnectionRetryTimeout the time offline, both in seconds. A session that is given up during play
 * sets the time scale to 0 behind a popup, and tapping the popup quits and sets it back to 1.
 * Scores made offline have to reach the server after the rejoin, which the tests read from the
 * journal of received commands.
 */
#include "engine/core/time.h"
#include "tests/sdk/session_fixture.h"

namespace KUVSDK {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

constexpr const char* kAlone = "ContestType=SINGLE_PLAYER_TOURNAMENT";

// The absences add up: 5 of 20 seconds leave 15, which the notice shows for about two seconds, and
// the next 16 exceed that rest although they are below 20 themselves.
TEST_F(SessionTest, PausesComeOffTheBudgetUntilItEndsTheGame) {
    Play({"MaxPauseDuration=20"});
    host.Away(5);
    host.Wait(1.8);
    EXPECT_EQ(host.TextOf("PauseSeconds"), "15");
    host.Wait(0.4);
    EXPECT_FALSE(host.Shows("PauseSeconds"));

    host.Away(16);
    host.Wait(2);
    EXPECT_TRUE(host.Shows("Game Ended! due to pause time out"));
    EXPECT_FALSE(host.Shows("You are offline"));
    EXPECT_EQ(engine::Time::Scale(), 0);
    host.Tap("Button-Popup");
    EXPECT_EQ(host.QuitCount(), 1);
    EXPECT_EQ(engine::Time::Scale(), 1);
}

class EndOnReturnTest : public SessionTest, public testing::WithParamInterface<const char*> {};

TEST_P(EndOnReturnTest, AMatchThatEndsAsThePlayerComesBackShowsItsResultWithoutThePauseCount) {
    minigames::Match& match = Play({"MaxPauseDuration=20", GetParam()});
    host.Away(5);
    host.Step();
    ASSERT_TRUE(host.Shows("PauseSeconds"));
    match.End();
    // Half a second is less than the count would stay by itself, so its disappearance is due to
    // the end of the match.
    host.Wait(0.5);
    EXPECT_FALSE(host.Shows("PauseSeconds"));
}

INSTANTIATE_TEST_SUITE_P(Contests, EndOnReturnTest,
                         testing::Values("ContestType=ONE_VS_ONE", "ContestType=ASYNC_BATTLE"));

TEST_F(SessionTest, AwayForTheWholeBudgetLeavesNoSecondsWithoutAMinusSign) {
    Play({"MaxPauseDuration=20"});
    host.Away(20);
    host.Wait(1);
    ASSERT_TRUE(host.Shows("PauseSeconds"));
    // The rest is 20 - 20, and a measured time slightly over the budget would round to "-0" if
    // printed as it is.
    EXPECT_EQ(host.TextOf("PauseSeconds"), "0");
}

TEST_F(SessionTest, LeavingTheLobbyEndsTheSessionWithItsOwnPopup) {
    Launch();
    host.TapWhenReady("Button-Skip");
    // In the lobby there is no budget to draw on: a single second away is enough.
    host.Away(1);
    host.Wait(20);
    EXPECT_TRUE(host.Shows("Game Ended! due to leaving the app"));
    EXPECT_FALSE(minigames::Match::Current()->IsPlaying());
}

TEST_F(SessionTest, ALostConnectionInTheLobbyEndsTheSession) {
    Launch();
    host.TapWhenReady("Button-Skip");
    host.Until("Get ready!");
    // The server itself stays up, so the session ends because it was in the lobby and not because
    // a reconnect failed.
    host.Services().CutConnection(Service::Arena);
    host.Wait(6);
    EXPECT_TRUE(host.Shows("Game Ended! as you disconnect from server"));
    EXPECT_FALSE(minigames::Match::Current()->IsPlaying());
}

TEST_F(SessionTest, ARefusedLoginIsShown) {
    Launch({"AuthToken=not-a-real-token"});
    host.Until("Server connection error");
    host.TapWhenReady("Back");
    EXPECT_EQ(host.QuitCount(), 1);
}

TEST_F(SessionTest, AServerThatStaysDownIsGivenUpAfterTheCountdown) {
    Play({kAlone, "ConnectionRetryTimeout=5"});
    host.Services().Stop(Service::Arena);
    const double lostAt = engine::Time::Real();
    host.Until("You are offline . Trying to reconnect ...3", 3);
    host.Until("Connection time out.", 4);
    EXPECT_NEAR(engine::Time::Real() - lostAt, 5, 0.5);

    host.Services().Start(Service::Arena);
    host.Wait(3);
    EXPECT_FALSE(host.Shows("You are offline"));
    // Giving up is final. The server is back, yet the one login is still that from the start.
    EXPECT_THAT(host.Sent("login"), SizeIs(1));
}

TEST_F(SessionTest, AMatchGivenUpAfterTheCountdownStandsStillBehindItsPopupUntilOkay) {
    minigames::Match& match = Play({"ConnectionRetryTimeout=5"});
    match.StartClock(60);
    match.SetScore(20);
    host.Wait(8);
    host.Services().Stop(Service::Arena);
    host.Until("Connection time out.", 8);
    const std::vector<std::string> shown = host.Texts();
    // The clock runs on during the countdown: 60 - 8 - 5 leaves about 47 seconds, and "0:4"
    // matches the start of that text.
    ASSERT_TRUE(host.Shows("0:4"));
    host.Wait(5);
    // A running clock or a bot that still scored would change some text within these five seconds.
    EXPECT_EQ(host.Texts(), shown);
    EXPECT_TRUE(match.IsPlaying());
    EXPECT_EQ(engine::Time::Scale(), 0);

    host.Tap("Button-Popup");
    EXPECT_EQ(host.QuitCount(), 1);
    EXPECT_EQ(engine::Time::Scale(), 1);
}

TEST_F(SessionTest, ScoresMadeOfflineArriveAfterTheRejoinAndKeepAlivesDoNotPileUp) {
    minigames::Match& match = Play({kAlone, "MaxPongDelay=5"});
    host.Run("network off\nwait 1");
    match.SetScore(40);
    host.Run("wait 2\nnetwork on\nwait 3");
    EXPECT_THAT(SentValues("UPDATE_SCORE", "SCORE"), ElementsAre(40));
    EXPECT_FALSE(host.Shows("You are offline"));

    // Clears the journal so that the count starts after the rejoin. One PONG every 5 seconds makes
    // 4 in 20; a timer surviving from the old connection would add more.
    host.Services().GetJournal().Clear();
    host.Wait(20);
    EXPECT_THAT(host.Sent("PONG"), SizeIs(4));
}

TEST_F(SessionTest, ABotBattleThatEndsOfflineDeliversItsFinalScoreAfterTheRejoin) {
    minigames::Match& match = Play();
    host.Run("wait 6\nnetwork off\nwait 1");
    match.SetScore(55);
    match.End();
    host.Wait(5);
    // The match is over on the device, but its final score has to wait for the network and then
    // arrive exactly once.
    EXPECT_THAT(host.Sent("GAME_FINISHED"), IsEmpty());
    host.Run("network on");
    host.Until("GameResult", 3);
    EXPECT_THAT(SentValues("GAME_FINISHED", "SCORE"), ElementsAre(55));
}

TEST_F(SessionTest, AFinalScoreLostWithItsConnectionIsSentAgain) {
    minigames::Match& match = Play({kAlone});
    // The connection breaks on the final score itself, so the result can appear only if the score
    // is sent again after the rejoin.
    host.Services().AddFault({.service = Service::Arena, .name = "GAME_FINISHED", .kind = Fault::Kind::Cut});
    match.SetScore(64);
    match.End();
    host.Until("WinnerBoard", 4);
    host.Wait(1);
    EXPECT_TRUE(host.Shows("64"));
}

TEST_F(SessionTest, GoingOfflineDoesNotLeaveTheBotBehindInTheResult) {
    minigames::Match& match = Play();
    host.Run("wait 6\nnetwork off\nwait 1");
    match.SetScore(5000);
    host.Wait(7);
    match.End();
    const int botScore = std::stoi(host.TextOf("OpponentScore"));
    // Being this close to 5000 shows that the bot kept scoring while offline. The score on screen
    // must then be among those delivered, or the result would rank the bot by an older one.
    ASSERT_GT(botScore, 4900);
    host.Run("wait 5\nnetwork on");
    host.Until("GameResult", 3);
    EXPECT_THAT(SentValues("UPDATE_BOT_SCORE", "BOT_SCORE"), testing::Contains(botScore));
}

TEST_F(SessionTest, AGameWithoutAPauseBudgetStillReconnects) {
    minigames::Match& match = Play({kAlone, "MaxPauseDuration=0"});
    host.Services().CutConnection(Service::Arena);
    match.End();
    host.Until("WinnerBoard", 4);
}

TEST_F(SessionTest, ARefusedRejoinEndsTheSessionInsteadOfWaitingForEver) {
    Play({kAlone});
    // The fault is on joinRoom and not on the connection, so the server can be reached but the
    // room cannot be entered again.
    host.Services().AddFault({.service = Service::Arena, .name = "joinRoom"});
    host.Services().CutConnection(Service::Arena);
    host.Until("Game Ended! as you disconnect from server", 4);
    EXPECT_EQ(engine::Time::Scale(), 0);
    host.Tap("Button-Popup");
    EXPECT_EQ(host.QuitCount(), 1);
    EXPECT_EQ(engine::Time::Scale(), 1);
}

TEST_F(SessionTest, ALobbyEnteredWhileReconnectingSearchesOnceItIsBack) {
    Launch();
    host.Until("First page");
    host.Wait(1);
    // The fault goes in before the cut because reconnecting starts by itself. Its 800 ms hold the
    // session offline long enough to tap Skip, and the search must then go out once, neither lost
    // nor doubled.
    host.Services().AddFault({.service = Service::Arena,
                              .name = "connect",
                              .kind = Fault::Kind::Delay,
                              .delay = std::chrono::milliseconds(800)});
    host.Services().CutConnection(Service::Arena);
    host.Until("You are offline", 1);
    host.Tap("Button-Skip");
    host.Wait(3);
    EXPECT_THAT(host.Sent("FIND_BATTLE"), SizeIs(1));
}

TEST_F(SessionTest, ALobbyEnteredWithoutANetworkEndsAndStopsCountingDown) {
    Launch();
    host.Until("First page");
    host.Run("network off\nwait 1");
    host.Tap("Button-Skip");
    host.Until("Game Ended! as you disconnect from server", 3);
    host.Step();
    EXPECT_FALSE(host.Shows("You are offline"));
}

TEST_F(SessionTest, ASessionThatHasQuitNeitherFreezesNorReportsAnything) {
    minigames::Match& match = Play({minigames::kAsyncBattle, "MaxPauseDuration=20"});
    host.TapWhenReady("Button-InGameExit");
    // Far beyond the budget of 20 seconds, which would freeze a session that had not quit.
    host.Away(60);
    match.End();
    host.Wait(1);
    EXPECT_EQ(engine::Time::Scale(), 1);
    EXPECT_THAT(Paths("endless"), IsEmpty());
}

TEST_F(SessionTest, ANewGameRunsEvenIfTheLastOneWasLeftFrozen) {
    Play({kAlone, "MaxPauseDuration=1"});
    host.Away(2);
    ASSERT_EQ(engine::Time::Scale(), 0);
    // The popup is left untapped, so the new configuration itself has to lift the time scale from
    // 0.
    host.Configure("knife", {"GameName=Probe", "SceneName=Probe"});
    host.Until("Lobby", 4);
}

}  // namespace
}  // namespace KUVSDK
