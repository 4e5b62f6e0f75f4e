#include "engine/core/time.h"
#include "tests/sdk/session_fixture.h"

namespace KUVSDK {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

constexpr const char* kAlone = "ContestType=SINGLE_PLAYER_TOURNAMENT";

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

TEST_F(SessionTest, LeavingTheLobbyEndsTheSessionWithItsOwnPopup) {
    Launch();
    host.TapWhenReady("Button-Skip");
    host.Away(1);
    host.Wait(20);
    EXPECT_TRUE(host.Shows("Game Ended! due to leaving the app"));
    EXPECT_FALSE(minigames::Match::Current()->IsPlaying());
}

TEST_F(SessionTest, ALostConnectionInTheLobbyEndsTheSession) {
    Launch();
    host.TapWhenReady("Button-Skip");
    host.Until("Get ready!");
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
    EXPECT_THAT(host.Sent("login"), SizeIs(1));
}

TEST_F(SessionTest, ScoresMadeOfflineArriveAfterTheRejoinAndKeepAlivesDoNotPileUp) {
    minigames::Match& match = Play({kAlone, "MaxPongDelay=5"});
    host.Run("network off\nwait 1");
    match.SetScore(40);
    host.Run("wait 2\nnetwork on\nwait 3");
    EXPECT_THAT(SentValues("UPDATE_SCORE", "SCORE"), ElementsAre(40));
    EXPECT_FALSE(host.Shows("You are offline"));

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
    EXPECT_THAT(host.Sent("GAME_FINISHED"), IsEmpty());
    host.Run("network on");
    host.Until("GameResult", 3);
    EXPECT_THAT(SentValues("GAME_FINISHED", "SCORE"), ElementsAre(55));
}

TEST_F(SessionTest, AFinalScoreLostWithItsConnectionIsSentAgain) {
    minigames::Match& match = Play({kAlone});
    host.Services().AddFault({.service = Service::Arena, .name = "GAME_FINISHED", .kind = Fault::Kind::Cut});
    match.SetScore(64);
    match.End();
    host.Until("WinnerBoard", 4);
    host.Wait(1);
    EXPECT_TRUE(host.Shows("64"));
}

}  // namespace
}  // namespace KUVSDK
