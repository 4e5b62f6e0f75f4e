/*
 * Checks that the tutorial and the result page are mirrored for Arabic, in portrait and in
 * landscape. Objects are found by name or text and reduced to the x of their centre on screen.
 * Differences between two such positions are multiplied by a sign for the reading direction, so
 * one expectation serves both languages. Each round launches its own game, goes through the
 * tutorial into a match, fills the result page by hand and stops the host.
 */
#include "engine/device/screen.h"
#include "framework/look/buttons.h"
#include "sdk/ui/kuv_game_over_ui.h"
#include "sdk/ui/kuv_tut_ui.h"
#include "tests/sdk/session_fixture.h"

namespace KUVSDK {
namespace {

using engine::Object;
using engine::Ref;

/// The first visible object that shows exactly this text, or has this name.
Ref<Object> Visible(std::string_view nameOrText) {
    Ref<Object> found;
    engine::Scene::Walk(engine::Among::Active, [&](Object& object) {
        const auto label = object.Get<engine::Label>();
        if (!found && (object.Name() == nameOrText || (label && label->Text() == nameOrText))) found = object;
    });
    // Reports a missing object but still returns the empty reference, which Across turns into 0,
    // so the test goes on to its other checks.
    EXPECT_TRUE(found) << nameOrText;
    return found;
}

float Across(Ref<Object> object) {
    return object ? engine::BoxOf(object).ScreenRect().Center().x : 0;
}

float Across(std::string_view nameOrText) {
    return Across(Visible(nameOrText));
}

/// Where the present page's dot lies across the screen, and where the dots begin and end.
struct Dots {
    float present = 0;
    // The extremes start far outside any screen, so the first dot found replaces both.
    float leftmost = 1e9f;
    float rightmost = -1e9f;
};

Dots DotsOf(const KUVTutUI& tutorial) {
    Dots dots;
    engine::Scene::Walk(engine::Among::Active, [&](Object& object) {
        if (object.Name() != "Dot") return;
        const float x = Across(object);
        dots.leftmost = std::min(dots.leftmost, x);
        dots.rightmost = std::max(dots.rightmost, x);
        // The present page's dot is the one that bears emptyProgressPoint.
        if (object.Get<engine::Image>()->sprite == tutorial.emptyProgressPoint) dots.present = x;
    });
    return dots;
}

KUVScore Entry(int score, std::string name, bool isLocal) {
    return {.Score = score, .Player = {.DisplayName = std::move(name), .IsLocal = isLocal}};
}

TEST_F(SessionTest, ForAReaderOfArabicTheTutorialAndTheResultRunFromTheRight) {
    for (const bool isArabic : {false, true}) {
        for (const bool isLandscape : {false, true}) {
            SCOPED_TRACE(fmt::format("{} {}", isArabic ? "Arabic" : "English",
                                     isLandscape ? "landscape" : "portrait"));
            // Each shape its own game, as the tutorial comes only once for a game.
            Launch({minigames::kAsyncBattle, isArabic ? "Language=ar" : "Language=en",
                    fmt::format("Landscape={}", isLandscape),
                    fmt::format("GameName=Probe{:d}{:d}", isArabic, isLandscape)});
            host.Until("Button-Skip", 5);
            host.Step();
            // Positive along the reader's way, from the first page to the last.
            const float onward = isArabic ? -1 : 1;
            const auto tutorial = host.Find<KUVTutUI>();
            const std::string firstPage = isArabic ? "الأولى" : "First page";
            const std::string secondPage = isArabic ? "الثانية" : "Second page";

            // In Arabic, with Next at 200 and Previous at 800, this gives -1 * (200 - 800) = 600,
            // which is positive just as in the mirrored English layout.
            EXPECT_GT(onward * (Across("Button-Next") - Across("Button-Previous")), 0);
            EXPECT_EQ(look::CaptionOf(tutorial->nextBtn->GetObject())->Text(),
                      isArabic ? "chevron_left" : "chevron_right");
            const Dots first = DotsOf(*tutorial);
            // Exact equality holds because the position of the present dot is one of the values
            // that the extremes were taken from.
            EXPECT_EQ(first.present, isArabic ? first.rightmost : first.leftmost);
            if (isLandscape) {
                const Ref<Object> caption = Visible(firstPage);
                // Compares the caption with the centre of its parent: in landscape it lies in the
                // half that is read last.
                EXPECT_GT(onward * (Across(caption) - Across(caption->Parent())), 0);
            }

            // The next page comes in from the side that the reader goes on to, and its dot with it.
            host.Tap("Button-Next");
            host.Wait(0.5);
            EXPECT_TRUE(host.Shows(secondPage));
            EXPECT_GT(onward * (DotsOf(*tutorial).present - first.present), 0);

            minigames::EnterMatch(host);
            const auto page = host.Find<KUVGameOverUI>();
            page->Show();
            // The local player comes second in the list but has the higher score, so the winner's
            // board must be filled by score and not by order.
            page->ShowResult({Entry(3, "Other", false), Entry(9, "Me", true)});
            host.Wait(1);
            EXPECT_EQ(host.TextOf("WinnerBoard"), "Me");
            EXPECT_GT(onward * (Across("LoserBoard") - Across("WinnerBoard")), 0);
            if (isLandscape) {
                EXPECT_GT(onward * (Across(isArabic ? "لقد فزت!" : "You won!") - Across("trophy")), 0);
                EXPECT_GT(onward * (Across("Button-Share") - Across("Button-Back")), 0);
            }
            // Equal scores bring up the draw boards, and the local player takes the first of them
            // although listed second.
            page->ShowResult({Entry(4, "Other", false), Entry(4, "Me", true)});
            host.Wait(1);
            EXPECT_EQ(host.TextOf("DrawBoard1"), "Me");
            EXPECT_GT(onward * (Across("DrawBoard2") - Across("DrawBoard1")), 0);
            // The next round launches on the same host, so this game has to be ended first.
            host.Stop();
        }
    }
}

}  // namespace
}  // namespace KUVSDK
