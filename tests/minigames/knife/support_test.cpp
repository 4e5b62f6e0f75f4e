/*
 * Covers the helpers around the knife game: the startup request, toasts, dialogs, timed actions,
 * the countdown label, the ruby balance and text and colour functions. Tests that need a running
 * scene share a fixture that opens the home scene, and they move time forward through the host to
 * see what happens before and after a limit. The text helpers are called directly, without a host.
 */
#include <gmock/gmock.h>

#include "engine/device/device.h"
#include "minigames/knife/dialogs/dialog_controller.h"
#include "minigames/knife/support/currency_controller.h"
#include "minigames/knife/support/knife_utils.h"
#include "minigames/knife/support/startup_request.h"
#include "minigames/knife/support/text_helpers.h"
#include "minigames/knife/support/timer_text.h"
#include "minigames/knife/support/toast.h"
#include "tests/support/test_host.h"

namespace KunaiThrow {
namespace {

class KnifeSupportTest : public testing::Test {
protected:
    void SetUp() override { OpenHome(); }

    void OpenHome() {
        host.Start("knife", {"SceneName=HomeScene"});
        host.Until("READY!");
    }

    support::TestHost host;
};

TEST_F(KnifeSupportTest, TheStartupRequestGoesOnlyToAnAddressThatTheHostGives) {
    host.Wait(1);
    // Without the option nothing may be sent, so the journal is still empty after a second.
    EXPECT_TRUE(host.Services().GetJournal().Entries().empty());
    host.options.moduleOptions.push_back(
        {StartupRequest::kUrlOption, engine::Device::Option("BackendUrl") + "/missing.txt"});
    // The scene is opened anew because the option was added after the first start.
    OpenHome();
    host.Wait(1);
    EXPECT_EQ(host.Sent("/missing.txt").size(), 1u);
}

TEST_F(KnifeSupportTest, ToastsTakeTurns) {
    Toast::instance->ShowMessage("First", 2);
    Toast::instance->ShowMessage("Second", 1);
    // Both messages were asked for at once, yet the second waits for the first to end and for a
    // gap after it. At 1.9 seconds the first still shows, at 2.9 neither does, at 3.3 the second
    // shows, and by 5.1 the queue is empty.
    host.Wait(1.9);
    EXPECT_TRUE(host.Shows("First"));
    host.Wait(1);
    EXPECT_FALSE(host.Shows("Second"));
    host.Wait(0.4);
    EXPECT_TRUE(host.Shows("Second"));
    host.Wait(1.8);
    EXPECT_FALSE(Toast::instance->isShowing);
}

TEST_F(KnifeSupportTest, DialogsStackReplaceAndGiveWay) {
    DialogController& dialogs = *DialogController::instance;
    int yesses = 0;
    dialogs.ShowDialog(DialogType::Pause, DialogShow::STACK);
    dialogs.ShowDialog(DialogType::Win, DialogShow::REPLACE_CURRENT);
    // Asked for by number and without a mode, this dialog gives way to the one on show. Win has
    // replaced Pause, so only Win and the question remain, and one answer and one Back leave no
    // dialog.
    dialogs.ShowDialog(static_cast<int>(DialogType::Shop));
    dialogs.ShowYesNoDialog(
        "Sure?", "Really", [&] { ++yesses; }, {}, DialogShow::STACK);
    host.Wait(0.5);
    EXPECT_FALSE(host.Shows("Button-Ok"));
    EXPECT_FALSE(host.CanTap("Button-Play"));

    host.Tap("Button-Yes");
    host.Wait(0.5);
    EXPECT_EQ(yesses, 1);
    EXPECT_TRUE(dialogs.IsDialogShowing(DialogType::Win));
    host.Back();
    host.Wait(0.5);
    EXPECT_EQ(dialogs.GetObject().ChildCount(), 0);
    EXPECT_TRUE(host.CanTap("Button-Play"));
}

TEST_F(KnifeSupportTest, AnActionWaitsOutItsTime) {
    // The last argument decides whether a granted request starts the wait; with false it only
    // asks.
    EXPECT_TRUE(KnifeUtils::IsActionAvailable("spin", 10, true));
    EXPECT_FALSE(KnifeUtils::IsActionAvailable("spin", 10, false));
    host.Wait(9.5);
    // A refused request must not restart the wait. Otherwise the time since the last use would be
    // near 0 instead of 9.5, and the check at 10.1 seconds would fail.
    EXPECT_FALSE(KnifeUtils::IsActionAvailable("spin", 10, true));
    EXPECT_NEAR(KnifeUtils::GetActionDeltaTime("spin"), 9.5, 0.05);
    host.Wait(0.6);
    EXPECT_TRUE(KnifeUtils::IsActionAvailable("spin", 10, false));
}

TEST_F(KnifeSupportTest, ACountDownCompletesOnce) {
    const auto object = engine::Object::Create("Timer");
    const auto label = object->Add<engine::Label>();
    const auto timer = object->Add<TimerText>();
    int completions = 0;
    timer->onCountDownComplete.Listen(*timer, [&] { ++completions; });
    timer->showHour = true;
    // 3725 seconds are 3600 + 2 * 60 + 5. A minute more makes 01:03:05, which reads 01:03 once
    // seconds are hidden.
    timer->SetTime(3725);
    EXPECT_EQ(label->Text(), "01:02:05");
    timer->showSecond = false;
    timer->AddTime(60);
    EXPECT_EQ(label->Text(), "01:03");

    timer->countUp = false;
    timer->SetTime(2);
    timer->StartCounting();
    // Twice the set time, so a second completion would show up in the count.
    host.Wait(4);
    EXPECT_EQ(completions, 1);
}

TEST_F(KnifeSupportTest, RubiesCannotBeOverdrawn) {
    CurrencyController::CreditBalance(5);
    // The refusal must leave the balance whole, or the debit of exactly 15 that follows could not
    // succeed.
    EXPECT_FALSE(CurrencyController::DebitBalance(16));
    EXPECT_TRUE(CurrencyController::DebitBalance(15));
    EXPECT_EQ(CurrencyController::GetBalance(), 0);
}

TEST(KnifeTextHelpersTest, OrdinalsWrappingAndBlending) {
    for (const std::string ordinal : {"1st", "2nd", "3rd", "4th", "11th", "13th", "21st", "112th"}) {
        // stoi stops at the first letter, so "112th" gives 112 and the text itself is the expected
        // answer. 11, 13 and 112 take "th" despite their last digit.
        EXPECT_EQ(TextHelpers::ToOrdinal(std::stoi(ordinal)), ordinal);
    }
    // "one two" fills the width of 7 exactly. The double space vanishes at the break, and a word
    // longer than the width stays whole on its own line.
    EXPECT_EQ(TextHelpers::WrapText("one two three  enormously ok", 7), "one two\nthree\nenormously\nok");
    // The second list lies on top: red at half opacity over black gives 0.5 * 1 + 0.5 * 0 = 0.5
    // red, fully opaque. Clear over clear must stay clear.
    EXPECT_THAT(TextHelpers::AlphaBlend({engine::kBlack, engine::kClear}, {{1, 0, 0, 0.5f}, engine::kClear}),
                testing::ElementsAre(engine::Color{0.5f, 0, 0, 1}, engine::kClear));
}

}  // namespace

}  // namespace KunaiThrow
