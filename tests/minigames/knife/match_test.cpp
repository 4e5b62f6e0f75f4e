/*
 * Plays matches of the knife game by touch and checks scores, clocks, counts, banners and results.
 * StartStill swaps the game's logs for motionless ones with a known layout while the start count
 * still runs, so that a tap has a foreseeable result; other tests keep the real logs. Expected
 * scores follow one rule: a knife that sticks earns five points times the stage, a bounce costs as
 * much, and an apple doubles its knife. Waits are measured in engine time, and Game() looks up the
 * current manager on each call because a new match may bring another.
 */
#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "minigames/common/start_count.h"
#include "minigames/knife/game_manager.h"
#include "minigames/knife/match/circle.h"
#include "minigames/knife/match/counter.h"
#include "minigames/knife/match/game_play_manager.h"
#include "minigames/knife/match/knife.h"
#include "minigames/knife/match/knife_counter.h"
#include "minigames/knife/match/tags.h"
#include "minigames/knife/match/time_control.h"
#include "sdk/ui/kuv_timer.h"
#include "services/backend/backend.h"
#include "tests/minigames/common/match_flow.h"

namespace KunaiThrow {
namespace {

using engine::Object;
using minigames::Match;

engine::Rect ScreenRectOf(engine::Ref<Object> object) {
    return engine::BoxOf(object).ScreenRect();
}

// The comparisons are strict, so boxes that merely share an edge do not overlap: one from 0 to 10
// and one from 10 to 20 fail at 10 < 10.
bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

/// The angle on a log that faces the thrower.
constexpr float kBottom = 90;

class KnifeMatchTest : public testing::Test {
protected:
    static GamePlayManager& Game() { return *GamePlayManager::instance; }

    /// Starts a match at that stage, whose logs all stand still with that layout.
    Match& StartStill(int stage, int knives, LevelVariation layout, std::vector<std::string> fields = {}) {
        Match& match = minigames::StartMatch(host, "knife", fields);
        // The lambda keeps its own copy of the first log template, because the list that holds it
        // is replaced right after. The build runs first and the settings follow, or the template's
        // own values would win.
        const engine::Template still{"Log", [=, log = Game().circleTemplates[0]](engine::Ref<Object> object) {
                                         log.build(object);
                                         Circle& circle = *object->Get<Circle>();
                                         circle.totalKnife = knives;
                                         circle.RandomRotation.clear();
                                         circle.RandomLevels = {layout};
                                     }};
        Game().circleTemplates = {still};
        Game().BossTemplates = {{"Stump", still}};
        Game().isDebug = true;
        // Stage and templates must be in place before the first knife appears, which is why the
        // wait comes after them.
        Game().cLevel = stage;
        host.Until("Knife1");
        host.Wait(0.2);
        return match;
    }

    /// In two frames, which is less than a knife's flight.
    void Tap() {
        host.Down({540, 400});
        host.Up();
    }

    // Also serves as a plain wait with the result ignored. The 20 bounds the wait, and the
    // returned time runs from the call until the condition holds.
    double SecondsUntil(const std::function<bool()>& condition) {
        const double start = engine::Time::Now();
        host.Until(condition, 20);
        return engine::Time::Now() - start;
    }

    static bool CanThrow() {
        // The knife is tested first because there may be none between two throws. A running count
        // blocks throws even when the knife is ready.
        return Game().currentKnife && Game().currentKnife->IsReady() && !Counter::instance->startCounter();
    }

    /// Throws only when the log's present speed will carry no knife into the way.
    void PlayWithCare(const Match& match) {
        constexpr float kFlightFrames = 5;
        constexpr float kClearanceDegrees = 14;
        float lastAngle = 0;
        while (match.IsPlaying()) {
            // Taken before the step and compared after it, so the difference is the log's turn in
            // one frame. Without a log the old value stays.
            if (const auto log = Game().currentCircle) lastAngle = log->GetObject().LocalEuler().z;
            host.Step();
            if (!CanThrow() || !Game().currentCircle) continue;
            const Object& log = Game().currentCircle->GetObject();
            // Predicts how far the log turns during a flight. At 2 degrees a frame this gives 10,
            // and a knife then blocks the throw if it will be within 14 + 5 = 19 degrees of the
            // thrower's line. The extra half turn allows for an inexact forecast.
            const float turn = engine::DeltaAngle(lastAngle, log.LocalEuler().z) * kFlightFrames;
            const auto isInTheWay = [turn](const auto& child) {
                return child->Tag() == kKnifeTag &&
                       std::abs(engine::DeltaAngle(0, child->WorldEuler().z + turn)) <
                           kClearanceDegrees + std::abs(turn) / 2;
            };
            // Skipping is harmless, since the next pass steps a frame and looks again.
            if (std::ranges::any_of(log.Children(), isInTheWay)) continue;
            Tap();
            host.Wait(0.25);
        }
    }

    support::TestHost host;
};

TEST_F(KnifeMatchTest, CountsDownThenPaysFiveAKnifeAndMovesOnWhenTheLogIsFull) {
    const Match& match = minigames::StartMatch(host, "knife");
    for (const char* word : {"3", "2", "1", "Go"}) {
        // A tap during the count must not throw, which the score of 0 below confirms. It also uses
        // up two frames, hence a wait of slightly less than a second to keep pace with the words.
        Tap();
        EXPECT_EQ(host.TextOf("Count"), word);
        host.Wait(0.97);
    }
    host.Until("STAGE 1", 1);
    host.Step();
    EXPECT_EQ(host.TextOf("MatchClock"), "01:29");
    EXPECT_EQ(match.Score(), 0);

    // Also a knife that is still sliding into place flies.
    Tap();
    host.Until("+5", 0.3);
    EXPECT_EQ(match.Score(), 5);
    EXPECT_EQ(KnifeCounter::intance->iconList[0]->sprite, KnifeCounter::intance->deactivateImage);
    EXPECT_EQ(KnifeCounter::intance->iconList[1]->sprite, KnifeCounter::intance->activateImage);
    // Begins at 1 because the first knife is already in the log.
    for (int knife = 1; knife < Game().currentCircle->totalKnife; ++knife) {
        host.Wait(0.25);
        Tap();
    }
    EXPECT_NEAR(SecondsUntil([&] { return host.Shows("STAGE 2"); }), 1.6, 0.1);
    // Thirty come from the knives and five from each apple cut. How many are cut depends on the
    // layout and the log's turn, so the balance supplies the number: two apples would make 40.
    EXPECT_EQ(match.Score(), 30 + 5 * GameManager::Apple());
    EXPECT_NEAR(SecondsUntil([&] { return host.Shows("Knife1"); }), 0.3, 0.1);
}

TEST_F(KnifeMatchTest, ABounceCostsPointsAndNoThrowIsTakenUntilTheKnifeIsBack) {
    // A knife stands exactly where the throw arrives, so the throw is sure to bounce. At stage 3
    // that costs 3 * 5 = 15 points.
    const Match& match = StartStill(3, 5, {.KnifeAngles = {kBottom}});
    // Kept so that the check further down concerns this same knife, not a successor.
    const auto knife = Game().currentKnife;
    Tap();
    host.Until("-15", 0.5);
    EXPECT_EQ(host.TextOf("PlayerScore"), "-15");
    EXPECT_EQ(host.Calls("vibrate").size(), 1u);
    // A bounced knife is not used up, so its icon stays lit.
    EXPECT_EQ(KnifeCounter::intance->iconList[0]->sprite, KnifeCounter::intance->activateImage);

    // The count after this absence ends before the bounce's does.
    const double bouncedAt = engine::Time::Now();
    host.Away(0.1);
    host.Step();
    // With the pause box there are three counts at once, each under words of its own and in a place of its
    // own; the one back into play is the start count's size.
    EXPECT_TRUE(host.Shows("Get ready"));
    EXPECT_TRUE(host.Shows("Wrong hit!"));
    EXPECT_TRUE(host.Shows("Pause seconds left"));
    const engine::Ref<engine::Label> resumeNumber = TimeControl::instance->StartTimerDisplayText;
    EXPECT_EQ(resumeNumber->Text(), "3");
    EXPECT_EQ(resumeNumber->style.size, minigames::kStartCountTextSize);
    const engine::Rect counts[] = {ScreenRectOf(TimeControl::instance->startCounterPanel),
                                   ScreenRectOf(Counter::instance->wrongHitPanel),
                                   ScreenRectOf(host.Find<KUVSDK::KUVTimer>()->pauseTimerPanel)};
    // Compares each pair once: 0 with 1, 0 with 2, and 1 with 2.
    for (size_t first = 0; first < std::size(counts); ++first) {
        for (size_t second = first + 1; second < std::size(counts); ++second)
            EXPECT_FALSE(Overlap(counts[first], counts[second])) << first << " and " << second;
    }
    while (!knife->isFire && engine::Time::Now() < bouncedAt + 6) Tap();
    EXPECT_NEAR(engine::Time::Now() - bouncedAt, 4.2, 0.1);
    host.Wait(0.5);
    EXPECT_EQ(match.Score(), -30);
    // The second throw used the knife that came back, so no other was spawned.
    EXPECT_EQ(Game().totalSpawnKnife, 1);
}

TEST_F(KnifeMatchTest, AnAppleDoublesAKnifeOnceEvenWhenThatKnifeBurstsTheLog) {
    // With one knife the same hit cuts the apple and bursts the log; with five the log stays.
    // Either way it is 15 points doubled to 30. The second apple, at 200 degrees, must not be paid
    // when the log bursts, so the balance grows by just one.
    for (const int knives : {1, 5}) {
        const Match& match = StartStill(3, knives, {{kBottom, 200}, {0}, 1}, {minigames::kAsyncBattle});
        const int apples = GameManager::Apple();
        Tap();
        host.Wait(1);
        EXPECT_EQ(match.Score(), 30) << knives;
        EXPECT_EQ(GameManager::Apple(), apples + 1);
    }
}

TEST_F(KnifeMatchTest, ABossComesBetweenTwoBanners) {
    // A log that needs one knife is finished by one tap. The first tap ends stage 4 and brings the
    // boss of stage 5, the second ends the boss and leads to stage 6.
    const Match& match = StartStill(4, 1, {});
    for (const char* banner : {"BossFightStart", "BossFightEnd"}) {
        Tap();
        host.Until(banner, 2);
        EXPECT_NEAR(SecondsUntil([&] { return !host.Shows(banner); }), 2, 0.05);
        host.Wait(0.2);
        EXPECT_EQ(host.Shows("Boss : Stump"), GameManager::Stage() == 5);
    }
    // Stage 4 pays 4 * 5 and the boss stage 5 * 5.
    EXPECT_EQ(match.Score(), 20 + 25);
    EXPECT_EQ(host.TextOf("Stage"), "STAGE 6");
    // Stage 6 opens a new round of icons, so the first is lit again and the second is not.
    EXPECT_EQ(Game().stageIcons[0]->color, Game().stageIconActiveColor);
    EXPECT_EQ(Game().stageIcons[1]->color, Game().stageIconNormalColor);
}

TEST_F(KnifeMatchTest, AnAsynchronousBattleIsSubmittedThreeSecondsAfterTheThirdBounce) {
    const Match& match = StartStill(1, 5, {.KnifeAngles = {kBottom}}, {minigames::kAsyncBattle});
    for (int bounce = 1; bounce <= 3; ++bounce) {
        // Used only to wait: a tap before the bounced knife is ready would be ignored and the loop
        // would miss a bounce.
        SecondsUntil(CanThrow);
        Tap();
        host.Until([&] { return match.LivesLost() == bounce; }, 1);
    }
    EXPECT_FALSE(host.Shows("Button-Home"));
    EXPECT_NEAR(SecondsUntil([&] { return host.Shows("AsyncResult"); }), 3, 0.1);
    host.Wait(3);
    // Three bounces at stage 1 cost 5 points each.
    EXPECT_EQ(host.TextOf("CurrentScore"), "-15");
}

TEST_F(KnifeMatchTest, TimeAwayComesOffTheClockAndAKnifeInFlightAtTheEndScoresNothing) {
    Match& match = StartStill(1, 5, {});
    const double before = match.Clock().SecondsLeft();
    host.Away(5);
    // This tap falls into the count that follows the absence, so it must be ignored.
    Tap();
    EXPECT_NEAR(match.Clock().SecondsLeft(), before - 5, 0.1);
    EXPECT_FALSE(Game().currentKnife->isFire);
    EXPECT_NEAR(SecondsUntil(CanThrow), 3, 0.1);

    Tap();
    // Sets the clock to one second by adding the difference: with 80 seconds left it adds -79. It
    // follows the tap at once, while the knife is still flying.
    match.Clock().Add(1 - match.Clock().SecondsLeft());
    host.Until("GameResult", 15);
    EXPECT_TRUE(Game().currentCircle->hitedKnife.empty());
    EXPECT_EQ(match.Score(), 0);
    EXPECT_EQ(host.Sent("GAME_FINISHED").size(), 1u);
}

TEST_F(KnifeMatchTest, TimeAwayDuringTheStartCountComesOffTheClockWithoutASecondCount) {
    Match& match = minigames::StartMatch(host, "knife");
    // Read before the absence, so that the start count's own time does not enter the comparison.
    const float fullSeconds = TimeControl::instance->timeRemaining;
    host.Away(5);
    host.Step();
    EXPECT_FALSE(host.Shows("ResumeCount"));
    host.Until("Knife1");
    EXPECT_NEAR(match.Clock().SecondsLeft(), fullSeconds - 5, 0.1);
}

TEST_F(KnifeMatchTest, AnAppleCutJustBeforeTheLastBounceStillPays) {
    Match& match = StartStill(1, 5, {{kBottom}, {}, 1}, {minigames::kAsyncBattle});
    // With two lives gone, a single bounce is the third and ends the match.
    match.SetLivesLost(2);
    // The second knife follows the first as closely as it can, and so meets it.
    while (match.IsPlaying()) Tap();
    // The first knife earns 5 and its apple another 5, then the bounce takes 5 away.
    EXPECT_EQ(match.Score(), 5 + 5 - 5);
}

TEST_F(KnifeMatchTest, ASinglePlayerTournamentShowsNoOpponent) {
    minigames::StartMatch(host, "knife", {"ContestType=SINGLE_PLAYER_TOURNAMENT"});
    EXPECT_TRUE(host.Shows("PlayerPanel"));
    EXPECT_FALSE(host.Shows("OpponentPanel"));
}

TEST_F(KnifeMatchTest, NoAppleStandsWhereAnotherKnifeOrAppleCouldTouchIt) {
    minigames::StartMatch(host, "knife", {minigames::kAsyncBattle});
    // A copy, so that the boss logs can join the list without changing the game's own.
    std::vector<engine::Template> logs = Game().circleTemplates;
    for (const Bosses& boss : Game().BossTemplates) logs.push_back(boss.BossTemplate);
    for (const auto& log : logs) {
        for (const LevelVariation& layout : engine::Instantiate(log)->Get<Circle>()->RandomLevels) {
            for (const float apple : layout.AppleAngles) {
                for (const float knife : layout.KnifeAngles)
                    EXPECT_GE(std::abs(engine::DeltaAngle(apple, knife)), 25);
                for (const float other : layout.AppleAngles)
                    EXPECT_TRUE(other == apple || std::abs(engine::DeltaAngle(apple, other)) >= 35);
            }
        }
    }
}

TEST_F(KnifeMatchTest, CareClearlyBeatsBlindTapping) {
    // The bot draws on the game's chance. One that is to lose draws only at its own pace, and so leaves the
    // logs that the seed lays, however the player scores.
    host.Services().GetBackend().SetBotConfiguration({.winningProbability = 100});
    const Match& blind = minigames::StartMatch(host, "knife");
    while (blind.IsPlaying()) {
        Tap();
        host.Wait(0.25);
    }
    // Saved as a number before the next match starts, because the reference belongs to the first
    // one.
    const int blindScore = blind.Score();

    const Match& careful = minigames::StartMatch(host, "knife", {"ContestId=2"});
    PlayWithCare(careful);
    // Getting past 6 means that the careful player has also beaten the boss of stage 5.
    EXPECT_GT(GameManager::Stage(), 6);
    EXPECT_GT(careful.Score(), 2 * blindScore);
}

}  // namespace

}  // namespace KunaiThrow
