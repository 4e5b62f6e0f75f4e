/*
 * Checks where boxes end up, by comparing screen rectangles with numbers worked out by hand. Boxes
 * hang on anchors of their parents, and stacks then place or resize boxes during a step. The tests
 * change the window, the parent or the children after the first layout, because the result must
 * follow such changes without being set up again.
 */
#include "engine/device/screen.h"
#include "engine/ui/stack.h"
#include "tests/engine/ui/ui_fixture.h"

namespace engine {
namespace {

using Layout = UiTest;

TEST_F(Layout, BoxesKeepTheirDistanceFromTheirAnchorsWhenTheScreenChanges) {
    const Ref<Object> safe = Object::Create("Safe", canvas);
    safe->Add<SafeArea>();
    const Ref<Object> corner = AddBox(safe, "Corner", {100, 60});
    BoxOf(corner).SetPivot(anchor::kTopRight).Place(anchor::kTopRight, {-10, -20});
    // The parent of the strip has no box, so the strip must measure from the safe area above it.
    const Ref<Object> strip = AddBox(safe->AddChild("Boxless"), "Strip", {0, 80});
    BoxOf(strip).Stretch(anchor::kBottomLeft, anchor::kBottomRight, {.left = 30, .bottom = 5, .right = 50});
    const Ref<Object> hidden = AddFillingBox(safe, "Hidden", Margins::All(40));
    hidden->SetActive(false);

    EXPECT_EQ(RectOf(corner), (Rect{{970, 1840}, {1070, 1900}}));
    EXPECT_EQ(RectOf(strip), (Rect{{30, 5}, {1030, 85}}));

    // A move made on the object, as by a tween, lasts through the change.
    corner->Move({-100, 0, 0});
    // The canvas stays 1080 wide, so a window 540 wide is scaled by 2 and becomes 2400 high. The
    // insets of 10 below and 50 above turn into 20 and 100. The strip thus rises from 5 to 25, and
    // the top of the corner box lands at 2400 - 100 - 20 = 2280.
    Screen::SetWindow({540, 1200}, {0, 10, 0, 50});
    EXPECT_EQ(RectOf(canvas), (Rect{{0, 0}, {1080, 2400}}));
    EXPECT_EQ(RectOf(corner), (Rect{{870, 2220}, {970, 2280}}));
    EXPECT_EQ(RectOf(strip), (Rect{{30, 25}, {1030, 105}}));
    // An inactive box has to be laid out too, so that it is right once it is shown.
    EXPECT_EQ(RectOf(hidden), (Rect{{40, 60}, {1040, 2260}}));
}

TEST_F(Layout, ATreeBuiltApartFitsTheParentItIsGiven) {
    const Ref<Object> panel = Object::Create("Panel");
    const Ref<Object> title = AddBox(AddFillingBox(panel, "Page"), "Title", {400, 100});
    BoxOf(title).Place(anchor::kTop, {0, -50});

    // The title was placed before there was any canvas to measure. It is now centred 50 below the
    // top edge, at 1870.
    panel->SetParent(canvas, Keep::LocalPose);
    Step();
    EXPECT_EQ(RectOf(title), (Rect{{340, 1820}, {740, 1920}}));
}

TEST_F(Layout, StacksPlaceTheirChildren) {
    struct Case {
        const char* name;
        Stack::Direction direction;
        int perLine;
        Vec2 gravity;
        std::vector<Vec2> centers;
    };
    // Centres are relative to the middle of the stack. In the column, heights 40, 40 and 60 with
    // two gaps of 20 make 180, so the first box starts at 90 and is centred at 70. In the corner,
    // the padding moves the first left edge from -500 to -480 and its centre to -430.
    const Case cases[] = {
        {"column", Stack::Direction::Down, 0, anchor::kCenter, {{0, 70}, {0, 10}, {0, -60}}},
        {"row in a corner",
         Stack::Direction::Right,
         0,
         anchor::kTopLeft,
         {{-430, 460}, {-310, 460}, {-190, 450}}},
        {"grid", Stack::Direction::Right, 2, anchor::kCenter, {{-60, 40}, {60, 40}, {-60, -30}}},
    };
    for (const Case& test : cases) {
        const Ref<Stack> stack = AddAt<Stack>(kMiddle, {1000, 1000});
        stack->direction = test.direction;
        stack->perLine = test.perLine;
        stack->gravity = test.gravity;
        stack->spacing = 20;
        stack->padding = Margins::All(20);
        // Neither the filling background nor the inactive box may take up room, or the items would
        // shift.
        AddFillingBox(stack->GetObject(), "Background");
        AddBox(stack->GetObject(), "Inactive", {100, 500})->SetActive(false);
        Refs<Object> items;
        for (const float height : {40, 40, 60})
            items.push_back(AddBox(stack->GetObject(), "Item", {100, height}));
        // Placement must go by the rectangle, not by the pivot.
        BoxOf(items[1]).SetPivot(anchor::kBottomLeft);

        Step();
        for (size_t i = 0; i < items.size(); ++i) {
            EXPECT_EQ(RectOf(items[i]), Rect::Around(kMiddle + test.centers[i], BoxOf(items[i]).Size()))
                << test.name << i;
        }
    }
}

TEST_F(Layout, AStackFollowsItsChildrenWithinTheFrameButLetsThemBeShaken) {
    const Ref<Stack> outer = AddAt<Stack>(kMiddle);
    const Ref<Stack> inner = Object::Create("Inner", outer->GetObject())->Add<Stack>();
    outer->fitsContent = inner->fitsContent = true;
    const Ref<Object> first = AddBox(inner->GetObject(), "First", {100, 40});
    const Ref<Object> second = AddBox(inner->GetObject(), "Second", {100, 60});
    Step();
    // Only the height follows the content, 40 + 60. The width stays at the 200 it was made with.
    EXPECT_EQ(BoxOf(outer->GetObject()).Size(), Vec2(200, 100));

    second->Move({7, 0, 0});
    Step();
    // Nothing the stack depends on has changed, so it leaves the shifted child alone. Removing the
    // first child below makes it place the second again, and the shift is gone.
    EXPECT_EQ(second->LocalPosition(), Vec3(7, -20, 0));

    first->Destroy();
    Step();
    EXPECT_EQ(BoxOf(outer->GetObject()).Size(), Vec2(200, 60));
    EXPECT_EQ(RectOf(second).Center(), kMiddle);
}

}  // namespace
}  // namespace engine
