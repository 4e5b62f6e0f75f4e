/*
 * Checks the framework under the Ludo game: screens and their factory, a cyclic iterator and two
 * kinds of pool. The screen tests build a small UI with a default screen and a notice, then drive
 * it with keys and clicks and read the log. The iterator and pool tests need no screens and follow
 * a few marked items through calls whose order matters, since each call changes what the next one
 * returns.
 */
#include <gmock/gmock.h>

#include "engine/ui/button.h"
#include "ludo/framework/auto_singleton_manager.h"
#include "ludo/framework/console.h"
#include "ludo/framework/cyclic_iterator.h"
#include "ludo/framework/input_manager.h"
#include "ludo/framework/io_manager.h"
#include "ludo/framework/module_manager.h"
#include "ludo/framework/movra_pool.h"
#include "ludo/framework/object_pool.h"
#include "ludo/framework/popup_factory.h"
#include "ludo/framework/screen_factory.h"
#include "ludo/framework/simple_button_attribute.h"
#include "tests/framework/hands.h"
#include "tests/support/log_capture.h"

namespace qo::ludo {

namespace {

using engine::Key;
using engine::Object;
using engine::Ref;
using testing::ElementsAre;

struct Login : ScreenBase {
    void OnShow() override { engine::Log::Info("show login"); }
};

// Keeps the cancel function of the latest Activate, so the back key does what the notice's own
// cancel would do.
struct Notice : ScreenBase {
    Callback cancel;

    void Activate(const std::string& message, Callback ok, Callback onCancel) override {
        ScreenBase::Activate(message, ok, onCancel);
        cancel = onCancel;
    }
    void OnShow() override { engine::Log::Info("show notice"); }
    void OnBackKeyPressed() override { cancel(); }
};

class LudoScreensTest : public testing::Test {
protected:
    LudoScreensTest() {
        engine::Instantiate({"UI", [this](Ref<Object> root) {
                                 login = root->AddChild("Login")->Add<Login>();
                                 notice = root->AddChild("Notice")->Add<Notice>();
                                 // The screens are switched off before the factory is added, so
                                 // that the factory alone decides which of them shows first.
                                 for (const Ref<Object>& screen : root->Children()) screen->SetActive(false);
                                 const Ref<ScreenFactory> factory = root->Add<ScreenFactory>();
                                 factory->allPanels = {login, notice};
                                 factory->defaultScreen = login;
                                 root->Add<PopupFactory>();
                             }});
    }

    // Members are built before the constructor's body runs, so the game and the log capture are
    // ready when the screens are made.
    support::Hands game;
    support::LogCapture log;
    Ref<Login> login;
    Ref<Notice> notice;
};

TEST_F(LudoScreensTest, TheBackKeyActsOnReleaseAndOnlyOnAVisibleScreen) {
    game.Press(Key::Escape);
    EXPECT_TRUE(login->IsActive());
    // The list has no "show login": the default screen comes up without a call of OnShow.
    EXPECT_THAT(log.Take(), ElementsAre("Current ScreenLogin"));

    ScreenFactory::Instance()->Activate<Notice>(
        "Leave?", [] {}, [this] { notice->Deactivate(); });
    // Holding the key down changes nothing, and the release closes the notice. The full press
    // after that finds the current screen hidden and leaves no further line in the log.
    game.SetKey(Key::Escape, /*down=*/true);
    EXPECT_TRUE(notice->IsActive());
    game.SetKey(Key::Escape, /*down=*/false);
    EXPECT_FALSE(notice->IsActive());
    game.Press(Key::Escape);
    EXPECT_THAT(log.Take(), ElementsAre("show notice", "Current ScreenNotice"));
}

TEST_F(LudoScreensTest, AScreenIgnoresAMessageItDoesNotTakeAndClicksThroughTheHook) {
    // Notice does not override the form of Activate that takes a title and a message, and it must
    // still be shown.
    EXPECT_TRUE(ScreenFactory::Instance()->Activate<Notice>("Title", "Message", nullptr)->IsActive());

    int clicks = 0;
    ScreenBase::playButtonClick = [&clicks] { ++clicks; };
    const Ref<Object> button = login->GetObject().AddChild("Button-Start");
    login->BindButton(button);
    button->Get<engine::Button>()->Clicked.Raise(button);
    // The hook is static and holds a reference to the local counter, so it has to be cleared
    // before the test ends.
    ScreenBase::playButtonClick = nullptr;
    EXPECT_EQ(clicks, 1);
}

TEST(CyclicIterator, GoesRoundEitherWayAndKnowsWhenItIsBack) {
    int seats[4] = {};
    common::CyclicIterator<int*> turns;
    EXPECT_EQ(turns.GetNext(true), nullptr);
    EXPECT_EQ(turns.GetNext(false), nullptr);
    EXPECT_EQ(turns.GetCurrent(), nullptr);

    // The round starts at seat 1 of three. Going forward gives 2, 0 and 1, and the iterator is
    // done once it stands on the starting seat again.
    turns.SetStartingIndex({seats, seats + 1, seats + 2}, [&seats](int* seat) { return seat == seats + 1; });
    for (const int expected : {2, 0, 1}) {
        EXPECT_FALSE(turns.IsDone());
        EXPECT_EQ(turns.GetNext(true), seats + expected);
    }
    EXPECT_TRUE(turns.IsDone());
    EXPECT_EQ(turns.GetNext(seats, false), seats + 2);
    // Seat 3 is not in the list, and the step from an unknown item leads to the first one. The
    // line before shows the wrap the other way, from seat 0 back to seat 2.
    EXPECT_EQ(turns.GetNext(seats + 3, true), seats);
    turns.ResetIterator();
    EXPECT_EQ(turns.GetCurrent(), nullptr);
    // After a reset there is no current item, and a step back then begins at the last seat.
    EXPECT_EQ(turns.GetNext(false), seats + 2);
}

// The virtual destructor lets the pool delete a derived state through a pointer to State.
struct State {
    int mark = 0;
    virtual ~State() = default;
};
struct Rolling : State {};

TEST(Pool, GivesTheNewestOrTheOldestOfAnExactClass) {
    common::Pool::Pool<State> pool(1);
    const auto add = [&pool](std::unique_ptr<State> state, int mark) {
        state->mark = mark;
        pool.Add(std::move(state));
    };
    add(std::make_unique<Rolling>(), 1);
    add(std::make_unique<State>(), 2);
    add(std::make_unique<Rolling>(), 3);
    add(std::make_unique<State>(), 4);
    // Rolling 1 is older but is passed over, because a derived class does not count as State here.
    // Get with a class takes the oldest match, so 2 comes before 4. Get without one takes the
    // newest of whatever is left, which is 4.
    EXPECT_EQ(pool.Get<State>()->mark, 2);
    EXPECT_EQ(pool.Get()->mark, 4);
    EXPECT_EQ(pool.Get<Rolling>()->mark, 1);
    pool.Dispose();
    add(std::make_unique<Rolling>(), 5);
    // A disposed pool does not hand back the state marked 5. What comes is a new one, with the
    // mark still at its initial 0.
    EXPECT_EQ(pool.Get<Rolling>()->mark, 0);
}

TEST(MovraPool, ParksObjectsAndBringsThemBackInPlace) {
    struct Spark : engine::Component {};
    support::BareEngine game;
    const Ref<Object> shelf = Object::Create("Shelf");
    const Ref<Object> board = Object::Create("Board");
    const engine::Template burst{"Burst", [](Ref<Object> root) { root->AddChild("Spark")->Add<Spark>(); }};
    common::Pool::MovraPool pool(burst, 4, shelf);

    // Spark sits on a child of the template's root. The pool parks whole objects, so the test goes
    // up to the parent to get the one that must be given back.
    const Ref<Object> made = pool.Get<Spark>(board, /*shouldSearchChildren=*/true)->GetObject().Parent();
    made->SetLocalPosition({1, 2, 3});
    pool.Add(made);
    EXPECT_TRUE(!made->IsActive() && made->Parent() == shelf);
    EXPECT_EQ(pool.Get(board), made);
    // The position 1, 2, 3 set before parking must be gone: an object comes back active and at the
    // origin of its new parent.
    EXPECT_TRUE(made->IsActive() && made->LocalPosition() == engine::Vec3{});
    pool.Add(made);
    pool.Dispose();
    // The parked object is gone after the next frame, and the reference to it then tests false.
    game.Step();
    EXPECT_FALSE(made);
}

}  // namespace

}  // namespace qo::ludo
