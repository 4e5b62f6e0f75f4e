/*
 * Opens the gallery scene under two different games and goes through its tabs, judging the layout
 * by the rectangles of the elements on the screen. Heights grow upwards, so a card fits when the
 * bottom of its rectangle is above zero. The portrait sizes must show each tab whole, while the
 * landscape screen must reach the last card by scrolling.
 */
#include "engine/device/screen.h"
#include "engine/ui/ui_system.h"
#include "tests/support/test_host.h"

namespace {

class Gallery : public testing::TestWithParam<glm::ivec2> {};

TEST_P(Gallery, EveryTabFitsTheScreenAndTheDialogWorks) {
    support::TestHost host;
    host.options.size = GetParam();
    host.Start("ludo", {"SceneName=Gallery"});

    for (const char* tab : {"Forms", "Scores", "3D", "2D", "Buttons"}) {
        host.TapWhenReady(tab);
        host.Wait(0.5);
        for (const engine::Ui::Element& element : engine::Ui::VisibleElements()) {
            EXPECT_FALSE(element.textIsCut) << element.text;
            // Cut text is looked for in every element, but only cards have to clear the lower
            // edge.
            if (!element.object->Name().starts_with("Card-")) continue;
            EXPECT_GT(element.screenRect.min.y, 0) << element.object->Name();
        }
    }

    host.Tap("Button-Prize");
    host.Until("You won!");
    // The open dialog must keep taps from the page beneath it until the prize is collected.
    EXPECT_FALSE(host.CanTap("Button-Back"));
    host.TapWhenReady("Collect");
    host.Tap("Button-Back");
    EXPECT_EQ(host.QuitCount(), 1);
}

INSTANTIATE_TEST_SUITE_P(Screens, Gallery, testing::Values(glm::ivec2{360, 840}, glm::ivec2{600, 800}));

TEST(GalleryInLandscape, ATabTooTallForTheScreenScrollsToItsLastCard) {
    support::TestHost host;
    host.Start("fruit", {"SceneName=Gallery"});
    // A card that is not visible gives -1, which counts as below the edge: the check before the
    // drag accepts it and the one after the drag does not.
    const auto bottomOf = [](std::string_view card) {
        for (const engine::Ui::Element& element : engine::Ui::VisibleElements()) {
            if (element.object->Name() == card) return element.screenRect.min.y;
        }
        return -1.0f;
    };
    const engine::Vec2 screen = engine::Screen::Size();
    // Everything below assumes a landscape screen, and no size is set here, so the default is
    // checked first.
    ASSERT_GT(screen.x, screen.y);

    for (const auto& [tab, last] :
         {std::pair{"Buttons", "Card-Text"}, {"Forms", "Card-Ranks"}, {"Scores", "Card-Signs"}}) {
        host.TapWhenReady(tab);
        host.Wait(0.5);
        EXPECT_LE(bottomOf(last), 0) << last << " should start below the screen's edge";
        host.Drag({0.9f * screen.x, 0.1f * screen.y}, {0.9f * screen.x, 0.9f * screen.y}, 0.3);
        host.Wait(1.5);
        EXPECT_GT(bottomOf(last), 0) << last;
    }
}

}  // namespace
