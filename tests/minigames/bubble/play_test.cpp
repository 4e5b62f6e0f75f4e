/*
 * Plays whole stretches of the bubble game through taps and drags: aiming, bouncing, swapping,
 * losing lives and ending a match. Most tests lay out a board or change the stock of shots, then
 * fire from the real launcher and wait for the flight to finish. The helpers of the fixture also
 * predict where a shot will land, which lets one test play with care and compare its score with
 * random play. Tests that end a battle wait a little longer before they count the reports, so that
 * a second one would be caught.
 */
#include "engine/audio/speaker.h"
#include "engine/core/random.h"
#include "minigames/bubble/board/group_search.h"
#include "minigames/bubble/play/arrow_controller.h"
#include "minigames/bubble/scene/game_scene.h"
#include "minigames/bubble/session/detect_trigger.h"
#include "minigames/common/match_scene.h"
#include "tests/minigames/bubble/bubble_fixture.h"

namespace BubbleShooter {
namespace {

using engine::Vec3;
using testing::AnyOf;

// Releasing a drag at this point cancels the shot, and tapping it swaps the loaded and the waiting
// bubble.
const Vec3 kBelowTheLine{1, -3, 0};

class BubblePlay : public BubbleGame {
protected:
    static Vec3 Launcher() { return Game().LoadedPosition->Position(); }
    // The angle is measured from the right, so 90 is straight up and -90 straight down. The point
    // lies two units from the launcher, and only its direction matters to a shot.
    static Vec3 Towards(float degrees) {
        return Launcher() + 2.0f * Vec3{std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees)), 0};
    }

    /// How many bubbles of that colour a shot would join.
    static size_t GroupReached(Vec3 target, int color) {
        // Follows the flight in steps of 2/7 unit, turning round at the side walls, until it meets
        // a bubble or reaches the top of the board. The target must lie above the launcher, or the
        // loop might never end.
        Vec3 place = Launcher();
        Vec3 step = glm::normalize(target - place) * 2.0f / 7.0f;
        const Vec3 origin = Board().GetObject().Position();
        while (place.y < origin.y && !Board().MeetAnyBubble(place)) {
            place += step;
            if (place.x < kLeftBounceX || place.x > kRightBounceX) step.x = -step.x;
            place.x = std::clamp(place.x, kLeftBounceX, kRightBounceX);
        }
        // The last step may have ended inside an occupied cell, so the place goes back in tenths
        // of a step until its nearest cell is free.
        const HexGrid grid = Board().Grid();
        while (Board().GetBubbleAtGrid(grid.Nearest(place - origin))) place -= step / 10.0f;

        engine::Refs<Bubble> alike;
        for (const Cell cell : grid.Neighbours(grid.Nearest(place - origin))) {
            const auto bubble = Board().GetBubbleAtGrid(cell);
            // Frozen bubbles join no group and are left out. For a bomb or a rainbow, which has no
            // colour of its own, each neighbour that is not frozen counts.
            if (bubble && (bubble->ID == color || !IsColor(color)) && !bubble->isFreezed)
                alike.push_back(bubble);
        }
        return GetConnectedBubble(alike, kAnyDistance, Follow::SameColor).size();
    }

    static std::pair<size_t, float> BestShot(int color) {
        std::pair<size_t, float> best;
        for (float degrees = 32; degrees < 150; degrees += 4) {
            // Pairs compare by group size first and then by angle, so among equal groups the
            // largest angle wins. Even when nothing matches, an angle of 148 comes back, so there
            // is always a shot to take.
            best = std::max(best, {GroupReached(Towards(degrees), color), degrees});
        }
        return best;
    }

    void ShootWithCare() {
        // A pop needs two alike besides the shot, so with less in reach the waiting bubble is
        // swapped in. The pause after it lets the swap finish, since a tap during it would not
        // shoot, and the best angle is then sought again for whichever bubble is loaded.
        if (BestShot(Game()._loadedBubble->ID).first < 2) host.TapWorld(kBelowTheLine);
        host.Wait(0.6);
        ShootAt(Towards(BestShot(Game()._loadedBubble->ID).second));
        host.Wait(0.5);
    }

    int ResultsReported() {
        const auto isResult = [](const auto& entry) {
            return entry.name.starts_with("/api/gameresult/endless/");
        };
        return static_cast<int>(std::ranges::count_if(host.Services().GetJournal().Entries(), isResult));
    }
};

TEST_F(BubblePlay, PlayStartsAfterThePanOrAtATapThatDoesNotShoot) {
    minigames::Match& match = minigames::StartMatch(host, "bubble", {minigames::kAsyncBattle});
    host.Wait(2.4);
    // The two checks stand at 2.4 and 2.65 seconds, so the pan has to end between them.
    EXPECT_FALSE(Game().gameStarted);
    host.Wait(0.25);
    EXPECT_TRUE(Game().gameStarted);

    match.End();
    EXPECT_EQ(engine::Scene::Find("Audio-GameMusic")->Get<engine::Speaker>()->volume, 0);
    minigames::Rematch(host);
    host.Wait(0.3);
    host.TapAt({540, 1000});
    WaitForLauncher();
    EXPECT_LT(host.OnScreen(Launcher()).y, 400);
    EXPECT_GT(host.OnScreen(Launcher()).y, 0);
    // As many bubbles on the board as in the map means that the tap which cut the pan short did
    // not also fire a shot.
    EXPECT_EQ(Board().getBubbleList().size(), Board().getMapData().BubbleData.size());
    EXPECT_GT(engine::Scene::Find("Audio-GameMusic")->Get<engine::Speaker>()->volume, 0);
}

TEST_F(BubblePlay, ABankShotScoresItsRewardsAtOnceAndItsBubblesLater) {
    Begin();
    // The shot lands beside the two 3s and pops them, which cuts off the 2 and the 4 below. The 1
    // hangs from the top and stays.
    Lay({{0, 0, 0, 0, 1, 0, 0, 0, 3, 3}, {0, 0, 0, 0, 0, 0, 0, 2}, {0, 0, 0, 0, 0, 0, 0, 4}});
    Game()._loadedBubble->SetBubbleColor(3, false);
    // Towards the cell's mirror image in the right wall.
    const Vec3 cell = PlaceOf({8, -1}) + Vec3{0.1f, 0.1f, 0};
    // Reflecting the cell in the wall turns the bounce into a straight line, so aiming at the
    // image sends the shot to the cell. The midpoint lies on the same line and gives the same
    // direction.
    const Vec3 image{2 * kRightBounceX - cell.x, cell.y, 0};
    const Vec3 aim = (Launcher() + image) / 2.0f;
    host.Down(host.OnScreen(aim));
    EXPECT_TRUE(Game()._shootArrow->extender->IsActiveInHierarchy());
    host.Up();
    host.Until([] { return Game()._flyingBubbles.empty(); });

    // The fall reward is a rate for two bubbles times the two that fell. The popped three add 30
    // points later, and the fallen two another 20.
    const int rewards = ComboRule(1) + 2 * FallRule(2);
    EXPECT_EQ(Score(), rewards);
    host.Wait(1.3);
    EXPECT_EQ(Score(), rewards + 30);
    host.Wait(0.9);
    EXPECT_EQ(host.TextOf("AsyncScore"), std::to_string(rewards + 50));
}

TEST_F(BubblePlay, AShotUpAChannelKeepsBouncingAboveTheScreen) {
    Begin();
    // One thread of bubbles down the left side; the shot is let loose high up, towards the right wall.
    Lay(Table(30, {1}));
    const auto shot = Game()._loadedBubble;
    Game().ShootBubble(Towards(60));
    // The shot is moved after firing, so it keeps its speed up and to the right and has to meet
    // the wall within the next steps.
    shot->GetObject().SetPosition({kRightBounceX - 0.1f, TopWall + 1, 0});
    host.Step(4);
    EXPECT_LT(shot->Position().x, kRightBounceX);
}

TEST_F(BubblePlay, AShotThroughTheBottomBreaksWithoutHoldingUpTheNext) {
    Begin();
    const auto lost = Game()._loadedBubble;
    Game().ShootBubble(Towards(-90));
    for (int follower = 0; follower < 2; ++follower) {
        Game().LoadBubbleBullet();
        // Stopping the routines ends the slide into the launcher, so the bubble can be put in
        // place and fired at once.
        Game()._loadedBubble->StopRoutines();
        Game()._loadedBubble->GetObject().SetPosition(Launcher());
        Game().ShootBubble(Towards(90));
    }
    host.Step(5);
    ASSERT_EQ(Game()._flyingBubbles.size(), 2);
    for (const auto& shot : Game()._flyingBubbles) {
        // Both followers must have moved in each of the five steps. Removing the lost shot from
        // the flying list must not make the next one miss its turn.
        EXPECT_NEAR(shot->Position().y - Launcher().y, 5 * shot->velocity.y, 0.01);
    }
    EXPECT_TRUE(lost->markedToKill);
    EXPECT_EQ(Game().match->LivesLost(), 0);
}

TEST_F(BubblePlay, BelowTheLineAReleaseCancelsAndATapSwaps) {
    Begin();
    const auto loaded = Game()._loadedBubble;
    host.DragWorld(Towards(90), kBelowTheLine);
    EXPECT_EQ(Game()._loadedBubble, loaded);
    EXPECT_FALSE(Game()._shootArrow->GetObject().IsActive());

    host.TapWorld(kBelowTheLine);
    EXPECT_EQ(Game()._waitingBubble, loaded);
    // This tap comes straight after the swap, without a wait, to catch the two bubbles still on
    // the move.
    host.TapWorld(Towards(90));
    EXPECT_TRUE(Game()._flyingBubbles.empty()) << "shot while the two were changing places";
}

TEST_F(BubblePlay, TheSixthPopInARowLoadsABombOrARainbow) {
    Begin();
    for (int pop = 1; pop <= 6; ++pop) {
        // Checked before each shot, this shows that the first five pops load plain colours. The
        // lone 1 stays on the board, which would otherwise be cleared and end the battle.
        EXPECT_TRUE(IsColor(Game()._loadedBubble->ID));
        Lay({{1, 0, 0, 0, 2, 2, 2}});
        Game()._loadedBubble->SetBubbleColor(2, false);
        ShootAt(Towards(90));
        WaitForLauncher();
    }
    EXPECT_THAT(Game()._loadedBubble->ID, AnyOf(kBomb, kRainbow));
}

TEST_F(BubblePlay, LeftAloneTheBoardTakesThreeLivesAndClimbsBackInBetween) {
    Begin();
    Board().boardMovingSpeed *= 4;
    for (int lives = 1; lives <= 2; ++lives) {
        host.Until([] { return Game().detectTrigger->isHitted; }, 10);
        // The board needs about a second to climb back after a hit. The short wait at the end of
        // the loop takes the test past it before the next hit is awaited.
        host.Wait(0.98);
        EXPECT_EQ(Game().match->LivesLost(), lives);
        EXPECT_NEAR(Game().LowestBubblePos, BotLimit, 0.1);
        host.Wait(0.1);
    }
    host.Until("AsyncResult", 10);
    host.Wait(2);
    EXPECT_EQ(Game().match->LivesLost(), 3);
    EXPECT_EQ(ResultsReported(), 1);
}

TEST_F(BubblePlay, AClearedBoardPaysOutItsSpareShotsAndEndsTheBattleOnce) {
    Begin();
    Lay({{104, kThunder}});
    // The loaded and the waiting bubble are paid out along with the remaining stock, hence the 2.
    // Land uses none of them.
    const int spares = Game().RemainBubbleShoot + 2;
    Land(1, {2, 0});
    host.Until([] { return static_cast<bool>(engine::Scene::Find("Firework")); }, 4);
    host.Until("AsyncResult", 10);
    host.Wait(2);
    EXPECT_EQ(Score(), 30 + spares * FallRule(14));
    EXPECT_EQ(Game().match->LivesLost(), 0);
    EXPECT_EQ(ResultsReported(), 1);
}

TEST_F(BubblePlay, RunningOutOfBubblesEndsOnlyABattleThatHasNoClock) {
    for (const bool isAsync : {true, false}) {
        Begin({isAsync ? minigames::kAsyncBattle : "ContestType=ONE_VS_ONE"});
        // With the stock at zero, the loaded and the waiting bubble are still there, so two shots
        // are needed to run out.
        Game().RemainBubbleShoot = 0;
        ShootAt(Towards(80));
        WaitForLauncher();
        ShootAt(Towards(100));
        host.Wait(2.7);
        EXPECT_TRUE(Game().gameEnded);
        // The game stops in both kinds of match, but only the asynchronous battle ends with it;
        // the other still has its clock to run.
        EXPECT_EQ(Game().match->HasEnded(), isAsync);
    }
}

TEST_F(BubblePlay, SpaceReloadsTheLevelOnlyWithoutASession) {
    Begin();
    auto board = Game()._bubbleBoard;
    host.Run("key Space");
    EXPECT_EQ(Game()._bubbleBoard, board);
    EXPECT_TRUE(board);

    host.Stop();
    engine::Scene::Register("bubble", "NoSession", [] { AddGame(minigames::AddMatch("")); });
    Begin({"SceneName=NoSession"});
    board = Game()._bubbleBoard;
    host.Run("key Space");
    WaitForLauncher();
    // The old reference turns false once its board is destroyed. The count below then shows that
    // one set of bubbles is left: those of the map, plus the loaded and the waiting one.
    EXPECT_FALSE(board);
    EXPECT_EQ(engine::Scene::FindAll<Bubble>().size(), Board().getMapData().BubbleData.size() + 2);
}

TEST_F(BubblePlay, CarefulShotsBeatThreeTimesAsManyWildOnes) {
    constexpr int kCarefulShots = 16;
    Begin();
    for (int shot = 0; shot < kCarefulShots; ++shot) ShootWithCare();
    const int careful = Score();

    Begin();
    // The fixed seed repeats the same 48 wild shots in each run. The careful score is read before
    // the second Begin, which starts a new match.
    engine::RandomSource chance(1);
    for (int shot = 0; shot < 3 * kCarefulShots; ++shot) {
        host.TapWorld(Towards(chance.Range(35.0f, 145.0f)));
        host.Wait(0.4);
    }
    EXPECT_GT(careful, 3 * Score());
}

}  // namespace
}  // namespace BubbleShooter
