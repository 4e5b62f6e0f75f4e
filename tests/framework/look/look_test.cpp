/*
 * Drives the widgets and effects as a player would, with taps at screen positions, and checks
 * where they land, what they report and what they leave behind. The expected rectangles are for a
 * screen of 1080 by 1920 with y growing upwards. Time scale is 0 throughout, so each motion that
 * finishes here proves that it doesn't run on scaled game time. Layout and destruction are checked
 * after a step, since neither is relied on within the same frame.
 */
#include "framework/look/look.h"

#include "engine/audio/audio.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "tests/engine/ui/ui_fixture.h"

namespace look {
namespace {

using engine::Rect;
using engine::Vec3;
using testing::ElementsAre;

/// The game is frozen throughout, as behind a pause dialog.
class Look : public engine::UiTest {
protected:
    Look() { engine::Time::SetScale(0); }
    // One test switches sounds off through a free function, not through a member of the fixture,
    // so the setting is put back here for the tests that follow.
    ~Look() override { SetSoundsOn(true); }

    void TapOn(Ref<Object> object) { Tap(RectOf(object).Center()); }
};

TEST_F(Look, DockedWidgetsLieInsideTheirEdgeAndStacksGrowAwayFromIt) {
    // The offset points inwards from the docked edge: right edge 1080 - 10 = 1070, top edge 1920 -
    // 20 = 1900. Along the bottom, x is centred instead, so 10 shifts the middle from 540 to 550.
    EXPECT_EQ(RectOf(Area(canvas, "A", {100, 60}).Dock(anchor::kTopRight, {10, 20})),
              (Rect{{970, 1840}, {1070, 1900}}));
    EXPECT_EQ(RectOf(Area(canvas, "B", {100, 60}).Dock(anchor::kBottom, {10, 20})),
              (Rect{{500, 20}, {600, 80}}));

    const auto column =
        Column(canvas, {PrimaryButton("One", "One", {300, 100})}, 10).Dock(anchor::kTopLeft, {10, 20});
    // Added after docking, so the column has to keep its top edge at 1900 and grow downwards: the
    // second button's top is 1800 - 10 spacing = 1790.
    const auto second = QuietButton(column, "Two", "Two", {300, 100});
    Step();
    EXPECT_EQ(RectOf(column.Root()->Find("One")), (Rect{{10, 1800}, {310, 1900}}));
    EXPECT_EQ(RectOf(second), (Rect{{10, 1690}, {310, 1790}}));
}

// Three taps with different outcomes: the first clicks and sounds, the second meets a disabled
// button and does neither, the third clicks in silence. Hence two clicks but one sound.
TEST_F(Look, AButtonSinksClicksAndGreysOut) {
    std::vector<std::string> sounds;
    engine::Audio::Started.Listen(
        *canvas, [&sounds](const engine::Sound& sound, float) { sounds.push_back(sound.Name()); });
    int clicks = 0;
    const auto button = PrimaryButton(canvas, "Button", "Go").OnClick(*canvas, [&clicks] { ++clicks; });
    const Ref<engine::Image> face = button.Root()->Get<ButtonLook>()->face;
    const Rect resting = face->GetBox().ScreenRect();

    // The press is split into its two phases so that the sunken face can be measured while the
    // finger is still down.
    Finger(engine::TouchPhase::Began, engine::kMiddle);
    EXPECT_LT(face->GetBox().ScreenRect().max.y, resting.max.y);
    Finger(engine::TouchPhase::Ended, engine::kMiddle);
    StepSeconds(0.2);
    EXPECT_EQ(face->GetBox().ScreenRect(), resting);

    button->SetInteractable(false);
    TapOn(button);
    EXPECT_EQ(face->color, kDisabled);

    button->SetInteractable(true);
    SetSoundsOn(false);
    TapOn(button);
    // A group that is shut off leaves the look alone.
    canvas->Add<engine::Group>()->interactable = false;
    // Leaves time for a change of colour to show, if the group caused one. The button itself is
    // interactable again, so its face must be back to green.
    StepSeconds(0.2);
    EXPECT_EQ(face->color, kGreen);
    EXPECT_EQ(clicks, 2);
    EXPECT_THAT(sounds, ElementsAre("look/click"));
}

// The tap on the button behind comes straight after the modal is activated, while its card is
// still smaller than 800, so blocking can't wait for the easing to end.
TEST_F(Look, AModalBlocksFromItsFirstFrameAndEasesInEachTime) {
    int clicks = 0;
    const auto behind =
        PrimaryButton(canvas, "Behind", "Go").Dock(anchor::kBottom).OnClick(*canvas, [&clicks] { ++clicks; });
    const ModalParts modal = Modal(canvas, "Dialog", {800, 600});
    for (int showing = 0; showing < 3; ++showing) {
        modal.root->SetActive(false);
        modal.root->SetActive(true);
        TapOn(behind);
        EXPECT_LT(RectOf(modal.card).Size().x, 800);
        // The second showing is cut short.
        if (showing == 1) continue;
        // Not reached in the second showing, which is switched off halfway. The third must start
        // small again and still arrive at full size and full alpha.
        StepSeconds(0.5);
        EXPECT_EQ(RectOf(modal.card).Size(), Vec2(800, 600));
        EXPECT_EQ(modal.root->Get<engine::Group>()->alpha, 1);
    }
    EXPECT_EQ(clicks, 0);
}

// A motion has to remember the resting scale and position, not the values it finds halfway through
// an earlier motion. Otherwise ten overlapping rounds would drift away from scale 2 and x = 100.
TEST_F(Look, MotionsPiledOnEachOtherLeaveNoTrace) {
    const Ref<Object> score = Number(canvas, "0").At(100, 200);
    score->SetLocalScale(2);
    for (int round = 0; round < 10; ++round) {
        // Rounds 0, 3, 6 and 9 pop in and the others punch, so each kind interrupts the other.
        round % 3 ? Punch(score) : PopIn(score, 0.02f);
        Shake(score);
        Step(4);
        EXPECT_NE(score->LocalScale(), Vec3(2));
    }
    StepSeconds(1);
    EXPECT_EQ(score->LocalScale(), Vec3(2));
    EXPECT_NEAR(score->LocalPosition().x, 100, 0.01);

    // The object is at rest here, so 3 becomes the new resting scale. The pulse has no end of its
    // own: after five seconds it is still above 3, and StopMotion has to bring the scale back.
    score->SetLocalScale(3);
    Pulse(score);
    StepSeconds(5);
    EXPECT_GT(score->LocalScale().x, 3);
    StopMotion(score);
    Step();
    EXPECT_EQ(score->LocalScale(), Vec3(3));
}

TEST_F(Look, ACountEndsOnTheLastAmountExactly) {
    const auto label = Number(canvas, "0");
    CountUp(label, 0, 5, 2);
    // Replaces a count that would have run until second 2; if both went on, the label would end on
    // 5. The amount is beyond 32 bits and beyond the whole numbers a float holds exactly, so the
    // last text can't come from a float.
    CountUp(label, 0, 123456789012, 0.5f);
    StepSeconds(3);
    EXPECT_EQ(label->Text(), "123456789012");
}

TEST_F(Look, PassingEffectsStayOnScreenBlockNothingAndRemoveThemselves) {
    // A copy of the shared random source. If the effects drew even one number from the original,
    // the two would give different bits at the end.
    engine::RandomSource chanceBefore = engine::Random();
    Toast("First");
    Toast("A notice that is long enough to need a second line, and perhaps even a third one");
    Confetti();
    // Asked for 5 units from the top right corner, so the text must be pushed inwards to fit. The
    // limits below allow half a unit for rounding.
    const Ref<engine::Label> text = FloatingText("Perfect!", {1075, 1915});
    StepSeconds(0.5);
    EXPECT_LE(text->GetBox().ScreenRect().max.x, 1080.5f);
    EXPECT_LE(text->GetBox().ScreenRect().max.y, 1920.5f);
    for (const engine::Ui::Element& element : engine::Ui::VisibleElements()) {
        // The second toast takes the place of the first instead of sharing the screen with it.
        EXPECT_NE(element.text, "First");
        EXPECT_FALSE(element.textIsCut) << element.text;
        // A hit test at the centre of each visible element must find nothing, so touches pass
        // through the effects.
        EXPECT_FALSE(engine::Ui::HitTest(element.screenRect.Center())) << element.object->Name();
    }

    StepSeconds(4);
    EXPECT_THAT(engine::Scene::FindAll<engine::Visual>(engine::Among::All), testing::IsEmpty());
    EXPECT_EQ(engine::Random().Bits(), chanceBefore.Bits());
}

TEST_F(Look, ADropdownOpensOnScreenAndClosesOnAChoiceATapOutsideOrItsEnd) {
    const auto dropdown = Dropdown(canvas, "Level", {"Easy", "Fair", "Hard"}).Dock(anchor::kBottom);
    std::vector<int> chosen;
    dropdown->Changed.Listen([&chosen](int index) { chosen.push_back(index); });

    TapOn(dropdown);
    TapOn(engine::Scene::Find("Hard"));
    EXPECT_FALSE(engine::Scene::Find("Hard"));
    EXPECT_EQ(CaptionOf(dropdown)->Text(), "Hard");

    TapOn(dropdown);
    // Far above the dropdown, which is docked at the bottom. This closes the list without a
    // choice, so nothing is added to chosen.
    Tap({540, 1800});
    EXPECT_FALSE(engine::Scene::Find("Hard"));

    TapOn(dropdown);
    // Asserts that the list is open, since the check after the destruction would otherwise pass
    // without showing anything.
    ASSERT_TRUE(engine::Scene::Find("Hard"));
    dropdown.Root()->Destroy();
    Step();
    EXPECT_FALSE(engine::Scene::Find("Hard"));
    EXPECT_THAT(chosen, ElementsAre(2));
}

// Six options fit, so the last row lies wholly inside the list. With seven, the last row must
// stick out of it, which tells the player that there is more to scroll to.
TEST_F(Look, ADropdownShowsAHalfRowOnlyWhenTheListGoesOn) {
    const auto lastRowIsWhole = [this](std::vector<std::string> options) {
        const std::string last = options.back();
        const auto dropdown = Dropdown(canvas, "Class", std::move(options)).Dock(anchor::kBottom);
        TapOn(dropdown);
        const Rect list = RectOf(engine::Scene::Find("List"));
        const Rect row = RectOf(engine::Scene::Find(last));
        // Each dropdown is removed before the next is opened, as the list and rows are looked up
        // by name across the scene.
        dropdown.Root()->Destroy();
        Step();
        return row.min.y >= list.min.y - 0.5f && row.max.y <= list.max.y + 0.5f;
    };
    EXPECT_TRUE(lastRowIsWhole({"A", "B", "C", "D", "E", "F"}));
    EXPECT_FALSE(lastRowIsWhole({"A", "B", "C", "D", "E", "F", "G"}));
}

TEST_F(Look, AWordKeepsItsFullSizeInEveryDefaultBoxInBothScripts) {
    for (const char* word : {"Play", "إلعب"}) {
        const Refs<engine::Label> labels{Title(canvas, word),
                                         Heading(canvas, word),
                                         Body(canvas, word),
                                         Caption(canvas, word),
                                         Number(canvas, word),
                                         Pill(canvas, word),
                                         CaptionOf(PrimaryButton(canvas, "Button", word))};
        for (const Ref<engine::Label>& label : labels) {
            // A preferred height above the height of the box would mean that the word doesn't fit
            // at its full size.
            EXPECT_LE(label->PreferredSize().y, label->GetBox().Size().y)
                << word << label->GetObject().Name();
        }
    }
}

TEST_F(Look, SegmentsReportEachChangeOnce) {
    const auto bar = Segments(canvas, "Players", {"2", "3", "4"});
    std::vector<int> chosen;
    bar->Changed.Listen([&chosen](int index) { chosen.push_back(index); });
    // The first segment is selected from the start, so tapping "2" reports nothing, "4" reports
    // index 2, and the repeated "4" is silent. Select(1) from code is reported just like a tap.
    for (const char* name : {"2", "4", "4"}) TapOn(bar.Root()->Find(name));
    bar->Select(1);
    EXPECT_THAT(chosen, ElementsAre(2, 1));
    EXPECT_EQ(bar->Selected(), 1);
}

}  // namespace
}  // namespace look
