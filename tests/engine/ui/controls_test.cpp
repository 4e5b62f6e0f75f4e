/*
 * Drives the controls the way a player would, with taps, drags, typed text and the wheel, and
 * compares what listeners heard with the state left behind. Listeners write into local vectors, so
 * the order of events is checked as well as the outcome. Input is reported to the runtime first
 * and takes effect in the step that follows.
 */
#include "engine/core/time.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/stack.h"
#include "engine/ui/toggle.h"
#include "tests/engine/ui/ui_fixture.h"

namespace engine {
namespace {

using testing::ElementsAre;
using Controls = UiTest;

TEST_F(Controls, AToggleGroupKeepsOneOnAndTellsTheLoserFirst) {
    const Ref<ToggleGroup> group = canvas->Add<ToggleGroup>();
    std::vector<std::string> heard;
    Refs<Toggle> toggles;
    for (const int index : {0, 1, 2}) {
        // The toggles stand at heights 200, 400 and 600, so a tap at {540, 400} hits toggles[1].
        toggles.push_back(AddAt<Toggle>({540, 200 * (index + 1)}));
        toggles.back()->SetGroup(group);
        toggles.back()->Changed.Listen(
            [&heard, index](bool on) { heard.push_back(fmt::format("{} {}", index, on)); });
    }
    // The quiet change is not heard, but it makes toggles[2] the one that is on. Turning on
    // toggles[0] therefore reports "2 false" before "0 true". The second tap on toggles[1] adds
    // nothing, since the group refuses to let its last one go off.
    toggles[2]->SetOnQuietly(true);
    toggles[0]->SetOn(true);
    Tap({540, 400});
    Tap({540, 400});
    EXPECT_THAT(heard, ElementsAre("2 false", "0 true", "0 false", "1 true"));

    group->allowAllOff = true;
    Tap({540, 400});
    EXPECT_FALSE(toggles[1]->IsOn());

    // A listener that overrules the choice leaves exactly its own on.
    toggles[0]->SetOn(true);
    // This runs while toggles[1] is being turned on, because toggles[0] loses its place then. The
    // nested choice has to win over the outer one.
    toggles[0]->Changed.Listen([&](bool) { toggles[2]->SetOn(true); });
    toggles[1]->SetOn(true);
    EXPECT_THAT(std::vector({toggles[0]->IsOn(), toggles[1]->IsOn(), toggles[2]->IsOn()}),
                ElementsAre(false, false, true));
}

TEST_F(Controls, ASliderFollowsTheFingerWithinItsRange) {
    const Ref<Slider> slider = AddAt<Slider>(kMiddle, {400, 100});
    slider->min = 2;
    slider->max = 6;
    slider->wholeNumbers = true;
    slider->knob = BoxOf(AddBox(slider->GetObject(), "Knob", {40, 40}));
    std::vector<float> heard;
    slider->Changed.Listen([&heard](float value) { heard.push_back(value); });

    // The box spans 400 units for the values 2 to 6, so 100 units make one step. The drag starts
    // 90 from the left edge, at 2.9, which rounds to 3, and ends far past the right edge, where
    // the value stops at 6. A value is heard only when it changes.
    Drag(kMiddle + Vec2{-110, 0}, {1070, 300});
    slider->SetValue(3.4f);
    EXPECT_THAT(heard, ElementsAre(3, 4, 5, 6, 3));
    // The value 3 is a quarter of the way along, 100 units left of the middle.
    EXPECT_EQ(slider->knob->ScreenRect().Center(), kMiddle + Vec2(-100, 0));

    slider->SetInteractable(false);
    Drag(kMiddle, {1070, 960});
    EXPECT_EQ(slider->Value(), 3);
}

TEST_F(Controls, AFieldTakesOnlyWhatItsContentAllows) {
    struct Case {
        InputField::Content content;
        int maxLength;
        std::string typed, text, shown;
    };
    // A maxLength of 0 sets no limit. Lengths count characters, not bytes: three Arabic letters
    // take six bytes, and "pä" shows two dots for three bytes. Decimal keeps the first point and
    // drops the second.
    const Case cases[] = {
        {InputField::Content::Any, 0, "<b>a\tb", "<b>ab", "<b>ab"},
        {InputField::Content::Any, 3, "مرحبا", "مرح", "مرح"},
        {InputField::Content::Digits, 4, "1a2.-345", "1234", "1234"},
        {InputField::Content::Decimal, 0, "1.2.5x", "1.25", "1.25"},
        {InputField::Content::Secret, 0, "pä", "pä", "••"},
    };
    for (const Case& test : cases) {
        // Earlier fields stay in place, so the tap must reach the newest one, which lies on top.
        const Ref<InputField> field = AddAt<InputField>(kMiddle, {600, 100});
        field->label = field->GetObject().Add<Label>();
        field->content = test.content;
        field->maxLength = test.maxLength;
        Tap(kMiddle);
        runtime.GetInput().ReportText(test.typed);
        Step();
        EXPECT_EQ(field->Text(), test.text);
        EXPECT_EQ(field->label->PlainText(), test.shown);
    }
}

TEST_F(Controls, TheKeyboardBelongsToOneFieldUntilItsEditEnds) {
    const Ref<InputField> first = AddAt<InputField>({540, 400});
    const Ref<InputField> second = AddAt<InputField>({540, 800});
    std::vector<std::string> ended;
    for (const auto& field : {first, second}) {
        field->EditEnded.Listen([&ended](const std::string& text) { ended.push_back(text); });
    }
    const auto type = [this](const std::string& text) {
        runtime.GetInput().ReportText(text);
        Step();
    };

    Tap({540, 400});
    type("aéé");
    // Backspace has to take the whole last "é", which is two bytes long.
    Strike(Key::Backspace);
    Tap({540, 800});
    type("b");
    Strike(Key::Return);
    type("lost");
    // Return left no field with the keyboard, so the first "lost" went nowhere. Focus opens the
    // first field again, and the tap on empty canvas ends that edit, which is reported even though
    // the text is still "aé".
    first->Focus();
    Tap({10, 10});
    type("lost");
    EXPECT_THAT(ended, ElementsAre("aé", "b", "aé"));
    EXPECT_EQ(first->Text() + second->Text(), "aéb");
}

TEST_F(Controls, AListIsDraggedFlungAndWheeledButNeverStaysPastItsEnds) {
    // Scrolling has to go on while game time stands still.
    Time::SetScale(0);
    const Ref<ScrollView> view = AddAt<ScrollView>(kMiddle, {400, 600});
    const Ref<Object> rows = Object::Create("Rows", view->GetObject());
    rows->Add<Stack>()->fitsContent = true;
    view->content = BoxOf(rows);
    for (int row = 0; row < 26; ++row) AddBox(rows, "Row", {400, 100});
    const float top = RectOf(view->GetObject()).max.y;
    // The distance by which the top of the rows has moved above the top of the view: 0 at the
    // start of the list, negative when it is pulled below.
    const auto scrolled = [&] { return RectOf(rows).max.y - top; };

    // The 26 rows are 2600 high in a view of 600, which leaves 2000 to scroll.
    view->SetPosition(1);
    EXPECT_EQ(scrolled(), 2000);
    view->SetPosition(0);

    // A finger that comes to rest before it lifts flings nothing.
    Finger(TouchPhase::Began, kMiddle);
    Finger(TouchPhase::Moved, kMiddle + Vec2{0, 200});
    StepSeconds(0.5);
    Finger(TouchPhase::Ended, kMiddle + Vec2{0, 200});
    StepSeconds(1);
    EXPECT_NEAR(scrolled(), 200, 1);

    Drag(kMiddle, kMiddle + Vec2{0, 200}, 0.1);
    StepSeconds(3);
    // The two drags alone give 400, so the rest must come from the fling.
    EXPECT_GT(scrolled(), 600);

    // This move only puts the pointer over the view, so that the wheel has something to act on.
    Finger(TouchPhase::Moved, kMiddle);
    runtime.GetInput().ReportWheel(50);
    StepSeconds(3);
    EXPECT_NEAR(scrolled(), 0, 5);

    Drag(kMiddle, kMiddle - Vec2{0, 600});
    EXPECT_LT(scrolled(), -20);
    StepSeconds(1);
    EXPECT_NEAR(scrolled(), 0, 0.01);

    view->SetPosition(1);
    // The rising index relies on destroyed rows keeping their place among the children during the
    // loop. The two rows that remain are shorter than the view, so the list has to return to its
    // start.
    for (int row = 2; row < 26; ++row) rows->Child(row)->Destroy();
    StepSeconds(1);
    EXPECT_NEAR(scrolled(), 0, 0.01);
}

}  // namespace
}  // namespace engine
