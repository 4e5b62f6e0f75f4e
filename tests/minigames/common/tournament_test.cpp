/*
 * Runs the same contest rules over every game named in MOVRA_MINIGAMES, with the game's name as
 * the test parameter. A test starts a match against a peer, the bot or nobody, lets Fumble play it
 * blindly, and then compares the score on screen with what the host's journal says was sent. The
 * score is taken from the match before the result page comes up, so a later change or a second
 * submission shows as a difference. The suites are instantiated at the end, and games whose bot
 * does not follow the player are left out of FollowingBotTest.
 */
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/audio/audio.h"
#include "engine/device/files.h"
#include "engine/device/screen.h"
#include "engine/ui/canvas.h"
#include "framework/look/effects.h"
#include "minigames/common/match_clock.h"
#include "services/backend/backend.h"
#include "tests/minigames/common/match_flow.h"

namespace minigames {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// An upper limit for waits on the end of a match, not an expected length. It has to exceed the
// longest game.
constexpr double kLongestMatchSeconds = 400;

class TournamentTest : public testing::TestWithParam<std::string> {
protected:
    /// Taps and swipes over the lower part of the screen, where no game has a button that leaves.
    void Fumble(int rounds) {
        // Needs a current match. The match is asked again before each round, so a round that ends
        // it is still played out, but no further one begins.
        for (int round = 0; round < rounds && Match::Current()->IsPlaying(); ++round) {
            // Goes through 0.2, 0.35, 0.5, 0.65 and 0.8 and then starts over. As the drag ends at
            // 1 - x, round 0 swipes from left to right, round 2 straight up and round 4 from right
            // to left.
            const double x = 0.2 + 0.15 * (round % 5);
            host.Run(fmt::format("drag {} 0.8 {} 0.4 0.2\nwait 0.3\ntap {} 0.7\nwait 0.3", x, 1 - x, x));
        }
    }

    std::vector<int> FinalScoresOf(const std::string& player) {
        std::vector<int> scores;
        // The journal holds the messages of both sides. Here \"1\" is the host's own player and
        // \"2\" the peer.
        for (const auto& entry : host.Sent("GAME_FINISHED")) {
            if (entry.player == player) scores.push_back(entry.Data()["SCORE"]);
        }
        return scores;
    }

    // Gives the values in the order sent, as a JSON array, to explain a failed expectation.
    std::string SentValues(std::string_view command, const std::string& key) {
        nlohmann::json values = nlohmann::json::array();
        for (const auto& entry : host.Sent(command)) values.push_back(entry.Data()[key]);
        return values.dump();
    }

    std::vector<std::string> ReportedResults() {
        std::vector<std::string> paths;
        for (const auto& entry : host.Services().GetJournal().Entries()) {
            // The score is part of the path, so the path alone is enough to check a report.
            if (entry.name.starts_with("/api/gameresult/endless/")) paths.push_back(entry.name);
        }
        return paths;
    }

    support::TestHost host;
};

TEST_P(TournamentTest, AgainstAnotherPlayerEachSubmitsOnceTheScoreOnScreen) {
    support::Peer& opponent = host.AddPeer(2, GetParam(), {"Profile.name=<b>Maya</b>"});
    // Queued before the match starts, because the peer has to get through its own tutorial while
    // StartMatch is waiting. The tags in its name must arrive unchanged.
    opponent.Queue("until \"Button-Skip\"\nwait 0.5\ntap \"Button-Skip\"");
    const Match& match = StartMatch(host, GetParam());
    host.Wait(0.1);
    ASSERT_EQ(match.Players().size(), 2u);
    EXPECT_EQ(match.Players()[1].DisplayName, "<b>Maya</b>");
    EXPECT_FALSE(match.Players()[1].IsBot);

    Fumble(20);
    host.Until([&] { return match.HasEnded(); }, kLongestMatchSeconds);
    // Read as soon as the match has ended. The three seconds after the result page leave time for
    // a second submission, which ElementsAre would reject.
    const int score = match.Score();
    host.Until("GameResult", kLongestMatchSeconds);
    host.Wait(3);
    EXPECT_THAT(FinalScoresOf("1"), ElementsAre(score));
    EXPECT_EQ(FinalScoresOf("2").size(), 1u);
    EXPECT_EQ(host.TextOf("PlayerScore"), std::to_string(score));
    EXPECT_TRUE(host.Shows(score == FinalScoresOf("2").at(0)  ? "It's a draw"
                           : score > FinalScoresOf("2").at(0) ? "You won!"
                                                              : "You lost"));
    // The other side must reach its result page too, within a second.
    host.Run(opponent, "until \"GameResult\" 1");
}

TEST_P(TournamentTest, ItsOwnPlayScoresAgainstTheBotAndGivesOneResult) {
    host.Start(GetParam());
    // Each game in the list needs a play script of its own name. Only Start is called above, so
    // the way into the match is left to the script.
    host.Run(engine::Files::Read(std::filesystem::path(MOVRA_PLAYS_FOLDER) / (GetParam() + ".play")).value());
    EXPECT_TRUE(host.Shows("GameResult"));
    EXPECT_FALSE(host.Sent("UPDATE_SCORE").empty());
    EXPECT_FALSE(host.Sent("UPDATE_BOT_SCORE").empty());
    EXPECT_THAT(FinalScoresOf("1"), ElementsAre(Match::Current()->Score()));
}

TEST_P(TournamentTest, AnAsynchronousBattleIsReportedOnceAndItsRematchStartsAfresh) {
    int loudClips = 0;
    const engine::Tracked listener;
    // Counts the clips that start with any volume while the sound setting is off. The handler
    // writes to a local counter, so the counter is declared before the listener and outlives it.
    engine::Audio::Started.Listen(listener,
                                  [&](const engine::Sound&, float volume) { loudClips += volume > 0; });

    Match* match = &StartMatch(host, GetParam(), {kAsyncBattle, "GameSoundOn=false"});
    for (size_t attempt = 1; attempt <= 2; ++attempt) {
        // On the second attempt this shows that the rematch carried over neither score nor lives.
        EXPECT_EQ(match->Score(), 0);
        EXPECT_EQ(match->LivesLost(), 0);
        Fumble(12);
        // Ends the match by hand, as blind play may or may not have used up the lives by now.
        match->End();
        const int score = match->Score();
        host.Until("AsyncResult", 10);
        host.Wait(5);
        EXPECT_EQ(host.TextOf("CurrentScore"), std::to_string(score));
        // One report per attempt, even after five more seconds. It must hold before the last
        // report is read below.
        ASSERT_EQ(ReportedResults().size(), attempt);
        EXPECT_THAT(ReportedResults().back(), HasSubstr(fmt::format("/{}/", score)));
        match = &Rematch(host);
    }
    // Holds in both directions: a game that ignores the setting must have been heard, and any
    // other must have stayed silent.
    EXPECT_EQ(loudClips > 0, match->ignoresSoundSetting);
}

/// What the console's bot configuration asks, and the result page that it should lead to.
struct Outcome {
    // Set on the backend before the match starts.
    services::BotConfiguration configuration;
    const char* result;
};

/// The games whose bot sets its score by the player's. The bowling bot bowls a game of its own and follows
/// nobody; its own tests take it.
class FollowingBotTest : public TournamentTest {};

std::vector<std::string> GamesWithAFollowingBot() {
    std::vector<std::string> games{MOVRA_MINIGAMES};
    // Does nothing when bowling is not built, and leaves the list empty when nothing else is.
    std::erase(games, "bowling");
    return games;
}

TEST_P(FollowingBotTest, AgainstAScriptedScoreTheBotEndsOnTheSideThatItsConfigurationChose) {
    // The probability is the player's: 100 leads to the player winning, and 0 to the player
    // losing.
    const Outcome outcomes[] = {{{.winningProbability = 100}, "You won!"},
                                {{.winningProbability = 0, .winningCertainty = 1}, "You lost"}};
    for (const auto& [configuration, result] : outcomes) {
        host.Services().GetBackend().SetBotConfiguration(configuration);
        Match& match = StartMatch(host, GetParam());
        std::set<std::string> shownAtNothing;
        for (int second = 0; second < 6 && match.IsPlaying(); ++second) {
            host.Wait(1);
            // Recorded only while the player has nothing, when a bot that keeps below the player
            // could slip under zero.
            if (match.Score() == 0) shownAtNothing.insert(host.TextOf("OpponentScore"));
        }
        EXPECT_FALSE(std::ranges::any_of(shownAtNothing, [](const auto& text) {
            return text.starts_with('-');
        })) << result;
        // Gains of several sizes, and a loss, as a real player's score goes, on top of what some play scores
        // in a game that keeps its own total.
        const int gains[] = {30, 5, 120, -10, 60, 15};
        // Three rounds through the six gains, which add up to 220 a round and so 660 in all if the
        // match lasts. Fumble lets time pass between them, so the bot can answer.
        for (int step = 0; step < 18 && match.IsPlaying(); ++step) {
            match.AddScore(gains[step % std::size(gains)]);
            Fumble(1);
        }
        match.End();
        host.Until("GameResult", kLongestMatchSeconds);
        host.Wait(3);
        EXPECT_TRUE(host.Shows(result)) << result << " after " << match.Score() << " against "
                                        << SentValues("UPDATE_BOT_SCORE", "BOT_SCORE");
    }
}

/// The order of the canvas that paints the object.
int PaintOrderOf(engine::Ref<engine::Object> object) {
    while (!object->Get<engine::Canvas>()) object = object->Parent();
    // The loop climbs from the object itself to the nearest canvas and has no other end, so the
    // object must lie under one.
    return object->Get<engine::Canvas>()->sortOrder;
}

TEST_P(TournamentTest, AScoreStillRisingAsTheMatchEndsIsPaintedOverTheStripAndUnderTheResult) {
    Match& match = StartMatch(host, GetParam());
    // The order is kept as a number, so the comparison after the match does not need the text to
    // be still there.
    const int points = PaintOrderOf(look::FloatingText("+5", engine::Screen::Size() / 2.0f)->GetObject());
    EXPECT_GT(points, PaintOrderOf(engine::Scene::Find("PlayerPanel")));
    match.End();
    host.Until("GameResult", kLongestMatchSeconds);
    EXPECT_LT(points, PaintOrderOf(engine::Scene::Find("GameResult")));
}

bool Meet(const engine::Rect& a, const engine::Rect& b) {
    // Strict comparisons, so boxes that merely share an edge do not meet: 0 to 10 and 10 to 20 are
    // apart.
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

bool Holds(const engine::Rect& outer, const engine::Rect& inner) {
    // Two opposite corners are enough, since both boxes are parallel to the axes.
    return outer.Contains(inner.min) && outer.Contains(inner.max);
}

TEST_P(TournamentTest, TheOfflineStripAndThePauseBoxKeepClearOfThePlayersStripAndOfEachOtherOnEveryShape) {
    for (const glm::ivec2& size : {glm::ivec2{450, 1050}, {540, 960}, {720, 960}}) {
        SCOPED_TRACE(fmt::format("{}x{}", size.x, size.y));
        // Must be set before the match starts, which lays out the screen in this size.
        host.options.size = size;
        StartMatch(host, GetParam(), {"ConnectionRetryTimeout=30"});
        // Some games show their clock only after the start count.
        host.Until("MatchClock", 10);
        host.Run("network off");
        host.Until("You are offline", 5);
        // The absence comes while the network is still off, so that the strip and the pause box
        // are up together and can be compared.
        host.Away(2);
        host.Step();
        // The boxes are looked up by name below, so there is no point in going on without the
        // pause box.
        ASSERT_TRUE(host.Shows("PauseSeconds"));

        const engine::Rect safe = engine::Screen::SafeArea();
        const auto rectOf = [](const char* name) {
            return engine::BoxOf(engine::Scene::Find(name)).ScreenRect();
        };
        const engine::Rect strip = rectOf("Offline");
        const engine::Rect box = rectOf("PauseTimer");
        EXPECT_TRUE(Holds(safe, strip));
        EXPECT_TRUE(Holds(safe, box));
        EXPECT_FALSE(Meet(strip, box));
        for (const char* part : {"PlayerPanel", "OpponentPanel", "MatchClock"}) {
            EXPECT_FALSE(Meet(strip, rectOf(part))) << part;
            EXPECT_FALSE(Meet(box, rectOf(part))) << part;
        }
        // The next shape starts a new match and needs the network again.
        host.Run("network on");
    }
}

TEST(MatchClockText, ShowsWholeMinutesAndTwoDigitSeconds) {
    // Fractions are cut off, not rounded, so 9.99 gives 0:09. Time below zero shows as 0:00, and
    // minutes are not padded.
    const std::pair<double, const char*> cases[] = {
        {65.4, "1:05"}, {9.99, "0:09"}, {0.5, "0:00"}, {600, "10:00"}, {-3, "0:00"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(FormatMinutesAndSeconds(seconds), text) << seconds;
}

// Names each instance after its game, which therefore has to be a valid test name of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Built, TournamentTest, testing::Values(MOVRA_MINIGAMES),
                         [](const auto& test) { return test.param; });
INSTANTIATE_TEST_SUITE_P(Built, FollowingBotTest, testing::ValuesIn(GamesWithAFollowingBot()),
                         [](const auto& test) { return test.param; });
// A build of bowling alone has no game for it.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(FollowingBotTest);

}  // namespace
}  // namespace minigames
