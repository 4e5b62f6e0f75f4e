/*
 * Plays the pair-matching game by dragging toys from a simulated heap into a slot, and checks the
 * slot's contents, scores, clocks, segments and the bot. The fixture finds toys that a press can
 * really reach, by casting the same kind of ray from the camera, and builds single moves and whole
 * segments from that. Toys need time to come to rest before they are picked, so tests wait after a
 * start. Where two toys must arrive without a finger, they are placed in the slot directly. Two
 * plain tests check segment ranges and the triangle count.
 */
#include <algorithm>
#include <numeric>
#include <optional>
#include <set>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/device/screen.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "minigames/match3d/game_manager.h"
#include "minigames/match3d/item.h"
#include "minigames/match3d/match_check.h"
#include "minigames/match3d/toys/toys.h"
#include "sdk/bots/kuv_score_simulator.h"
#include "tests/minigames/common/match_flow.h"

namespace Match3D {
namespace {

using engine::Object;
using engine::Ref;
using engine::Refs;
using engine::Vec2;
using engine::Vec3;
using minigames::kAsyncBattle;
using minigames::Match;
using testing::AllOf;
using testing::Each;
using testing::ElementsAre;
using testing::Ge;
using testing::IsEmpty;
using testing::Le;

constexpr double kSettleSeconds = 1.5;

class Match3DTest : public testing::Test {
protected:
    Match& Begin(const std::vector<std::string>& fields = {}) {
        return minigames::StartMatch(host, "match3d", fields);
    }

    Ref<matchcheck> Slot() const { return host.Find<matchcheck>(); }
    static Refs<item> Items() { return engine::Scene::FindAll<item>(); }

    // Returns the first other toy of that kind, or an empty reference when none is left.
    static Ref<item> TwinOf(Ref<item> one) {
        for (const Ref<item>& other : Items()) {
            if (other != one && other->kind == one->kind) return other;
        }
        return {};
    }

    /// A point of the screen at which a press takes that item, unless it is buried.
    std::optional<Vec2> Grip(Ref<item> wanted) const {
        const Ref<engine::Camera> camera = engine::Camera::Main();
        const Vec2 middle = host.OnScreen(wanted->GetObject().Position());
        // Tries the centre first and then four points 45 pixels around it, because a neighbour may
        // cover only part of the toy. The first hit must be the wanted toy itself.
        for (const Vec2& shift : {Vec2{}, {45, 0}, {-45, 0}, {0, 45}, {0, -45}}) {
            const auto hit = engine::Physics::Pick(camera->ScreenRay(middle + shift), camera->layers);
            if (hit && hit->object->Get<item>() == wanted) return middle + shift;
        }
        return {};
    }

    /// One that can be taken, as can its twin.
    Ref<item> FreeItem(const ItemTemplate& unlike = {}) const {
        for (const Ref<item>& candidate : Items()) {
            if (candidate->kind != unlike && Grip(candidate) && Grip(TwinOf(candidate))) return candidate;
        }
        return {};
    }

    void DragToSlot(Ref<item> dragged) {
        // The toy must be reachable, since value() throws on an empty grip. FreeItem guarantees
        // that for its result and for the twin at the time of the call, but a later move may bury
        // either.
        host.Drag(Grip(dragged).value(), host.OnScreen(Slot()->Matchpoint->Position()), 0.25);
        host.Wait(0.2);
    }

    /// Plays as a quick player would, one pair or one dig at a time.
    void PlayOneMove() {
        // A toy left in the slot by an earlier move is continued with, so that its twin is sought
        // before a new pair is begun.
        const Ref<item> first = Slot()->PlaceObject.empty() ? FreeItem() : Slot()->PlaceObject.front();
        // A frozen toy already lies in the slot and is not dragged there again.
        if (first && !first->IsFrozen()) DragToSlot(first);
        // With no pair free to take, an arbitrary toy stands in as the target, so that the move
        // still stirs the heap.
        const Ref<item> twin = first ? TwinOf(first) : Items().front();
        if (twin && Grip(twin)) {
            DragToSlot(twin);
        } else if (twin) {
            // The twin is buried, so the drag takes hold of whatever covers that spot and carries
            // it away. The random sideways goal spreads the toys instead of building a new pile.
            host.DragWorld(twin->GetObject().Position(), {engine::Random().Range(-1.5f, 1.0f), 0, 2});
        }
        host.Wait(0.3);
    }

    void ClearTheTable() {
        const int segment = GameManager::instance->lvlSegmentIndex;
        host.Wait(kSettleSeconds);
        // Stops when the next segment begins or the match ends, so running out of time cannot
        // leave the loop hanging.
        while (GameManager::instance->lvlSegmentIndex == segment && Match::Current()->IsPlaying())
            PlayOneMove();
    }

    /// Without a finger, for what takes two of them.
    void PutInSlot(Ref<item> put) { put->GetObject().SetPosition(Slot()->PointB->Position()); }

    support::TestHost host;
};

TEST(Match3DLevels, ASegmentIsClampedToAtLeastOneItemOfTheList) {
    const std::vector<ItemTemplate> items(5);
    struct Case {
        SegmentRange range;
        int first;
        size_t count;
    };
    // The end is exclusive, so {1, 4} takes items 1, 2 and 3. An end past the list is cut to 5, a
    // start past it falls back to the last index, 4, and a negative start becomes 0. Empty and
    // reversed ranges still give one item.
    for (const Case& c : {Case{{1, 4}, 1, 3},
                          {{3, 9}, 3, 2},
                          {{2, 2}, 2, 1},
                          {{4, 1}, 4, 1},
                          {{7, 9}, 4, 1},
                          {{-2, 2}, 0, 2}}) {
        const auto taken = c.range.ItemsOf(items);
        // The distance between the pointers works as an index only because the result is a view
        // into the list, not a copy.
        EXPECT_EQ(taken.data() - items.data(), c.first);
        EXPECT_EQ(taken.size(), c.count);
    }
    EXPECT_THAT((SegmentRange{0, 3}.ItemsOf({})), IsEmpty());
}

TEST(Match3DToys, TheLargestHeapStaysWithinWhatAFrameCanDraw) {
    const std::vector<Toy> toys = MakeToys();
    std::vector<size_t> triangles;
    // Three indices make one triangle.
    for (const Toy& toy : toys) triangles.push_back(toy.mesh.GetShape().slots.front().size() / 3);
    // Must stop the test here on failure, because the sum below reads the first fourteen entries.
    ASSERT_GE(toys.size(), 24u);
    // It holds fourteen pairs, which at worst are the most detailed ones.
    std::ranges::sort(triangles, std::greater{});
    // Each of the fourteen kinds lies in the heap twice, hence the factor 2. Together the fourteen
    // largest may hold 7500 triangles.
    EXPECT_LE(2 * std::reduce(triangles.begin(), triangles.begin() + 14), 15000u);
}

TEST_F(Match3DTest, AnAsynchronousBattleLivesOnItsSegmentsTimeAndItsRematchPlaysAlike) {
    // A pointer, because the rematch at the end of each pass hands over another match to follow.
    Match* match = &Begin({kAsyncBattle});
    for (int attempt = 0; attempt < 2; ++attempt) {
        EXPECT_NEAR(match->Clock().SecondsLeft(), 30, 0.1);
        const double start = engine::Time::Real();
        EXPECT_EQ(Items().size(), 12u);
        ClearTheTable();
        // Twelve toys are six pairs at 100 points each.
        EXPECT_EQ(match->Score(), 600);
        EXPECT_EQ(Items().size(), 16u);
        // The first segment's 30 seconds and another 20 for the second make 50, less the time
        // played.
        EXPECT_NEAR(match->Clock().SecondsLeft(), 50 - (engine::Time::Real() - start), 0.1);

        EXPECT_EQ(host.TextOf("AsyncTimer"),
                  minigames::FormatMinutesAndSeconds(match->Clock().SecondsLeft()));

        host.Until("AsyncResult");
        EXPECT_EQ(match->Clock().SecondsLeft(), 0);
        host.Wait(3);
        EXPECT_EQ(host.TextOf("CurrentScore"), "600");
        match = &minigames::Rematch(host);
    }
}

TEST_F(Match3DTest, AContestGetsOnlyTheFirstSegmentsTimeAndItsSegmentsComeRound) {
    Match& match = Begin();
    const double start = engine::Time::Real();
    ClearTheTable();
    // Eight pairs were cleared here, and the clock below shows that the next segment added nothing
    // to the 90 seconds.
    EXPECT_EQ(match.Score(), 800);
    EXPECT_NEAR(match.Clock().SecondsLeft(), 90 - (engine::Time::Real() - start), 0.1);

    // Second copies left on the table do not hold a segment up.
    const Ref<GameManager> game = GameManager::instance;
    std::vector<int> segments;
    for (int round = 0; round < 4; ++round) {
        // Goes through a copy, because destroying toys changes the game's list and the last one
        // brings in the next segment.
        for (const Ref<item>& tracked : Refs<item>(game->spawnedItems)) tracked->DestroyItem();
        segments.push_back(game->lvlSegmentIndex);
    }
    // The table was cleared once before, so the rounds start from segment 1. After segment 4 the
    // count returns to 0.
    EXPECT_THAT(segments, ElementsAre(2, 3, 4, 0));
}

TEST_F(Match3DTest, AStrangerIsThrownBackForFreeEvenWhenItsNameHoldsTheFirsts) {
    const Match& match = Begin({kAsyncBattle});
    host.Wait(kSettleSeconds);
    const Ref<item> first = FreeItem();
    DragToSlot(first);
    const Ref<item> stranger = FreeItem(first->kind);
    // The stranger's name now contains the first toy's name, so a match that searched names for a
    // part would wrongly accept it.
    stranger->GetObject().SetName(first->GetObject().Name() + "Large");
    DragToSlot(stranger);
    host.Wait(2);

    EXPECT_THAT(Slot()->PlaceObject, ElementsAre(first));
    EXPECT_GT(stranger->GetObject().Position().z, -1.5f);
    EXPECT_EQ(host.Calls("vibrate").size(), 1u);
    EXPECT_EQ(match.Score(), 0);
}

TEST_F(Match3DTest, TheFirstItemNeverMatchesItselfAndCanBeTakenBack) {
    const Match& match = Begin({kAsyncBattle});
    host.Wait(kSettleSeconds);
    const Ref<item> first = FreeItem();
    DragToSlot(first);
    // A press without movement, a very short one and a longer one must each leave the toy frozen
    // in its place and not count it as its own partner.
    for (const double holdSeconds : {0.0, 0.02, 0.3}) {
        host.Down(Grip(first).value());
        host.Wait(holdSeconds);
        host.Up();
        host.Wait(0.5);
        EXPECT_THAT(Slot()->PlaceObject, ElementsAre(first));
        EXPECT_TRUE(first->IsFrozen());
    }
    // Only a drag well away from the slot takes the toy out again.
    host.DragWorld(first->GetObject().Position(), {0, 0, 2});
    host.Wait(0.5);
    EXPECT_THAT(Slot()->PlaceObject, IsEmpty());
    EXPECT_EQ(match.Score(), 0);
}

TEST_F(Match3DTest, AnItemThatComesWhileAPairIsHeldWaitsForItsTurn) {
    const Match& match = Begin({kAsyncBattle});
    host.Wait(kSettleSeconds);
    const Ref<item> first = FreeItem();
    const Ref<item> third = FreeItem(first->kind);
    DragToSlot(first);
    PutInSlot(TwinOf(first));
    // The third toy has to arrive while the pair is held but not yet scored, so the test waits for
    // exactly two in the slot.
    host.Until([&] { return Slot()->PlaceObject.size() == 2; }, 1);
    PutInSlot(third);
    host.Wait(1);

    EXPECT_EQ(match.Score(), 100);
    // Twelve toys less the matched pair. The third then moves up into the empty slot.
    EXPECT_EQ(Items().size(), 10u);
    EXPECT_THAT(Slot()->PlaceObject, ElementsAre(third));
}

TEST_F(Match3DTest, TheEndDropsWhatIsHeldAndAPairStillMeetingScoresNothing) {
    Match& match = Begin({kAsyncBattle});
    host.Wait(kSettleSeconds);
    const Ref<item> first = FreeItem();
    DragToSlot(first);
    const Ref<item> held = FreeItem(first->kind);
    host.Down(Grip(held).value());
    PutInSlot(TwinOf(first));
    host.Until([&] { return Slot()->PlaceObject.size() == 2; }, 1);
    // Confirms that the finger still holds the toy when the match ends; otherwise the check after
    // the end would prove nothing.
    ASSERT_TRUE(held->IsHeld());
    match.End();
    host.Wait(0.5);
    EXPECT_FALSE(held->IsHeld());
    // The pair had reached the slot but not yet scored, and the end must keep it from paying
    // afterwards.
    EXPECT_EQ(match.Score(), 0);
}

TEST_F(Match3DTest, AfterAnyFlurryOnTheTrayTheSlotHoldsJustWhatLiesOnIt) {
    const Match& match = Begin();
    host.Wait(kSettleSeconds);
    const size_t toys = Items().size();
    const Vec2 tray = host.OnScreen(Slot()->Matchpoint->Position());
    // Stops at the first change of segment, because the toy count taken above applies only to the
    // first one.
    for (int round = 0; round < 20 && GameManager::instance->lvlSegmentIndex == 0; ++round) {
        for (int move = 0; move < 3; ++move) {
            // About two moves in five pull at the place of the slot's first toy and drag it 700
            // pixels off. The others drop a random toy on the tray, up to 350 pixels to either
            // side.
            const bool takesBack = engine::Random().Value() < 0.4f;
            const Refs<item> items = Items();
            const Object& taken = takesBack ? *Slot()->PointA : engine::Random().Pick(items)->GetObject();
            host.Down(host.OnScreen(taken.Position()));
            host.Move(tray + Vec2{engine::Random().Range(-350.0f, 350.0f), takesBack ? 700 : 0});
            host.Up();
            // A random number of frames, possibly none, lets one move begin before the last has
            // finished.
            host.Step(engine::Random().Range(0, 8));
        }
        host.Wait(1);
        Refs<item> frozen = Items();
        std::erase_if(frozen, [](const Ref<item>& toy) { return !toy->IsFrozen(); });
        // The lists are compared entry by entry, so a toy frozen outside the slot fails here, as
        // does one in the slot that is not frozen.
        ASSERT_EQ(frozen, Slot()->PlaceObject);
        if (GameManager::instance->lvlSegmentIndex == 0) {
            // Toys that are gone must have left in pairs: 16 at the start and 12 now make 4 / 2 *
            // 100 = 200 points.
            ASSERT_EQ(match.Score(), static_cast<int>(toys - Items().size()) / 2 * 100);
        }
    }
}

TEST_F(Match3DTest, TheBotKeepsAPairAheadOrBehindThePlayerAsItIsToWinOrLose) {
    Match& match = Begin();
    const auto bot = KUVSDK::KUVScoreSimulator::instance->botBehaviour;
    for (const bool botWin : {false, true}) {
        bot->botWin = botWin;
        std::vector<int> leads;
        const auto listener = bot->OnBotScoreChanged.Listen(*bot, [&](int score) {
            // The lead is noted before the player's next pair is added. A losing bot at 300
            // against 400 gives -100, then the player moves on to 600 and the bot has to follow.
            leads.push_back(score - match.Score());
            match.AddScore(200);
        });
        host.Until([&] { return leads.size() >= 6; });
        // The listener refers to this pass's list of leads, so it has to go before that list does.
        bot->OnBotScoreChanged.Remove(listener);
        // The first step may still start from the other side.
        leads.erase(leads.begin());
        if (botWin) {
            EXPECT_THAT(leads, Each(AllOf(Ge(100), Le(300))));
        } else {
            EXPECT_THAT(leads, Each(-100));
        }
    }
}

TEST_F(Match3DTest, RoughHandlingLosesNoToyOnAnyShapeOfScreen) {
    for (const glm::ivec2& size : {glm::ivec2{412, 960}, glm::ivec2{720, 960}}) {
        // The size has to be set before the match starts, so that the table is laid out for that
        // screen.
        host.options.size = size;
        Begin({kAsyncBattle});
        host.Wait(kSettleSeconds);
        const Vec2 screen = engine::Screen::Size();
        for (int round = 0; round < 40; ++round) {
            const Refs<item> items = Items();
            const Vec2 anywhere = screen * Vec2{engine::Random().Value(), engine::Random().Value()};
            host.Drag(host.OnScreen(engine::Random().Pick(items)->GetObject().Position()), anywhere, 0.1);
            host.Wait(0.2);
        }
        host.Wait(2);
        for (const Ref<item>& toy : Items()) {
            const Vec3 position = toy->GetObject().Position();
            // On the 412 by 960 screen, each toy must lie between 60 and 352 across and between
            // 100 and 770 along the other axis.
            EXPECT_TRUE((engine::Rect{{60, 100}, screen - Vec2{60, 190}}.Contains(host.OnScreen(position))));
            // The height shows that no toy has sunk through the floor or come to rest high above
            // it.
            EXPECT_THAT(position.y, testing::AllOf(testing::Gt(-1), testing::Lt(1.5f)));
        }
    }
}

}  // namespace
}  // namespace Match3D
