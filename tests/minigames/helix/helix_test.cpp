/*
 * Drives the helix game by reshaping its tower and watching how the ball scores. Begin finds the
 * tower and the ball of a new match, Fill turns whole rings into gaps, death parts or plain floor,
 * and NextScores records the totals that follow. Ring numbers are positions in the tower's list of
 * spawned rings, whose front is the next ring below the ball, so they shift as rings are passed.
 * The last test plays two matches, one spinning blindly and one steering with TurnToGap.
 */
#include <algorithm>

#include "engine/core/time.h"
#include "minigames/helix/arrow_power_up.h"
#include "minigames/helix/ball_controller.h"
#include "minigames/helix/helix_controller.h"
#include "minigames/helix/helix_level_behaviour.h"
#include "tests/minigames/common/match_flow.h"

namespace HelixJump {
namespace {

using engine::Ref;

class HelixTest : public testing::Test {
protected:
    // Rings and ball are looked up anew for every match, since a new match has its own.
    minigames::Match& Begin(const std::vector<std::string>& fields = {}) {
        minigames::Match& match = minigames::StartMatch(host, "helix", fields);
        tower = host.Find<HelixController>();
        ball = host.Find<BallController>();
        return match;
    }

    /// Makes all of a ring one kind of part.
    void Fill(int ring, HelixPartType type) {
        for (const auto& part : tower->spawnedLevels.at(ring)->helixParts) {
            // A gap is a part that is switched off, not one that is missing, so a ring can be
            // refilled with any kind later.
            part->SetActive(type != HelixPartType::Gap);
            if (type == HelixPartType::Death) part->GetOrAdd<DeathPart>();
            if (type == HelixPartType::Normal && part->Get<DeathPart>())
                part->Get<DeathPart>()->DestroyComponent();
        }
    }

    /// Puts the seam between two parts under the ball.
    void TurnToSeam() { tower->GetObject().SetLocalEuler({0, 15, 0}); }

    /// The scores that the match goes through, until there have been `count`.
    std::vector<int> NextScores(const minigames::Match& match, size_t count) {
        std::vector<int> scores;
        int last = match.Score();
        host.Until(
            [&] {
                // Updates the last score within the same step, so a total is recorded once, when
                // it changes. If time runs out, the list is shorter than asked.
                if (match.Score() != last) scores.push_back(last = match.Score());
                return scores.size() == count;
            },
            6);
        return scores;
    }

    /// The shortest turn of the tower that puts a gap of the next ring under the ball.
    float TurnToGap() const {
        // More than any real turn, so the first gap replaces it. It is returned as it is when the
        // ring has no gap.
        float best = 360;
        for (const auto& part : tower->spawnedLevels.front()->helixParts) {
            // A signed angle, so the caller learns the direction as well as the distance.
            const float turn = engine::DeltaAngle(part->WorldEuler().y, 180);
            if (!part->IsActive() && std::abs(turn) < std::abs(best)) best = turn;
        }
        return best;
    }

    support::TestHost host;
    Ref<HelixController> tower;
    Ref<BallController> ball;
};

TEST(StageTest, ARingAlwaysHasAGapAndNoMoreDeathPartsThanParts) {
    // A fixed seed keeps the draw the same in every run.
    engine::RandomSource random(1);
    const auto ring =
        Stage{.minParts = 14, .maxParts = 20, .minDeathParts = 30, .maxDeathParts = 40}.DrawRing(random);
    EXPECT_EQ(std::ranges::count(ring, HelixPartType::Gap), 1);
    // At least 30 death parts are asked for, but only 11 places remain beside the gap.
    EXPECT_EQ(std::ranges::count(ring, HelixPartType::Death), 11);
}

TEST_F(HelixTest, ADropThroughThreeRingsScoresMoreEachTimeAndSmashesTheFourthOnce) {
    const minigames::Match& match = Begin();
    for (const int ring : {0, 1, 2}) Fill(ring, HelixPartType::Gap);
    Fill(3, HelixPartType::Death);
    // A plain ring to stop the ball after the smash, so that it gains nothing more while the test
    // waits.
    Fill(4, HelixPartType::Normal);
    TurnToSeam();
    // The three gaps give 2, 4 and 6, and smashing the deadly ring gives 6 again. The ball comes
    // down on a seam, so counting both touched parts would show here or in the later check for 18.
    EXPECT_THAT(NextScores(match, 4), testing::ElementsAre(2, 6, 12, 18));
    EXPECT_TRUE(host.Shows("+6"));
    host.Wait(3);
    EXPECT_EQ(match.Score(), 18);
    EXPECT_EQ(ball->wrongHitCount, 0);
    // Rings passed or smashed have been replaced at the bottom.
    EXPECT_EQ(engine::Scene::FindAll<HelixLevelBehaviour>().size(), 10u);
}

TEST_F(HelixTest, DeathPartsAreFreeAtNothingAndThenCostMoreEachTime) {
    minigames::Match& match = Begin();
    Fill(0, HelixPartType::Death);
    host.Wait(3);
    EXPECT_TRUE(ball->isHitWrongPart);
    // At a score of zero the hit is noticed but not counted, so the price below still starts at
    // its lowest.
    EXPECT_EQ(ball->wrongHitCount, 0);
    match.SetScore(15);
    // The price goes up by 2 each time: 15 less 2, 4 and 6 leaves 13, 9 and 3. The next step takes
    // the remaining 3 and stops at zero.
    EXPECT_THAT(NextScores(match, 4), testing::ElementsAre(13, 9, 3, 0));
}

TEST_F(HelixTest, TwoDeathPartsTouchedAtOnceCostOneLifeAndARematchForgetsTheDrop) {
    minigames::Match& match = Begin({minigames::kAsyncBattle});
    Fill(0, HelixPartType::Death);
    TurnToSeam();
    match.SetScore(10);
    host.Until([&] { return match.LivesLost() > 0; }, 2);
    // Long enough for the second part under the seam to register, and short enough to come before
    // the next bounce.
    host.Wait(0.3);
    EXPECT_EQ(match.LivesLost(), 1);
    host.Until("AsyncResult", 3);
    EXPECT_EQ(match.Score(), 10);

    *HelixLevelBehaviour::passLvlCount = 5;
    minigames::Rematch(host);
    // The counter is shared by all rings and was set to 5 above, so a rematch has to reset it or
    // the first drop would score too much.
    EXPECT_EQ(*HelixLevelBehaviour::passLvlCount, 0);
}

TEST_F(HelixTest, TheThirtiethRingHasAnArrowThatPassesFiveRingsOnceEach) {
    Begin({"ContestType=SINGLE_PLAYER_TOURNAMENT"});
    // Without gravity the ball passes no ring by itself, and the rings go only when the test or
    // the arrow passes them.
    ball->rb->useGravity = false;
    while (!host.Find<ArrowPowerUp>()) tower->spawnedLevels.front()->OnPassLvl();
    EXPECT_EQ(tower->spawnedLevels.back()->GetObject().Name(), "Ring29");

    host.Find<ArrowPowerUp>()->GetObject().SetPosition(ball->GetObject().Position());
    host.Step(4);
    // Passes a ring by hand while the arrow is at work. If the arrow counted it again, the tower
    // would end further down.
    tower->spawnedLevels.at(1)->OnPassLvl();
    host.Wait(1);
    // Ten rings up to Ring29 begin at Ring20, and five passed rings make Ring25 the front.
    EXPECT_EQ(tower->spawnedLevels.front()->GetObject().Name(), "Ring25");
    EXPECT_EQ(tower->spawnedLevels.size(), 10u);
    EXPECT_FALSE(host.Find<ArrowPowerUp>());
}

TEST_F(HelixTest, SteeringForTheGapsBeatsSpinningAndTheBallNeverComesToRest) {
    const minigames::Match* match = &Begin();
    double lastBounce = engine::Time::Now();
    while (match->IsPlaying()) {
        host.Run("drag 0.8 0.7 0.2 0.7 0.3");
        // A ball that bounces is momentarily slow at its turning points, so it fails only after
        // two seconds without any faster sample.
        if (std::abs(ball->rb->Velocity().y) > 0.5f) lastBounce = engine::Time::Now();
        ASSERT_LT(engine::Time::Now() - lastBounce, 2);
    }
    const int careless = match->Score();

    // A thumb that turns at most 240 degrees a second.
    constexpr float kMostDegreesPerFrame = 4;
    // With 4 degrees a frame this moves the finger at most 12 pixels a frame.
    constexpr float kPixelsPerDegree = 3;
    match = &Begin();
    engine::Vec2 finger{540, 600};
    host.Down(finger);
    while (match->IsPlaying()) {
        // Dragging to the left turns the tower in the positive direction, hence the minus. The
        // turn is measured again each frame, so the thumb settles once a gap is below the ball.
        finger.x -= std::clamp(TurnToGap(), -kMostDegreesPerFrame, kMostDegreesPerFrame) * kPixelsPerDegree;
        host.Move(finger);
    }
    EXPECT_GT(match->Score(), 300);
    EXPECT_GT(match->Score(), 3 * careless);
}

}  // namespace
}  // namespace HelixJump
