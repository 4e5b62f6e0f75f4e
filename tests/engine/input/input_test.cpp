/*
 * Checks how raw reports of touches, keys and text become the state that a game reads in each
 * frame. Reports may come at any time between frames; running the loop takes them over, and a
 * press and its release are spread over separate frames so that game code can see both.
 * NextPointer runs one frame and spells the pointer's three flags, "PH-" being a fresh press.
 */
#include "engine/input/input.h"

#include <gtest/gtest.h>

#include "engine/core/loop.h"

namespace engine {
namespace {

class InputTest : public testing::Test {
protected:
    /// Runs a frame, and spells the pointer as pressed, held and released.
    std::string NextPointer() {
        loop.RunFrame(false);
        return {Input::PointerPressed() ? 'P' : '-', Input::PointerHeld() ? 'H' : '-',
                Input::PointerReleased() ? 'R' : '-'};
    }

    SteppedClock clock;
    Loop loop{clock, 1};
    InputSystem input;
};

TEST_F(InputTest, TwoTapsReportedWithinOneFrameAreEachSeenGoingDownAndUp) {
    for (const float x : {10.0f, 20.0f}) {
        input.ReportTouch(0, TouchPhase::Began, {x, 5});
        input.ReportTouch(0, TouchPhase::Ended, {x, 5});
    }
    for (const float x : {10.0f, 20.0f}) {
        // Four reports wait at the start and each takes one frame, so the second tap is held back
        // until the first has been released.
        EXPECT_EQ(NextPointer(), "PH-");
        EXPECT_EQ(NextPointer(), "--R");
        EXPECT_EQ(Input::PointerPosition().x, x);
    }
    EXPECT_EQ(NextPointer(), "---");
    EXPECT_TRUE(Input::Touches().empty());
}

TEST_F(InputTest, ATouchBeginsWhereItWasPressedAndAddsUpItsMoves) {
    input.ReportTouch(3, TouchPhase::Began, {100, 100});
    input.ReportTouch(3, TouchPhase::Moved, {110, 100});
    input.ReportTouch(3, TouchPhase::Moved, {130, 90});
    loop.RunFrame(false);
    // The moves have been reported already but wait for the next frame, so the touch is first seen
    // where it began.
    EXPECT_EQ(Input::Touches()[0].position, Vec2(100, 100));
    loop.RunFrame(false);
    EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Moved);
    // Both moves fall into one frame and add up: (10, 0) + (20, -10) = (30, -10).
    EXPECT_EQ(Input::Touches()[0].delta, Vec2(30, -10));
    loop.RunFrame(false);
    EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Stationary);
    EXPECT_EQ(Input::Touches()[0].delta, Vec2(0, 0));
}

TEST_F(InputTest, ThePointerIsTheHoveringMouseOrTheFirstFinger) {
    // A move without a touch that began is a hovering mouse: it places the pointer but presses
    // nothing.
    input.ReportTouch(0, TouchPhase::Moved, {7, 7});
    EXPECT_EQ(NextPointer(), "---");
    EXPECT_EQ(Input::PointerPosition(), Vec2(7, 7));

    input.ReportTouch(1, TouchPhase::Began, {1, 1});
    input.ReportTouch(2, TouchPhase::Began, {2, 2});
    input.ReportTouch(2, TouchPhase::Ended, {2, 2});
    EXPECT_EQ(NextPointer(), "PH-");
    // The second finger is released in this frame. It still counts among the touches, and the
    // pointer stays with the first finger.
    EXPECT_EQ(NextPointer(), "-H-");
    EXPECT_EQ(Input::Touches().size(), 2u);
    EXPECT_EQ(Input::PointerPosition(), Vec2(1, 1));
}

TEST_F(InputTest, GoingAwayCancelsTouchesAndReleasesKeys) {
    input.ReportTouch(0, TouchPhase::Began, {1, 1});
    input.ReportKey(Key::Space, true);
    loop.RunFrame(false);
    // No frame runs between leaving and returning, so the release has to be kept for the next
    // frame.
    loop.SetPaused(true);
    loop.SetPaused(false);
    EXPECT_EQ(NextPointer(), "--R");
    EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Canceled);
    EXPECT_TRUE(Input::KeyReleased(Key::Space));
    EXPECT_FALSE(Input::KeyHeld(Key::Space));
}

TEST_F(InputTest, AQuickKeyStrokeTakesTwoFramesAndTextLastsOne) {
    input.ReportText("a");
    input.ReportKey(Key::Escape, true);
    input.ReportKey(Key::Escape, false);
    loop.RunFrame(false);
    EXPECT_TRUE(Input::KeyPressed(Key::Escape) && Input::KeyHeld(Key::Escape));
    // Text is not spread out like the key: it is there in the first frame and gone in the second.
    EXPECT_EQ(Input::TypedText(), "a");
    loop.RunFrame(false);
    EXPECT_TRUE(Input::KeyReleased(Key::Escape) && !Input::KeyPressed(Key::Escape));
    EXPECT_EQ(Input::TypedText(), "");
}

TEST(KeyNamed, KnowsNamesLettersAndDigitsInAnyCase) {
    EXPECT_EQ(KeyNamed("ESCAPE"), Key::Escape);
    EXPECT_EQ(KeyNamed("z"), Key::Z);
    EXPECT_EQ(KeyNamed("9"), Key::Digit9);
    // An unknown name gives no key rather than a default one.
    EXPECT_EQ(KeyNamed("Meta"), std::nullopt);
}

}  // namespace
}  // namespace engine
