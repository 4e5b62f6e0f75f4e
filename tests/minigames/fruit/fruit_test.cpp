/*
 * Checks the fruit game by cutting real objects in a running match with world-space strokes.
 * BeginStill stops the spawner, after which HangFruit and CutBomb place motionless targets, so
 * scores can be predicted to the point. Tests of the stream, of aimed play and of the menu leave
 * the spawner running. ComboCounter is tested by itself, with time advanced by hand.
 */
#include "engine/audio/audio.h"
#include "engine/device/screen.h"
#include "engine/physics/body.h"
#include "engine/physics/body_2d.h"
#include "engine/render/camera.h"
#include "minigames/fruit/bomb_controller.h"
#include "minigames/fruit/combo_counter.h"
#include "minigames/fruit/game_manager.h"
#include "minigames/fruit/props.h"
#include "minigames/fruit/spawn_manager.h"
#include "minigames/fruit/tags.h"
#include "minigames/fruit/target.h"
#include "tests/minigames/common/match_flow.h"
#include "tests/minigames/common/pop_ups.h"

namespace FruitChopper {
namespace {

using engine::Vec3;

class FruitTest : public testing::Test {
protected:
    minigames::Match& Begin(const std::vector<std::string>& fields = {}) {
        minigames::Match& match = minigames::StartMatch(host, "fruit", fields);
        // The game manager has a start of its own, which may come after the match's. Strokes and
        // spawning are judged from there.
        host.Until([] { return GameManager::instance->gameStart; });
        return match;
    }

    /// A match in which nothing flies but what the test hangs in the air.
    minigames::Match& BeginStill(const std::vector<std::string>& fields = {}) {
        minigames::Match& match = Begin(fields);
        // The spawner belongs to the running scene, so this has to follow Begin and be repeated
        // for every match.
        SpawnManager::instance->StopRoutines();
        return match;
    }

    static engine::Ref<engine::Object> HangFruit(float x) {
        const auto fruit = engine::Instantiate(FruitTemplate(kFruitKinds[0]), Vec3{x, 0, 0});
        // With its own behaviour off and no gravity, the fruit stays at height 0, where Stroke
        // passes, and can still be cut.
        fruit->Get<Target>()->SetEnabled(false);
        fruit->Get<engine::Body>()->useGravity = false;
        return fruit;
    }

    void CutBomb() {
        // The bomb hangs at the origin, in the middle of the stroke from -2 to 2. A fruit hung
        // near there would be cut along with it.
        const auto bomb = engine::Instantiate(SpawnManager::instance->bomb, Vec3{});
        bomb->Get<BombController>()->SetEnabled(false);
        bomb->Get<engine::Body2D>()->gravityScale = 0;
        Stroke(-2, 2);
    }

    void Stroke(float fromX, float toX) { host.DragWorld({fromX, 0, 0}, {toX, 0, 0}, 0.15); }

    support::TestHost host;
};

TEST(ComboCounterTest, TwoToFourInOneWindowPayAtTheNextCut) {
    // Pairs of cuts in one window and the combo that the next cut reports. One cut is no combo,
    // and five are too many.
    const std::pair<int, int> cases[] = {{1, 0}, {2, 2}, {3, 3}, {4, 4}, {5, 0}};
    for (const auto& [cuts, combo] : cases) {
        ComboCounter counter;
        for (int cut = 0; cut < cuts; ++cut) {
            // Cuts inside the window report nothing, not even the one that completes a combo.
            EXPECT_EQ(counter.Cut(), 0);
            counter.Advance(0.1f);
        }
        // Closes the window. Three cuts 0.1 seconds apart and then this pause make the next cut
        // return 3.
        counter.Advance(1);
        EXPECT_EQ(counter.Cut(), combo);
    }
}

TEST_F(FruitTest, ThreeInOneStrokeGive15AndTheNextSliceShowsTheirCombo) {
    std::vector<std::string> heard;
    const engine::Tracked listener;
    engine::Audio::Started.Listen(listener,
                                  [&](const engine::Sound& sound, float) { heard.push_back(sound.Name()); });

    const minigames::Match& match = BeginStill();
    for (const float x : {-4.0f, 0.0f, 4.0f}) HangFruit(x);
    Stroke(-7, 7);
    // Three fruits at 5 points. The combo is not in the score yet, as it is settled at the next
    // cut.
    EXPECT_EQ(match.Score(), 15);
    EXPECT_EQ(std::ranges::count(heard, "fruit/slice"), 3);

    // The blade jumps over this one to begin its next stroke, which must not cut it.
    HangFruit(0);
    // Lets the combo window run out, so that the fruit hung above does not join the first three.
    host.Wait(1);
    // Begins at -7 after the last stroke ended at 7, and stops short of the fruit at 0. A blade
    // that cut on its way back would raise the score here.
    Stroke(-7, -5);
    EXPECT_EQ(match.Score(), 15);
    Stroke(-2, 2);
    // The fourth fruit brings 10 instead of 5, because the combo of three is paid with it.
    EXPECT_EQ(host.TextOf("PlayerScore"), "25");
    EXPECT_TRUE(engine::Scene::Find("Combo x3"));
}

TEST_F(FruitTest, MissesAndBombsCostPointsButNotBelowNothing) {
    minigames::Match& match = BeginStill();
    CutBomb();
    // At zero a bomb takes nothing, and no deduction is shown.
    EXPECT_EQ(match.Score(), 0);
    EXPECT_FALSE(host.Shows("-10"));

    match.SetScore(13);
    CutBomb();
    EXPECT_TRUE(host.Shows("-10"));
    EXPECT_TRUE(GameManager::instance->cameraShake->IsShaking());
    HangFruit(5)->Get<engine::Body>()->useGravity = true;
    // The bomb takes 13 to 3 and the missed fruit costs 5 more, which gives -2. So a score above
    // zero may fall below it; the deduction is not cut short.
    host.Until([&] { return match.Score() == -2; }, 3);
    EXPECT_EQ(match.LivesLost(), 0);
}

TEST_F(FruitTest, ScoresPopUpUnderTheStripAlongTheTopOnEveryShape) {
    for (const glm::ivec2& size : {glm::ivec2{450, 1050}, {540, 960}, {720, 960}}) {
        SCOPED_TRACE(fmt::format("{}x{}", size.x, size.y));
        host.options.size = size;
        BeginStill();
        // Measured before the pop-ups appear. Screen y grows upwards, so a pop-up is clear of the
        // strip when its top is the smaller value.
        const float strip = minigames::LowestEdgeOfTheStrip();
        // A fruit cut at the top of its flight, and one above the view.
        const auto camera = engine::Camera::Main();
        const engine::Vec2 top{300, engine::Screen::Size().y - 10};
        // The depth of the world's origin puts the point in the plane where the fruits fly, 10
        // pixels below the upper edge of the screen.
        GameManager::instance->IncrementScore(5, camera->ScreenToWorld(top, camera->WorldToScreen({}).z));
        GameManager::instance->IncrementScore(5, {0, 30, 0});
        EXPECT_LT(minigames::HighestPopUp(host), strip);
    }
}

TEST_F(FruitTest, TheThirdBombOfAnAsynchronousBattleSubmitsAtOnce) {
    minigames::Match& match = BeginStill({minigames::kAsyncBattle});
    match.SetScore(100);
    for (int bomb = 0; bomb < 3; ++bomb) CutBomb();
    // 100 less three times 10. The panel is read without any wait, so it must be up as soon as the
    // third bomb is cut.
    EXPECT_EQ(host.TextOf("CurrentScore"), "70");
    EXPECT_FALSE(host.Shows("Button-Retry"));
}

TEST_F(FruitTest, AShortAbsenceLetsTheMatchGoOnAndALongOneEndsIt) {
    minigames::Match& match = BeginStill();
    match.SetScore(40);
    // With the 11 seconds further down, this brackets the longest absence that a match survives.
    host.Away(8);
    // The game needs a frame after the return to act on the absence.
    host.Step();
    EXPECT_TRUE(match.IsPlaying());

    host.Away(11);
    host.Step();
    EXPECT_TRUE(match.HasEnded());
    host.Until("GameResult", 15);
    EXPECT_EQ(host.Sent("GAME_FINISHED").size(), 1u);
}

TEST_F(FruitTest, NothingPilesUpAndTheStreamNeverOutrunsItsLimit) {
    Begin({minigames::kAsyncBattle});
    host.Wait(120);
    EXPECT_FLOAT_EQ(SpawnManager::instance->spawnRate, 0.3f);
    // After two minutes without a single cut, these limits hold only if missed fruits and bombs
    // are removed.
    EXPECT_LE(engine::Scene::FindAllWithTag(kBombTag).size(), 2u);
    EXPECT_LE(engine::Scene::FindAllWithTag(kFruitTag).size(), 13u);
}

TEST_F(FruitTest, AimedStrokesBeatBlindOnes) {
    const minigames::Match* match = &Begin();
    while (match->IsPlaying()) host.Run("drag 0.1 0.55 0.9 0.45 0.3\nwait 0.3");
    const int blind = match->Score();

    match = &Begin();
    while (match->IsPlaying()) {
        const auto fruits = engine::Scene::FindAllWithTag(kFruitTag);
        // Takes the first fruit that has risen above -2.5, since lower ones may not be in view
        // yet.
        const auto inView =
            std::ranges::find_if(fruits, [](const auto& fruit) { return fruit->Position().y > -2.5f; });
        if (inView != fruits.end()) {
            // Copied before the stroke, as the fruit flies on. The drag runs from below left to
            // above right through this point.
            const Vec3 place = (*inView)->Position();
            host.DragWorld(place - Vec3{0.5f, 1, 0}, place + Vec3{0.5f, 1, 0}, 0.1);
        }
        // Outside the condition, so that time passes even when there is no fruit to cut. Otherwise
        // the loop would never end.
        host.Wait(0.15);
    }
    EXPECT_GT(match->Score(), 400);
    // One and a half times the blind score in whole numbers: 301 would ask for more than 451.
    EXPECT_GT(match->Score(), 3 * blind / 2);
}

TEST_F(FruitTest, WithoutASessionTheMenuLeadsToAMatchThatOffersARetry) {
    host.Start("fruit", {"SceneName=FruitSplash"});
    host.TapWhenReady("Button-Play");
    // The instance is tested first because this is asked while the menu is still giving way to the
    // match.
    host.Until([] { return GameManager::instance && GameManager::instance->gameStart; });
    host.TapWhenReady("Button-Retry", 62);
    host.Until("WaitingPanel", 1);
    EXPECT_TRUE(host.Sent("login").empty());
}

}  // namespace
}  // namespace FruitChopper
