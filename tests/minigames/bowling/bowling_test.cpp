/*
 * Plays the bowling game through a test host, from touch input to the score sheet, the board and
 * the messages sent. A roll is made either by a real swing, with Place and Throw, or by Score,
 * which lays pins down and runs the clock out, so that scoring tests do not depend on physics.
 * Both end with the score board opening, and WaitForNextRoll waits until it has closed again. The
 * sheets and the count of remaining pins are reached through static calls, so several tests check
 * that a new game starts them afresh.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/device/settings.h"
#include "minigames/bowling/ball.h"
#include "minigames/bowling/bot.h"
#include "minigames/bowling/bowling_score.h"
#include "minigames/bowling/camera_follow.h"
#include "minigames/bowling/lane.h"
#include "minigames/bowling/pin_behaviour.h"
#include "minigames/bowling/player_timer.h"
#include "minigames/bowling/score.h"
#include "minigames/bowling/score_board.h"
#include "minigames/bowling/slider_behaviour.h"
#include "sdk/bots/kuv_score_simulator.h"
#include "services/backend/backend.h"
#include "tests/minigames/common/match_flow.h"

namespace bowling {
namespace {

using engine::Vec2;
using minigames::kAsyncBattle;

class Bowling : public testing::Test {
protected:
    /// An asynchronous battle, for a player who has thrown before.
    void StartPractised(const std::string& language = "en") {
        host.Start("bowling", {kAsyncBattle, "Language=" + language});
        // The setting that the first throw would store is written by hand, and the restart lets
        // the game come up with it. Without it the tutorial would refuse the sideways drag that
        // Place relies on.
        engine::Settings::SetInt("bowlinginteractive", 1);
        host.Restart();
        minigames::EnterMatch(host);
        host.Wait(0.5);
    }

    ball& Ball() const { return *host.Find<ball>(); }
    Vec2 BallOnScreen() const { return host.OnScreen(Ball().GetObject().Position()); }
    static bool BoardShows() { return *ScoreBoard::isScoreBoardActive; }
    static int PinsOnDeck() { return static_cast<int>(engine::Scene::FindAll<PinBehaviour>().size()); }

    /// Drags the ball sideways until it lies at `x`.
    void Place(float x) {
        // The first loop moves the finger right until the ball leaves Idle, or gives up at 800.
        // Then six corrections of 60 pixels per unit of error close in on the target. The world's
        // x runs against the screen's: a ball at 0 that should lie at -0.5 moves the finger 30
        // pixels to the right.
        Vec2 finger = BallOnScreen();
        host.Down(finger);
        while (Ball().ballState == BallState::Idle && finger.x < 800) host.Move(finger += Vec2{15, 0});
        for (int step = 0; step < 6; ++step) {
            finger.x += (Ball().GetObject().Position().x - x) * 60;
            host.Move(finger);
        }
        host.Up();
    }

    /// Pulls back, swings forward, and keeps the finger down.
    void Swing() {
        const Vec2 start = BallOnScreen();
        host.Down(start);
        // The offsets count from the start, not from the previous point: the finger goes back to
        // -200 and then forward past the start to 140. It stays down so that the caller chooses
        // the moment of release.
        for (const float y : {-40, -80, -140, -200, -100, 0, 140}) host.Move(start + Vec2{0, y});
    }

    /// Lets go when the slider points at `degrees`.
    void Throw(float degrees = 0) {
        Swing();
        const auto slider = Ball().sliderBehaviour;
        // The slider keeps moving while the finger is down, so the release waits until it is
        // within 0.4 degrees of the wanted angle.
        host.Until([&] { return std::abs(slider->zRot - degrees) < 0.4f; }, 3);
        host.Up();
    }

    void WaitForBoard(double seconds = 15) {
        host.Until([] { return BoardShows(); }, seconds);
    }

    void WaitForNextRoll() {
        // Waiting for the board to open first matters after a throw, when it is still closed and
        // the second wait would end at once. After Score it is already open.
        WaitForBoard();
        host.Until([] { return !BoardShows(); });
    }

    /// Lays that many of the standing pins down in the pit, as a ball would.
    void Topple(int count) {
        for (const auto& pin : engine::Scene::FindAll<PinBehaviour>()) {
            // The order of the test matters: a pin with Q set is passed over before the count goes
            // down, so it does not use up one of the pins asked for.
            if (pin->Q || count-- <= 0) continue;
            // The pin number spreads the pins one unit apart, so that they do not lie inside each
            // other.
            pin->GetObject().SetLocalPosition({static_cast<float>(pin->pinNumber) - 4.5f, -1.5f, -10});
            pin->GetObject().SetLocalRotation({});
        }
        host.Step(2);
    }

    /// Topples pins and lets the roll's clock run out.
    void Score(int pins) {
        Topple(pins);
        // No ball is thrown; the expired clock alone ends the roll, and the board has to open
        // within a second.
        host.Find<PlayerTimer>()->remainingTime = 0;
        WaitForBoard(1);
    }

    support::TestHost host;
};

TEST_F(Bowling, TheTutorialAllowsOnlyTheSwingAndEndsWithTheFirstThrow) {
    minigames::StartMatch(host, "bowling", {kAsyncBattle});
    host.Wait(0.5);
    EXPECT_TRUE(host.Shows("TutorialPhase"));
    // During the tutorial a sideways drag must leave the ball at 0, and it must not count as the
    // first throw either, so the setting stays 0.
    host.Drag(BallOnScreen(), BallOnScreen() + Vec2{200, 0});
    EXPECT_EQ(Ball().GetObject().Position().x, 0);
    EXPECT_EQ(engine::Settings::GetInt("bowlinginteractive"), 0);

    Throw();
    EXPECT_FALSE(host.Shows("TutorialPhase"));
    EXPECT_EQ(engine::Settings::GetInt("bowlinginteractive"), 1);

    host.Restart();
    minigames::EnterMatch(host);
    host.Wait(0.5);
    EXPECT_FALSE(host.Shows("TutorialPhase"));
}

TEST_F(Bowling, TheLineAndTheCurveDecideWhatFalls) {
    struct Case {
        const char* name;
        float x;
        float sliderDegrees;
        int fewestPins;
        int mostPins;
    };
    // The pin ranges leave room for the physics. A positive slider angle bends the ball towards
    // larger x: from -1.6 it comes back to the pocket, and from 2.9 it drops into the gutter.
    const Case cases[] = {
        {"the pocket", -0.5f, 0, 8, 10},
        {"curved into the pocket", -1.6f, 10, 8, 10},
        {"the edge", 2.9f, 0, 1, 6},
        {"curved into the gutter", 2.9f, 20, 0, 0},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        StartPractised();
        Place(test.x);
        Throw(test.sliderDegrees);
        WaitForBoard();
        EXPECT_GE(minigames::Match::Current()->Score(), test.fewestPins);
        EXPECT_LE(minigames::Match::Current()->Score(), test.mostPins);
        // The phone vibrates once for a throw that reaches the pins and not at all for a gutter
        // ball.
        EXPECT_EQ(host.Calls("vibrate").size(), test.mostPins > 0 ? 1u : 0u);
    }
}

TEST_F(Bowling, APinThatLeavesTheDeckUprightIsDown) {
    StartPractised();
    engine::Object& pin = host.Find<PinBehaviour>()->GetObject();
    pin.SetPosition({lane::kHalfWidth + lane::kGutterRadius, pin.Position().y, pin.Position().z});
    host.Wait(0.4);
    // Topple lays a pin down with a zero rotation, so an angle far from zero means it is still
    // upright. Without this check the count of 9 could come from a pin that simply fell over.
    ASSERT_GT(std::abs(engine::DeltaAngle(0, pin.LocalEuler().x)), 60);
    EXPECT_EQ(PinBehaviour::RemainingPins(), 9);

    Score(0);
    WaitForNextRoll();
    EXPECT_EQ(PinsOnDeck(), 9);
    // The second roll completes the frame, so the displaced pin comes back with the full rack of
    // ten.
    Score(0);
    WaitForNextRoll();
    host.Wait(0.5);
    EXPECT_EQ(PinBehaviour::RemainingPins(), 10);
}

TEST_F(Bowling, ACornerPinCanBePickedUpForASpare) {
    StartPractised();
    Score(9);
    WaitForNextRoll();
    // Topple takes the pins in the order the scene lists them, which leaves the one that a
    // straight ball from -2.8 hits.
    Place(-2.8f);
    Throw();
    WaitForBoard();
    EXPECT_EQ(BowlingScore::instance().lastResult, RollResult::Spare);
}

TEST_F(Bowling, TheBoardComesFiveSecondsAfterTheCameraAndStaysThree) {
    StartPractised();
    Throw();
    host.Until([&] { return host.Find<CameraFollow>()->done; });
    // The waits add up: the board is closed at 4.9 seconds, open at 5.1 and 7.9, and closed again
    // at 8.1.
    for (const auto& [seconds, shows] : {std::pair{4.9, false}, {0.2, true}, {2.8, true}, {0.2, false}}) {
        host.Wait(seconds);
        EXPECT_EQ(host.Shows("ScoreBoard"), shows);
    }
}

TEST_F(Bowling, FallenPinsStayAwayForTheSecondRollAndTheBoardKeepsTheSheet) {
    StartPractised();
    Score(7);
    WaitForNextRoll();
    EXPECT_EQ(PinsOnDeck(), 3);
    EXPECT_EQ(host.TextOf("RollText"), "Roll: 2");

    Score(3);
    host.Wait(0.5);
    EXPECT_TRUE(host.Shows("Spare"));
    WaitForNextRoll();
    EXPECT_EQ(PinsOnDeck(), 10);
    EXPECT_EQ(host.TextOf("FrameText"), "Frame: 2/5");

    Score(5);
    WaitForNextRoll();
    Score(2);
    const auto board = host.Find<ScoreBoard>();
    std::string sheet;
    for (const auto& mark : board->rollsTxts) sheet += mark->Text();
    for (const auto& total : board->scoresTxts) sheet += "|" + total->Text();
    // The spare earns the next roll, 10 + 5 = 15, and the open frame adds 7 for 22. Frames without
    // a total show empty text, not -1.
    EXPECT_EQ(sheet, "7/52       |15|22|||");
    EXPECT_EQ(host.TextOf("AsyncScore"), "22");
}

TEST_F(Bowling, APerfectGameSubmits150AndItsRematchStartsAfresh) {
    StartPractised();
    // Seven strikes make a perfect game, one in each of the first four frames and three in the
    // last. The seventh stays outside the loop because the result screen follows it instead of
    // another roll.
    for (int roll = 1; roll < 7; ++roll) {
        Score(10);
        WaitForNextRoll();
    }
    Score(10);
    EXPECT_EQ(host.Find<score>()->scoreAnim->StateName(), "Strike");
    EXPECT_EQ(host.Find<score>()->frameTxt->Text(), "Frame: 5/5");
    EXPECT_EQ(host.Find<score>()->rollTxt->Text(), "Roll: 3");
    host.Until([&] { return host.CanTap("Button-Restart"); });
    EXPECT_EQ(host.TextOf("CurrentScore"), "150");

    minigames::Rematch(host);
    EXPECT_EQ(host.TextOf("FrameText"), "Frame: 1/5");
    Score(4);
    WaitForNextRoll();
    EXPECT_EQ(host.TextOf("RollText"), "Roll: 2");
    EXPECT_EQ(host.TextOf("AsyncScore"), "4");
    EXPECT_EQ(PinsOnDeck(), 6);
}

// The restart comes after a first roll of seven, so both the pins and the frame number must be
// reset when the next match is entered.
TEST_F(Bowling, AGameLeftInMidFrameLeavesNoPinsDown) {
    StartPractised("ar");
    Score(7);
    host.Restart();
    minigames::EnterMatch(host);
    EXPECT_EQ(PinBehaviour::RemainingPins(), 10);
    EXPECT_EQ(host.TextOf("FrameText"), "\uFEAD\uFEED\uFEA9: 1/5");
}

TEST_F(Bowling, APinThatFallsLateScoresTheSameRollAgain) {
    StartPractised();
    Score(7);
    // The eighth pin goes down while the board is open, and the count stays at 3 until the board
    // has closed.
    Topple(1);
    EXPECT_EQ(PinBehaviour::RemainingPins(), 3) << "not while the board shows";

    const auto board = host.Find<ScoreBoard>();
    // Dropping the board's delayed calls before closing it by hand keeps them from acting on the
    // board when it opens again. The late pin then turns the mark 7 into 8 instead of adding a
    // second roll.
    board->CancelDelayedCalls();
    board->Close();
    WaitForBoard(6);
    EXPECT_EQ(BowlingScore::instance().HittedPins, "8          ");
    EXPECT_EQ(host.TextOf("AsyncScore"), "8");
}

TEST_F(Bowling, OnlyAThrowStopsTheClock) {
    StartPractised();
    const auto clock = host.Find<PlayerTimer>();
    Ball().minShootingAngle = -85;
    host.Drag(BallOnScreen(), {540, 0});
    EXPECT_FALSE(Ball().IsThrown()) << "let go on the back swing";
    EXPECT_FALSE(clock->playerplayed);
    EXPECT_EQ(host.Find<CameraFollow>()->currentPhase, 0);

    Swing();
    // The clock runs on below zero while the finger is down, but its label stops at 0:00. The
    // release after that still counts as a throw.
    host.Until([&] { return clock->remainingTime < -0.46f; });
    EXPECT_EQ(host.TextOf("AsyncTimer"), "0:00");
    host.Up();
    host.Wait(4);
    EXPECT_EQ(BowlingScore::instance().maxScore, BowlingScore::kBlank)
        << "the ball in flight is not timed out";
}

TEST_F(Bowling, ABallThatStopsShortIsStillCounted) {
    StartPractised();
    // The heavy drag halts the ball before the pins, and the roll must still end by itself as a
    // miss.
    Ball().body->drag = 3;
    Throw();
    WaitForBoard(12);
    EXPECT_EQ(BowlingScore::instance().HittedPins, "-          ");
}

TEST_F(Bowling, AnIdleBowlerFinishesWithNothingWhileTheBotScores) {
    minigames::StartMatch(host, "bowling");
    // No input is given, so the clock has to run out on all ten rolls before the result appears.
    host.Until("GameResult", 220);
    EXPECT_EQ(BowlingScore::instance().HittedPins, "---------- ");

    const auto finishes = host.Sent("GAME_FINISHED");
    ASSERT_EQ(finishes.size(), 1u);
    EXPECT_EQ(finishes[0].Data()["SCORE"], 0);
    const auto botScores = host.Sent("UPDATE_BOT_SCORE");
    // At least four updates make the first and the last distinct messages, so comparing them shows
    // that the bot's score grew.
    ASSERT_GE(botScores.size(), 4u);
    EXPECT_GT(botScores.back().Data()["BOT_SCORE"], botScores.front().Data()["BOT_SCORE"]);
}

TEST_F(Bowling, TheBotBowlsAsTheWeakestWhenItIsToLoseAndAsTheStrongestWhenItIsToWin) {
    // A good game: a strike, two spares and two frames of eight.
    constexpr int kPlayersGame = 80;
    constexpr int kGames = 200;
    const std::pair<services::BotConfiguration, int> outcomes[] = {{{.winningProbability = 100}, 1},
                                                                   {{.winningCertainty = 1}, 3}};
    for (const auto& [configuration, level] : outcomes) {
        host.Services().GetBackend().SetBotConfiguration(configuration);
        minigames::StartMatch(host, "bowling");
        auto& bot = dynamic_cast<Bot&>(*KUVSDK::KUVScoreSimulator::Create()->botBehaviour);
        // The level is checked before any game is played, so a wrong configuration fails here and
        // not as an odd win count.
        ASSERT_EQ(bot.botLevel, level);
        int above = 0;
        for (int game = 0; game < kGames; ++game) {
            // The bot's sheet is shared and stays over after a game. Without a new one the inner
            // loop would not run again, and the first total would be counted 200 times.
            BowlingScore::bot() = BowlingScore{};
            while (!BowlingScore::bot().IsOver()) bot.Roll();
            above += BowlingScore::bot().maxScore > kPlayersGame;
        }
        // It does not follow the player, so the player's skill still counts: the level only weighs the odds.
        if (level == 1) {
            // The games are random, so the limits are wide: fewer than 40 of 200 above 80 for the
            // weakest level, more than 190 for the strongest.
            EXPECT_LT(above, kGames / 5);
        } else {
            EXPECT_GT(above, kGames * 19 / 20);
        }
    }
}

}  // namespace
}  // namespace bowling
