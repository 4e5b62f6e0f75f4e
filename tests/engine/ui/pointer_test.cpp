/*
 * Sends finger events at a button inside a panel and checks who hears them. What lies on top at
 * the point is looked for first, and the event then goes to that object or to a parent that
 * handles it. Clicks are counted in the fixture, while a recorder on a parent or in the world
 * notes the order of events. Several tests change or destroy the scene between press and release,
 * or inside the click itself.
 */
#include "engine/core/time.h"
#include "engine/physics/colliders_3d.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_system.h"
#include "tests/engine/ui/ui_fixture.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Listens on an object that may only be a parent of the one that was hit, which is why the press
// notes the name of the pressed object. Drag distances are summed, so the result does not depend
// on how many moves were reported.
class Recorder : public Component, public PointerHandler, public DragHandler {
public:
    std::vector<std::string> heard;
    Vec2 dragged;

private:
    void OnPointerDown(const PointerEvent& event) override {
        heard.push_back("down on " + event.pressed->Name());
    }
    void OnPointerUp(const PointerEvent&) override { heard.push_back("up"); }
    void OnClick(const PointerEvent&) override { heard.push_back("click"); }
    void OnDragBegin(const PointerEvent&) override { heard.push_back("begin"); }
    void OnDrag(const PointerEvent& event) override { dragged += event.delta; }
    void OnDragEnd(const PointerEvent&) override { heard.push_back("end"); }
};

class Pointer : public UiTest {
protected:
    Pointer() {
        OnClick(object, *canvas, [this] { ++clicks; });
    }

    // An image alone lets taps through; takesTaps is what makes it a cover.
    Ref<Object> AddCover(Ref<Object> parent) {
        const Ref<Object> cover = AddFillingBox(parent, "Cover");
        cover->Add<Image>()->takesTaps = true;
        return cover;
    }

    // The order of these members matters: the button needs the panel, and object needs the button.
    // All are ready before the constructor adds its click handler.
    Ref<Object> panel = AddBox(canvas, "Panel", {400, 400});
    Ref<Button> button = AddAt<Button>(kMiddle, {200, 100}, panel);
    Ref<Object> object = button->GetObject();
    int clicks = 0;
};

TEST_F(Pointer, WhatStopsATapAndWhatDoesNot) {
    struct Case {
        const char* name;
        std::function<void()> arrange;
        bool reaches;
    };
    // The arrangements read panel, button and object when they run, so they act on the set that
    // the loop has just built. A cover stops a tap when it is painted above the button, whether by
    // sibling order or by a higher canvas. A cover that is a child of the button passes the tap up
    // to it.
    const Case cases[] = {
        {"time frozen", [] { Time::SetScale(0); }, true},
        {"a later picture", [&] { AddFillingBox(panel, "Picture")->Add<Image>(); }, true},
        {"a later cover", [&] { AddCover(panel); }, false},
        {"an earlier cover", [&] { AddCover(panel)->SetSiblingIndex(0); }, true},
        {"an earlier cover with a higher canvas",
         [&] {
             AddCover(panel)->Add<Canvas>(1);
             object->MoveToFront();
         },
         false},
        {"a later cover with a lower canvas", [&] { AddCover(panel)->Add<Canvas>(-1); }, true},
        {"a cover that lets taps pass", [&] { AddCover(panel)->Add<Group>()->takesTaps = false; }, true},
        {"a cover scaled to nothing", [&] { AddCover(panel)->SetLocalScale(0); }, true},
        {"a cover of its own", [&] { AddCover(object); }, true},
        {"a group that is off", [&] { panel->Add<Group>()->interactable = false; }, false},
        {"not interactable", [&] { button->SetInteractable(false); }, false},
        {"turned away",
         [&] {
             object->SetLocalEuler({0, 0, 90});
         },
         false},
        {"outside a mask",
         [&] {
             BoxOf(panel).SetSize({100, 100});
             panel->Add<Mask>();
         },
         false},
        {"inside a mask",
         [&] {
             BoxOf(panel).SetSize({190, 100});
             panel->Add<Mask>();
         },
         true},
        {"in a mask's round corner",
         [&] {
             BoxOf(panel).SetSize({190, 100});
             panel->Add<Mask>()->cornerRadius = 50;
         },
         false},
    };
    for (const Case& test : cases) {
        // Masks, groups and covers from the last case go away with the panel, so each case starts
        // with a plain one.
        panel->Destroy();
        Step();
        panel = AddBox(canvas, "Panel", {400, 400});
        button = AddAt<Button>(kMiddle, {200, 100}, panel);
        object = button->GetObject();
        OnClick(object, *canvas, [this] { ++clicks; });
        clicks = 0;

        test.arrange();
        // The point is near a corner of the button, which reaches 100 by 50 from the middle.
        // Turned by 90 degrees the button reaches only 50 sideways and is missed. In the mask of
        // 190 by 100 the point is inside, but with a radius of 50 the corner circle is centred at
        // {45, 0}, about 60 away, so the point is cut off.
        Tap(kMiddle + Vec2{90, 40});
        EXPECT_EQ(clicks, test.reaches ? 1 : 0) << test.name;
    }
}

TEST_F(Pointer, APressThatIsInterruptedIsNoClick) {
    const std::pair<const char*, std::function<void()>> interruptions[] = {
        {"canceled", [&] { Finger(TouchPhase::Canceled, kMiddle); }},
        {"slid off",
         [&] {
             Finger(TouchPhase::Ended, {10, 10});
         }},
        {"hidden and shown", [&] { panel->SetActive(false), panel->SetActive(true); }},
        {"disabled and enabled", [&] { button->SetInteractable(false), button->SetInteractable(true); }},
        {"covered", [&] { AddCover(canvas); }},
    };
    for (const auto& [name, interrupt] : interruptions) {
        Finger(TouchPhase::Began, kMiddle);
        ASSERT_TRUE(button->IsPressed()) << name;
        interrupt();
        Finger(TouchPhase::Ended, kMiddle);
        EXPECT_EQ(clicks, 0) << name;
        EXPECT_FALSE(button->IsPressed()) << name;
    }
}

TEST_F(Pointer, TwoFingersNeverPayTwice) {
    const Vec2 beside = kMiddle + Vec2{0, 150};
    OnClick(AddAt<Button>(beside, {200, 100}, panel)->GetObject(), *canvas, [this] { ++clicks; });
    const auto tapTogether = [this](Vec2 first, Vec2 second) {
        Finger(TouchPhase::Began, first, 1);
        Finger(TouchPhase::Began, second, 2);
        // Reported without a step, so both fingers lift within the same frame.
        runtime.GetInput().ReportTouch(1, TouchPhase::Ended, first);
        Finger(TouchPhase::Ended, second, 2);
    };

    tapTogether(kMiddle, kMiddle);
    EXPECT_EQ(clicks, 1);

    // The first click takes the dialog away, and with it the other button.
    OnClick(object, *canvas, [this] { panel->Destroy(); });
    tapTogether(kMiddle, beside);
    EXPECT_EQ(clicks, 2);
}

TEST_F(Pointer, AClickHandsOverItsObjectAndMayEndTheScene) {
    Scene::Register("test", "Next", [] { Object::Create("Arrived"); });
    // This handler destroys the button and leaves the scene while a second finger still presses
    // the same button. The later move and lift of that finger must add no click.
    button->Clicked.Listen([this](Ref<Object> clicked) {
        EXPECT_EQ(clicked, object);
        EXPECT_EQ(Ui::Selected(), object);
        clicked->Destroy();
        Scene::Load("Next");
    });
    Finger(TouchPhase::Began, kMiddle, 1);
    Finger(TouchPhase::Began, kMiddle, 2);
    Finger(TouchPhase::Ended, kMiddle, 1);
    Finger(TouchPhase::Moved, {0, 0}, 2);
    Finger(TouchPhase::Ended, kMiddle, 2);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(Scene::Find("Arrived"));
}

TEST_F(Pointer, ADragAboveTakesThePressButATrembleDoesNot) {
    const Ref<Recorder> above = panel->Add<Recorder>();
    // A move of 10 is still a tap, while one of 60 becomes a drag. The drag goes to the panel, and
    // the button loses its press.
    Drag(kMiddle, kMiddle + Vec2{10, 0});
    EXPECT_EQ(clicks, 1);
    EXPECT_THAT(above->heard, IsEmpty());

    Finger(TouchPhase::Began, kMiddle);
    Finger(TouchPhase::Moved, kMiddle + Vec2{60, 0});
    EXPECT_FALSE(button->IsPressed());
    Finger(TouchPhase::Ended, kMiddle + Vec2{70, 0});
    EXPECT_EQ(clicks, 1);
    EXPECT_THAT(above->heard, ElementsAre("begin", "end"));
    // The sum includes the way covered before the drag was recognised.
    EXPECT_EQ(above->dragged, Vec2(70, 0));
}

TEST_F(Pointer, ReachesTheWorldOnlyWhereNoUiIsInTheWay) {
    Object::Create("Camera")->Add<Camera>();
    const Ref<Recorder> wall = Object::Create("Wall")->Add<Recorder>();
    wall->GetObject().AddChild("Brick", {0, 0, 5})->Add<BoxCollider>(Vec3{20, 20, 1});

    // A button that is off still blocks the wall behind it.
    button->SetInteractable(false);
    Tap(kMiddle);
    EXPECT_THAT(wall->heard, IsEmpty());
    EXPECT_TRUE(Ui::IsPointerOverUi());

    Tap({100, 100});
    // The drag starts on the wall and ends over the panel. The wall keeps the finger to the end
    // and hears no second click.
    Drag({100, 100}, kMiddle);
    EXPECT_THAT(wall->heard,
                ElementsAre("down on Brick", "up", "click", "down on Brick", "begin", "up", "end"));
}

TEST_F(Pointer, VisibleElementsAreWhatThePlayerSeesAndCanTap) {
    // Gives nothing when the object is not among the visible elements.
    const auto listed = [](Ref<Object> wanted) -> std::optional<Ui::Element> {
        for (const Ui::Element& element : Ui::VisibleElements()) {
            if (element.object == wanted) return element;
        }
        return {};
    };
    const Ref<Label> label = object->Add<Label>();
    label->SetText("<b>Go</b>", Markup::Rich);
    EXPECT_EQ(listed(object)->text, "Go");
    EXPECT_TRUE(listed(object)->takesTaps);
    EXPECT_FALSE(listed(object)->textIsCut);

    // Without Markup::Rich the tags count as text, and 200 letters cannot fit the button.
    label->SetText("<b>" + std::string(200, 'W'));
    AddCover(canvas);
    EXPECT_THAT(listed(object)->text, testing::StartsWith("<b>"));
    EXPECT_FALSE(listed(object)->takesTaps);
    EXPECT_TRUE(listed(object)->textIsCut);

    panel->Add<Mask>();
    object->Move({200, 0, 0});
    // The button now spans 640 to 840, and the mask of the panel cuts it at 740. The next move
    // puts it wholly outside, so it is no longer listed.
    EXPECT_EQ(listed(object)->screenRect, (Rect{{640, 910}, {740, 1010}}));
    object->Move({200, 0, 0});
    EXPECT_FALSE(listed(object));
    panel->Add<Group>()->alpha = 0;
    EXPECT_FALSE(listed(panel));
}

}  // namespace
}  // namespace engine
