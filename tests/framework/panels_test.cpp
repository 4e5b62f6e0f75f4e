/*
 * Opens and closes screens and popups through their factories and through the Escape key, and
 * compares what is visible with what the panels were told. The panels write each callback to one
 * shared list, which a test takes and empties between steps. Visibility changes within the call,
 * while show and hide callbacks arrive with the next step, so a test has to step before it reads
 * them. Closing a popup also depends on the stack in PopupFactory, where the latest one activated
 * is on top.
 */
#include <gmock/gmock.h>

#include "engine/ui/button.h"
#include "framework/input/input_manager.h"
#include "framework/ui/on_back_key.h"
#include "framework/ui/popup_factory.h"
#include "framework/ui/screen_factory.h"
#include "tests/framework/hands.h"

namespace VTools::UI {

namespace {

using engine::Key;
using engine::Object;
using engine::Ref;
using testing::ElementsAre;
using testing::IsEmpty;

// Shared by all panels, so the order of callbacks across different panels can be checked.
std::vector<std::string> heard;

// Hands over the reports and leaves the list empty, so each check sees only what came after the
// one before.
std::vector<std::string> TakeHeard() {
    return std::exchange(heard, {});
}

// Wraps either kind of panel base and turns its callbacks into lines of the form "object name,
// event". A button click is reported under the name of the button's object.
template <class Base>
struct Reporting : Base {
    void Report(const std::string& what) { heard.push_back(this->GetObject().Name() + " " + what); }
    void Init() override { Report("init"); }
    void OnShow() override { Report("show"); }
    void OnHide() override { Report("hide"); }
    void OnButtonClick(Ref<Object> button) override { Report(button->Name()); }
};

struct Menu : Reporting<ScreenBase> {};
struct Game : Reporting<ScreenBase> {};
// Not in any factory's list, to show what asking for an unlisted class returns.
struct Unlisted : ScreenBase {};
struct Pause : Reporting<PopupBase> {};
struct Confirm : Reporting<PopupBase> {};

class PanelsTest : public testing::Test {
protected:
    PanelsTest() {
        // Root is off while the factories get their lists and the key its binding. Once it is on,
        // each listed panel must have been initialised exactly once, in list order, although the
        // panels are still hidden.
        root->SetActive(false);
        screens = root->Add<ScreenFactory>();
        screens->allPanels = {menu, play};
        popups = root->Add<PopupFactory>();
        popups->allPanels = {pause, confirm};
        root->Add<Adapters::InputManager>()->inputControls = {{Key::Escape, {root->Add<OnBackKey>()}}};
        root->SetActive(true);
        EXPECT_THAT(TakeHeard(), ElementsAre("Menu init", "Game init", "Pause init", "Confirm init"));
    }
    // The list outlives the fixture, and reports left in it would break the check in the next
    // constructor.
    ~PanelsTest() override { heard.clear(); }

    template <class T>
    Ref<T> AddHidden(const char* name) {
        const Ref<Object> object = root->AddChild(name);
        // Switched off before the panel is added, so a panel is never visible until a test
        // activates it.
        object->SetActive(false);
        return object->Add<T>();
    }

    support::Hands game;
    // Must stay above the panels: their initialisers call AddHidden, which uses root, and members
    // are initialised in the order of declaration.
    Ref<Object> root = Object::Create("UI");
    Ref<Menu> menu = AddHidden<Menu>("Menu");
    Ref<Game> play = AddHidden<Game>("Game");
    Ref<Pause> pause = AddHidden<Pause>("Pause");
    Ref<Confirm> confirm = AddHidden<Confirm>("Confirm");
    Ref<ScreenFactory> screens;
    Ref<PopupFactory> popups;
};

TEST_F(PanelsTest, ScreensSwitchAtOnceAndHearOfItAFrameLater) {
    ScreenFactory::Instance()->Activate<Menu>();
    screens->Activate<Game>();
    // Activating a second screen doesn't hide the first.
    EXPECT_TRUE(menu->IsActive() && play->IsActive());
    screens->Deactivate<Game>();
    EXPECT_FALSE(screens->Activate<Unlisted>());
    EXPECT_FALSE(screens->Deactivate<Unlisted>());
    EXPECT_FALSE(play->IsActive());
    // Closing a screen doesn't clear currentScreen; it still names the last one activated. The
    // failed requests for Unlisted don't touch it either.
    EXPECT_EQ(screens->currentScreen, play);
    EXPECT_THAT(TakeHeard(), IsEmpty());
    game.Step();
    EXPECT_THAT(TakeHeard(), ElementsAre("Menu show", "Game show", "Game hide"));

    // Hides without telling: no hide report follows, even after a step.
    screens->DeactivateAll();
    game.Step();
    EXPECT_FALSE(menu->IsActive());
    EXPECT_THAT(TakeHeard(), IsEmpty());
}

TEST_F(PanelsTest, TheBackKeyClosesEachPopupAndThenTheScreen) {
    const auto shown = [this] {
        return std::vector{menu->IsActive(), pause->IsActive(), confirm->IsActive()};
    };
    screens->Activate<Menu>();
    popups->Activate<Pause>();
    popups->Activate<Confirm>();

    // Only the moment of pressing counts. Ten frames of holding and the release close nothing
    // more, so one press can't run through the whole stack.
    game.SetKey(Key::Escape, /*down=*/true);
    EXPECT_THAT(shown(), ElementsAre(true, true, false));
    game.Step(10);
    game.SetKey(Key::Escape, /*down=*/false);
    EXPECT_THAT(shown(), ElementsAre(true, true, false));
    game.Press(Key::Escape);
    EXPECT_THAT(shown(), ElementsAre(true, false, false));
    game.Press(Key::Escape);
    EXPECT_THAT(shown(), ElementsAre(false, false, false));
}

TEST_F(PanelsTest, TheBackKeyNeedsNoPopupFactory) {
    popups->DestroyComponent();
    // Gives the destruction of the component a frame to take effect before the key is pressed.
    game.Step();
    screens->Activate<Menu>();
    game.Press(Key::Escape);
    EXPECT_FALSE(menu->IsActive());
}

TEST_F(PanelsTest, OnlyThePopupOnTopIsPopped) {
    // Shown directly, not through the factory, so it isn't on the stack. Deactivate then returns
    // the popup but leaves it visible.
    pause->Activate();
    EXPECT_EQ(popups->Deactivate(pause), pause);
    EXPECT_TRUE(pause->IsActive()) << "the stack was empty";

    popups->Activate<Pause>();
    popups->Activate<Confirm>();
    // Pause lies below Confirm, so it is hidden but keeps its place on the stack, and it becomes
    // the current popup once Confirm is popped.
    popups->Deactivate<Pause>();
    EXPECT_FALSE(pause->IsActive());
    EXPECT_EQ(popups->CurrentPopup(), confirm);
    popups->Deactivate<Confirm>();
    EXPECT_EQ(popups->CurrentPopup(), pause);
    // Pause is on top and already hidden. The call finds nothing to return, yet the stack is empty
    // afterwards.
    EXPECT_FALSE(popups->Deactivate<Confirm>());
    EXPECT_FALSE(popups->CurrentPopup());
    popups->DeactivateTopPopup();
    game.Step();
    // Pause was activated twice without being hidden in between, and that gives a single show
    // report.
    EXPECT_THAT(TakeHeard(), ElementsAre("Pause show", "Confirm show", "Pause hide", "Confirm hide"));
}

TEST_F(PanelsTest, BoundButtonsReachTheirPanel) {
    const Ref<engine::Button> button = menu->GetObject().AddChild("Button-Start")->Add<engine::Button>();
    // Called after the button was added, so that its click is connected to the panel. The report
    // arrives at once, without a step.
    menu->BindButtons();
    button->Clicked.Raise(button->GetObject());
    EXPECT_THAT(TakeHeard(), ElementsAre("Menu Button-Start"));
}

}  // namespace

}  // namespace VTools::UI
