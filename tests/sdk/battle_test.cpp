/*
 * Takes a session of the SDK from the splash and the tutorial through the lobby and the match to
 * the result page, with local services in place of real ones. Launch leaves the steps before the
 * match to the test, while Play goes straight into it. Results are judged by three things: what
 * the screen shows, which messages went to the server (host.Sent, SentValues) and which requests
 * reached the backend (Paths). Faults and backend answers are set before the launch, so that they
 * are in place when the session asks.
 */
#include <set>

#include "engine/core/time.h"
#include "sdk/bots/kuv_score_simulator.h"
#include "sdk/bots/shadow_bot.h"
#include "sdk/server/arena_manager.h"
#include "sdk/ui/kuv_game_over_ui.h"
#include "sdk/ui/kuv_matchmaking_ui.h"
#include "services/backend/backend.h"
#include "services/backend/local_account.h"
#include "tests/sdk/session_fixture.h"

namespace KUVSDK {
namespace {

using minigames::kAsyncBattle;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

TEST_F(SessionTest, TheTutorialComesOnceAfterThreeSecondsOfSplashAndNoLogHasTheToken) {
    Launch();
    host.Wait(2.8);
    EXPECT_TRUE(host.Shows("Splash"));
    host.Until("First page", 0.5);
    // More taps than there are pages: the extra ones must leave the last page where it is, with
    // its skip button now named for the start.
    for (int tap = 0; tap < 3; ++tap) host.Tap("Button-Next");
    EXPECT_TRUE(host.Shows("Second page"));
    EXPECT_EQ(host.TextOf("Button-Skip"), "Start game");
    EXPECT_FALSE(host.log.Contains(services::LocalAccountByNumber(1).token));

    // The second launch on the same host must remember that the tutorial was seen and go to the
    // lobby.
    host.Stop();
    Launch();
    host.Until("Lobby", 3.5);
}

TEST_F(SessionTest, TheBackKeyTurnsTheTutorialBackAndLeavesTheLobbyOnlyWhileLeavingIsOpen) {
    Launch();
    host.Until("First page");
    host.Back();
    EXPECT_TRUE(host.Shows("First page"));
    host.Tap("Button-Next");
    host.Back();
    EXPECT_TRUE(host.Shows("First page"));
    EXPECT_EQ(KUVManager::Instance->sdkState, SDKState::Tutorial);

    host.Tap("Button-Skip");
    host.Until("Get ready!");
    // The opponent is found by now, so the back key must neither quit here nor in the match that
    // follows.
    host.Back();
    minigames::Match& match = minigames::EnterMatch(host);
    host.Back();
    host.Wait(1);
    EXPECT_TRUE(match.IsPlaying());
    EXPECT_EQ(host.QuitCount(), 0);

    host.Stop();
    Launch();
    // No tutorial stands in the way of this second launch. While the search is still on, the back
    // key does leave.
    host.Until("Finding an opponent...");
    host.Back();
    EXPECT_EQ(host.QuitCount(), 1);
}

TEST_F(SessionTest, ATutorialWithoutPagesLeadsStraightToTheLobby) {
    game.tutorial.clear();
    Launch();
    host.Until("Lobby", 3.5);
    EXPECT_EQ(KUVManager::Instance->sdkState, SDKState::Matchmaking);
}

TEST_F(SessionTest, ABotThatIsToLoseStaysAtZeroWhileThePlayerHasNothing) {
    // With this setting the bot is the one to lose, and the player never scores. The set gathers
    // each text seen in 30 seconds, so a single moment with another score would show up.
    host.Services().GetBackend().SetBotConfiguration({.winningProbability = 100});
    Play();
    std::set<std::string> shown;
    for (int second = 0; second < 30; ++second) {
        host.Wait(1);
        shown.insert(host.TextOf("OpponentScore"));
    }
    EXPECT_THAT(shown, ElementsAre("0"));
}

TEST_F(SessionTest, AFollowingBotStepsToItsSideOfThePlayersScore) {
    struct Case {
        bool botWin;
        int player, bot, step, next;
    };
    // The probe's bot steps up by 50 and down by 20; it keeps at least 50 on its side.
    const Case cases[] = {
        {true, 300, 100, 50, 350},   {true, 300, 100, -20, 350}, {true, 300, 500, -20, 480},
        {true, 0, 0, 0, 50},         {false, 300, 100, 50, 250}, {false, 300, 400, 0, 250},
        {false, 300, 100, -80, 220}, {false, 30, 0, -20, 0},     {false, 0, 0, 0, 0},
    };
    Play();
    // Create hands back the simulator of the running session. A cast to a reference throws if the
    // bot is of another type, so the cases cannot run against the wrong one.
    auto& bot = dynamic_cast<ShadowBot&>(*KUVScoreSimulator::Create()->botBehaviour);
    // A winning bot at 500 that steps down by 20 is still above 300 + 50, so 480 stands; at 100 it
    // is lifted to 350. A losing bot may not come closer than 300 - 50 = 250, but a step of -80
    // takes it to 300 - 80 = 220, even from 100. For a player at 30 the limit would be -20, and
    // the score is held at 0.
    for (const Case& test : cases) {
        bot.botWin = test.botWin;
        bot.totalBotScore = test.bot;
        KUVManager::Instance->playerScore = test.player;
        EXPECT_EQ(bot.NextScore(test.step), test.next)
            << test.botWin << " " << test.player << " " << test.bot << " " << test.step;
    }
}

TEST_F(SessionTest, ABotBattleStreamsChangesOnceASecondAndFinishesOnlyAfterItsBot) {
    minigames::Match& match = Play();
    EXPECT_THAT(Paths("/api/players/bot"), SizeIs(1));
    EXPECT_THAT(host.Sent("GENERATE_BOT_DATA"), SizeIs(1));
    EXPECT_TRUE(KUVManager::Instance->botConfig->status);

    for (int score = 1; score <= 30; ++score) {
        match.SetScore(score * 10);
        host.Step();
    }
    host.Wait(10);
    // Thirty changes in thirty frames make two messages: the first goes out at once, and the rest
    // wait for the second to pass and send only the latest value. The last score must not be lost
    // on the way.
    EXPECT_THAT(SentValues("UPDATE_SCORE", "SCORE"), ElementsAre(10, 300));
    ASSERT_FALSE(host.Sent("UPDATE_BOT_SCORE").empty());
    EXPECT_GE(std::stoi(host.TextOf("OpponentScore")), 280);

    // The first End fixes the score at 300. The later scores and the second End must neither
    // change it nor send another message.
    match.End();
    match.SetScore(999);
    KUVManager::Instance->UpdateScore(999);
    match.End();
    // The player is done, but the bot is not, so nothing may be sent yet.
    EXPECT_THAT(host.Sent("GAME_FINISHED"), IsEmpty());
    host.Until("GameResult", 5);
    EXPECT_THAT(SentValues("GAME_FINISHED", "SCORE"), ElementsAre(300));
    EXPECT_THAT(SentValues("GAME_FINISHED", "GAME_END_REASON"), ElementsAre("Tesing"));
    EXPECT_FALSE(host.Shows("Integration error"));

    host.TapWhenReady("Button-Back");
    // A second tap on the way out must not count as a second quit.
    host.Tap("Button-Back");
    EXPECT_EQ(host.QuitCount(), 1);
}

TEST_F(SessionTest, ABattleStartsFourSecondsAfterTheServerSaysSo) {
    Launch();
    std::optional<double> toldAt;
    const engine::Tracked listener;
    // Listens before the match is entered, since the signal comes during that call. The empty
    // optional tells a signal that never came from one at time zero.
    ArenaManager::instance->StartGame.Listen(listener, [&](bool) { toldAt = engine::Time::Real(); });
    minigames::EnterMatch(host);
    ASSERT_TRUE(toldAt);
    EXPECT_NEAR(engine::Time::Real() - *toldAt, 4, 0.05);
}

TEST_F(SessionTest, AStoppedBotFollowsThePlayerNoMore) {
    minigames::Match& match = Play();
    host.Wait(8);
    KUVScoreSimulator::Create()->botBehaviour->StopSimulator();
    // The number sent so far is the mark: the player's jump to 500 would draw a following bot
    // along, so ten seconds without a new message show that it has stopped. The space game's own
    // bot is different and goes on after the same call.
    const size_t sent = host.Sent("UPDATE_BOT_SCORE").size();
    match.SetScore(500);
    host.Wait(10);
    EXPECT_EQ(host.Sent("UPDATE_BOT_SCORE").size(), sent);
}

TEST_F(SessionTest, ABotBattleWithoutItsConfigurationDrawsTheOutcome) {
    // A delay of 600 seconds outlasts the match, so the answer never arrives in time and the
    // session has to make up a configuration of its own. Its status stays false, which tells it
    // from one that the backend gave.
    host.Services().AddFault({.service = Service::Backend,
                              .name = "/api/botconfig",
                              .kind = Fault::Kind::Delay,
                              .delay = std::chrono::seconds(600)});
    minigames::Match& match = Play();
    ASSERT_TRUE(KUVManager::Instance->botConfig);
    EXPECT_FALSE(KUVManager::Instance->botConfig->status);
    EXPECT_THAT(KUVManager::Instance->botConfig->data.winningCertainty,
                testing::AllOf(testing::Ge(0), testing::Le(1)));
    match.SetScore(40);
    match.End();
    host.Until("GameResult", 8);
    EXPECT_THAT(SentValues("GAME_FINISHED", "SCORE"), ElementsAre(40));
}

TEST_F(SessionTest, TheLobbyCountsDownAtOneSpeedAndSeatsEachOpponentOnce) {
    Launch();
    host.TapWhenReady("Button-Skip");
    host.Until("Finding an opponent...");
    const auto lobby = host.Find<KUVMatchmakingUI>();
    const KUVPlayer me = KUVManager::Instance->GetLocalPlayer().value();
    // The lobby has already seated the local player, so these calls repeat it. If each began a
    // countdown of its own, the timer would run several times too fast; a count from 25 at one
    // step a second shows 22 after 3.5 seconds.
    lobby->SetLocalPlayer(me);
    lobby->SetLocalPlayer(me);
    host.Wait(3.5);
    EXPECT_EQ(host.TextOf("LobbyTimer"), "22");

    const std::vector<KUVPlayer> opponent{{.ID = "7", .DisplayName = "Rival"}};
    // The same opponent announced twice takes one seat, and the next stays free for somebody else.
    lobby->SetRemotePlayer(opponent);
    lobby->SetRemotePlayer(opponent);
    EXPECT_EQ(lobby->remotePlayers.at(0)->playerId, "7");
    EXPECT_EQ(lobby->remotePlayers.at(1)->playerId, "");
}

TEST_F(SessionTest, ASecondSubmitOnlyShowsTheErrorPanel) {
    Play({kAsyncBattle});
    KUVManager::Instance->SubmitResult(5);
    KUVManager::Instance->SubmitResult(9);
    host.Until("SubmitResult Should not call more than once in a game .");
    host.Wait(1);
    // Only the first score, 5, reaches the backend. The 9 is dropped and leaves nothing but the
    // message on the screen.
    EXPECT_THAT(Paths("endless"), ElementsAre(testing::HasSubstr("/5/")));
}

TEST_F(SessionTest, AnAsynchronousBattleNeedsNoServerAndReportsAfterAskingTwiceForTheBest) {
    // The slash in the contest's name is there on purpose: it has to reach the backend as %2F, or
    // it would split the path in two.
    host.Services().GetBackend().SetBestScore(1, "c/1", 50);
    minigames::Match& match = Play({kAsyncBattle, "ContestId=c/1"});
    match.SetScore(70);
    match.LoseLife();
    host.Step();
    EXPECT_FALSE(host.Shows("Life1"));
    EXPECT_TRUE(host.Shows("Life2"));
    EXPECT_FALSE(host.Shows("KUV Test User2"));

    // Together with the one above that makes four faults, yet the count stops at three and the
    // result is reported once. The 70 points beat the stored best of 50, so the page shows 70.
    for (int fault = 0; fault < 3; ++fault) match.LoseLife();
    host.Wait(1);
    EXPECT_EQ(host.TextOf("HighScore"), "70");
    EXPECT_EQ(match.LivesLost(), 3);
    EXPECT_THAT(Paths("higest-score"), ElementsAre(HasSubstr("/c%2F1/"), HasSubstr("/c%2F1/")));
    EXPECT_THAT(Paths("endless"), SizeIs(1));
    EXPECT_THAT(host.Sent("connect"), IsEmpty());

    EXPECT_EQ(minigames::Rematch(host).Score(), 0);
    EXPECT_TRUE(host.Shows("Life1"));
}

TEST_F(SessionTest, ARefusedRestartSaysWhyInThePlayersLanguage) {
    struct Case {
        std::vector<std::string> fields;
        std::string message;
    };
    // The Arabic text is spelled the way it is drawn, with joined letter shapes in left-to-right
    // order, because that is how this message stands on the screen.
    const Case cases[] = {{{kAsyncBattle}, "You dont have enough lives."},
                          {{kAsyncBattle, "IsKnockout=true"}, "You are Exceed your Tries"},
                          {{kAsyncBattle, "Language=ar"}, "ﺔﻴﻓﺎﻛ ﺕﻻﻭﺎﺣ ﻚﻳﺪﻟ ﺲﻴﻟ"}};
    host.Services().GetBackend().SetCanJoin(1, false, "MAXIMUM_ATTEMPT");
    for (const auto& [fields, message] : cases) {
        Play(fields).End();
        host.TapWhenReady("Button-Restart");
        host.Until(message, 2);
        host.TapWhenReady("Button-Popup");
        EXPECT_EQ(host.QuitCount(), 1);
        // Each case needs a session of its own: the refusal ends in a quit, and the next case
        // brings other launch fields.
        host.Stop();
    }
}

TEST_F(SessionTest, ABattleOfFiveSearchesAsOftenAsItMayAndThenSaysSo) {
    Launch({"ContestType=ONE_VS_ANY", "MaxMatchMakingRetries=3"});
    host.TapWhenReady("Button-Skip");
    host.Until("No Match Found...");
    host.Wait(3);
    // The limit counts all searches, the first one included. Giving up leaves the player on the
    // page, unlike the server's own refusal, which quits.
    EXPECT_THAT(host.Sent("FIND_BATTLE"), SizeIs(3));
    EXPECT_TRUE(host.Shows("No Match Availale"));
    EXPECT_EQ(host.QuitCount(), 0);
}

TEST_F(SessionTest, TheServersNoMatchQuitsByItself) {
    Launch({"ContestType=KNOCK_OUT_TOURNAMENT"});
    host.TapWhenReady("Button-Skip");
    // Four dots here and three in the search that gives up by itself: these are two different
    // messages. The page stays for about half a second, still open after 0.4 and closed after 0.6.
    host.Until("No Match Found....");
    EXPECT_THAT(SentValues("FIND_TOURNAMENT", "TOURNAMENT_ROUND"), ElementsAre(0));
    host.Wait(0.4);
    EXPECT_EQ(host.QuitCount(), 0);
    host.Wait(0.2);
    EXPECT_EQ(host.QuitCount(), 1);
}

TEST_F(SessionTest, ASinglePlayerTournamentStartsAtOnceAndShowsOneBoard) {
    minigames::Match& match = Play({"ContestType=SINGLE_PLAYER_TOURNAMENT"});
    // Too short for a splash and a wait in the lobby together, so no opponent was looked for.
    EXPECT_LT(engine::Time::Real(), 5);
    EXPECT_FALSE(host.Shows("OpponentPanel"));
    // Only a developer's build lets the D key cut the connection.
    host.Run("key D\nwait 2");
    // A cut connection would have to log in again, so a single login shows that the key did
    // nothing.
    EXPECT_THAT(host.Sent("login"), SizeIs(1));
    match.End();
    host.Until("WinnerBoard", 2);
    EXPECT_FALSE(host.Shows("LoserBoard"));
    // Nobody was beaten.
    EXPECT_TRUE(host.Shows("Your score"));
    EXPECT_FALSE(host.Shows("You won!"));
    EXPECT_FALSE(host.Shows("trophy"));
    EXPECT_FALSE(host.Shows("crown"));
}

TEST_F(SessionTest, TheResultPageFindsTheLocalPlayerAmongThreeAndKnowsADraw) {
    Play({kAsyncBattle});
    const auto page = host.Find<KUVGameOverUI>();
    const auto entry = [](int score, std::string name, bool isLocal) {
        return KUVScore{.Score = score, .Player = {.DisplayName = std::move(name), .IsLocal = isLocal}};
    };
    page->Show();
    // The local player stands last and below two equal leaders. The page must pick the first of
    // those for the winner's board and put the local player, not the second entry, on the loser's.
    page->ShowResult({entry(9, "First", false), entry(9, "Second", false), entry(3, "Me", true)});
    host.Wait(1);
    EXPECT_TRUE(host.Shows("You lost"));
    EXPECT_EQ(host.TextOf("WinnerBoard"), "First");
    EXPECT_EQ(host.TextOf("LoserBoard"), "Me");

    // In a draw the local player takes the first board although it is second in the list. The tags
    // in the other name must appear as typed and not be read as formatting.
    page->ShowResult({entry(4, "<b>Other</b>", false), entry(4, "Me", true)});
    host.Wait(1);
    EXPECT_EQ(host.TextOf("DrawBoard1"), "Me");
    EXPECT_EQ(host.TextOf("DrawBoard2"), "<b>Other</b>");
}

TEST_F(SessionTest, TheResultPageTellsAPlayerAloneTheScoreAndCelebratesAWinBehindTheBoards) {
    Play({kAsyncBattle, "Language=ar"});
    const auto page = host.Find<KUVGameOverUI>();
    const auto entry = [](int score, std::string name, bool isLocal) {
        return KUVScore{.Score = score, .Player = {.DisplayName = std::move(name), .IsLocal = isLocal}};
    };
    page->Show();
    // A list of one has nobody in it to beat, so the page tells the score and leaves out every
    // sign of a win.
    page->ShowResult({entry(5, "Me", true)});
    host.Wait(1);
    EXPECT_TRUE(host.Shows("نتيجتك"));
    EXPECT_FALSE(host.Shows("لقد فزت!"));
    EXPECT_FALSE(host.Shows("crown"));
    EXPECT_EQ(page->confettiLayer->ChildCount(), 0);

    // The same page, used again for a won battle, takes back the words and the crown of a win.
    page->ShowResult({entry(3, "Other", false), entry(9, "Me", true)});
    host.Step();
    EXPECT_FALSE(host.Shows("نتيجتك"));
    EXPECT_TRUE(host.Shows("لقد فزت!"));
    EXPECT_TRUE(host.Shows("crown"));
    // Under the boards and buttons, which come after it in the page.
    EXPECT_EQ(page->confettiLayer->ChildCount(), 1);
    EXPECT_FALSE(host.Shows("Effects"));
}

TEST_F(SessionTest, AResultThatComesBeforeTheEndIsKeptForIt) {
    minigames::Match& match = Play();
    // The second entry lacks its profile data. It must be left out without failing the whole list,
    // because value() below needs a parsed result.
    const auto result = ParseLeaderboard(R"({"room": [{"profileData": {"playerId": " 1 ", "playerName": "Me"},
                                                       "gameData": {"rank": 1, "score": 7}}, {"playerId": "broken"}]})");
    ArenaManager::instance->OnBattleResult.Raise(result.value());
    host.Step();
    EXPECT_FALSE(host.Shows("GameResult"));
    match.End();
    host.Wait(1);
    // The result has been waiting since before the end. This event lets the page show it, and the
    // result is not raised a second time.
    ArenaManager::instance->OnEndGame.Raise();
    host.Step();
    EXPECT_EQ(host.TextOf("WinnerBoard"), "Me");
    EXPECT_TRUE(host.Shows("18"));
}

TEST_F(SessionTest, ARapidFireTournamentShowsNoPrizeWhereOtherContestsDo) {
    Play().End();
    // After the server's own result, which would take the place of this one.
    for (int frame = 0; frame < 600 && !ArenaManager::instance->HasResult(); ++frame) host.Step();
    ASSERT_TRUE(ArenaManager::instance->HasResult());
    const auto result = ParseLeaderboard(R"({"room": [{"profileData": {"playerId": "1", "playerName": "Me"},
                                                       "gameData": {"rank": 1, "score": 7}},
                                                      {"profileData": {"playerId": "b", "playerName": "Bot"},
                                                       "gameData": {"rank": 2, "score": 3}}]})");
    struct Case {
        const char* contestType;
        bool isTournament;
        bool paysByRank;
    };
    // The prize of 18 is hidden only when both hold, the type RAPID_FIRE and the tournament flag.
    // The other two cases each have just one of them and must still show it.
    for (const Case& contest : {Case{"RAPID_FIRE", true, false}, Case{"RAPID_FIRE", false, true},
                                Case{"KNOCK_OUT_TOURNAMENT", true, true}}) {
        // The settings are changed in the running session and the same result is raised again, so
        // the page has to read them anew for each result.
        KUVManager::Instance->gameConfig.ContestType = contest.contestType;
        KUVManager::Instance->gameConfig.IsTournament = contest.isTournament;
        ArenaManager::instance->OnBattleResult.Raise(result.value());
        host.Wait(1);
        EXPECT_EQ(host.TextOf("WinnerBoard"), "Me");
        EXPECT_EQ(host.Shows("18"), contest.paysByRank) << contest.contestType << " " << contest.isTournament;
    }
}

}  // namespace
}  // namespace KUVSDK
