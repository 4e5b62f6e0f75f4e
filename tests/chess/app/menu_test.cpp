/*
 * Drives the menu, pause and share screens through a test host: a test starts the app, presses
 * buttons by name, then reads labels, sent requests or recorded platform calls. Backend answers
 * come from the services the host carries, so a test sets a reply or stops the service before the
 * step that asks for it. Some tests start the app a second time to see what a new run makes of
 * other launch values, stored settings or an absent backend. The reply parser is tested on plain
 * text, with no app running.
 */
#include <nlohmann/json.hpp>

#include "chess/app/matchmaking/share_ui.h"
#include "chess/app/screens/game_view_ui.h"
#include "chess/app/screens/screens.h"
#include "chess/app/session/backend_replies.h"
#include "chess/app/session/qo_token_manager.h"
#include "chess/app/session/reduzur_events.h"
#include "engine/device/settings.h"
#include "tests/chess/game/chess_test.h"

namespace chess_tests {
namespace {

using MenuTest = ChessTest;

// A number may come as a JSON number or as text. 20000001 is odd and above 2^24, so a float on the
// way would change it. The listed texts must give no value from either parser, including the one
// that carries a balance but has a false status.
TEST(BackendRepliesTest, OnlyAnAcceptedAndCompleteAnswerCounts) {
    EXPECT_EQ(BackendReplies::Balance(R"({"status":true,"data":{"qo_tokens":1500}})"), 1500);
    EXPECT_EQ(BackendReplies::Balance(R"({"status":true,"data":{"qo_tokens":"20000001"}})"), 20'000'001);
    for (const char* text :
         {"", "<html>", "[]", R"({"status":true})", R"({"status":true,"data":[]})",
          R"({"status":true,"data":[{"id":1}]})", R"({"status":false,"data":{"qo_tokens":1}})",
          R"({"status":true,"data":{"qo_tokens":null}})"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(BackendReplies::Balance(text));
        EXPECT_FALSE(BackendReplies::BetTable(text));
    }
}

TEST_F(MenuTest, TheMenuShowsThePlayerAndHisBalance) {
    host.options.player = 42;
    host.Services().GetBackend().SetBalance(42, 1234);
    Start({"Profile.name=<i>Sam</i>"});
    EXPECT_EQ(host.TextOf("PlayerName"), "<i>Sam</i>");
    EXPECT_EQ(host.TextOf("PlayerID"), "42");
    EXPECT_EQ(host.TextOf("Coins"), "1234");
    for (const char* path : {"/api/chess", "/api/wallet/lives/42"})
        EXPECT_EQ(host.Sent(path).at(0).Data()["bearer"], false);
    EXPECT_EQ(host.Sent("/api/wallet/lives/42").at(0).Data()["fields"]["type"], "1");

    // An id that is not wholly a number counts as 0 instead of being cut to 4, and the guest type
    // turns the wallet request's type field from "1" to "0".
    Start({"Profile.type=guest", "Profile.id=4x"});
    EXPECT_EQ(host.TextOf("PlayerID"), "0");
    EXPECT_EQ(host.Sent("/api/wallet/lives/0").at(0).Data()["fields"]["type"], "0");
    Press("Back-Button");
    EXPECT_EQ(host.QuitCount(), 1);
}

TEST_F(MenuTest, ABalanceCallSucceedsOnlyWhenItsAcceptedAnswerStatesTheBalance) {
    Start();
    const struct {
        const char* body;
        const char* outcome;
        std::int64_t balance;
    } cases[] = {
        {R"({"status":true,"data":{"qo_tokens":1500}})", "read", 1500},
        {R"({"status":true,"data":{}})", "failed", 1500},
        {R"({"status":true,"data":{"qo_tokens":"12.x"}})", "failed", 1500},
        {R"({"status":2,"data":{"qo_tokens":7}})", "failed", 1500},
        {R"({"status":"true","data":{"qo_tokens":" 70 "}})", "read", 70},
    };
    // The rows depend on their order: a failed call must leave the saved balance alone, so the
    // three failing rows still expect the 1500 that the first one stored.
    for (const auto& [body, outcome, balance] : cases) {
        std::vector<std::string> outcomes;
        host.Services().GetBackend().SetCannedReply("/api/wallet/lives/1", 200, body);
        QoTokenManager::Instance()->GetCoinsAmountReq(
            1, "token", false, [&] { outcomes.emplace_back("read"); },
            [&] { outcomes.emplace_back("failed"); });
        // The answer arrives later, through one of the two callbacks. Matching the whole list also
        // catches a call that reports twice or not at all.
        host.Wait(0.2);
        EXPECT_THAT(outcomes, ElementsAre(outcome)) << body;
        EXPECT_EQ(QoTokenManager::Instance()->GetSavedData(), balance) << body;
    }
}

TEST_F(MenuTest, BetsStepThroughTheBackendsTableOrElseTheDefaultOne) {
    const auto stepThroughBets = [this] {
        Names bets;
        // The decrement comes first to show that the lowest bet does not wrap round to the
        // highest.
        Press("PlayOnline-Button DecrementBet-Button");
        for (int press = 0; press < 5; ++press) {
            // The label is read before the press, so the list begins with the bet on show. With
            // the default table the presses after 300 change nothing, hence 300 three times.
            bets.push_back(host.TextOf("BetAmount"));
            Press("IncrementBet-Button");
        }
        return bets;
    };
    Start();
    EXPECT_THAT(stepThroughBets(), ElementsAre("100", "200", "300", "500", "1000"));
    Press("Normal");
    EXPECT_EQ(host.TextOf("BetAmount"), "100");

    host.Services().Stop(services::Service::Backend);
    Start();
    EXPECT_THAT(stepThroughBets(), ElementsAre("100", "200", "300", "300", "300"));
}

TEST_F(MenuTest, WithoutANetworkOnlyPracticeGoesOn) {
    Start();
    StartPractice();
    Press("Pause-Button Leave-Button PlayOnline-Button");
    host.Run("network off");
    host.Until(kDisconnected, 1);
    Press("Okay-Button");
    // The time after the message is closed gives it a chance to come back, and the online buttons
    // must stay disabled.
    host.Step(2);
    EXPECT_FALSE(host.CanTap("PlayOnline-Button"));
    EXPECT_FALSE(host.CanTap("PlayAFriend-Button"));
    StartPractice();
    // The picture that could not be downloaded again is still there.
    EXPECT_TRUE(GetScreen<GameViewUI>()->playerAvatar->sprite);
    Press("e2 e4");
    AwaitTurn(ChessColor::White);
    EXPECT_FALSE(host.Shows(kDisconnected));
}

TEST_F(MenuTest, ThePauseSwitchesOutlastARestart) {
    Start();
    StartPractice();
    EXPECT_EQ(host.Calls("vibrate").size(), 1u);
    Press("Help-Button Pause-Button Sound-Toggle Vibration-Toggle");
    EXPECT_THAT(host.Calls("open-url"), ElementsAre(::testing::EndsWith("/LawsOfChess.html")));

    Start();
    // The fallback passed here is 1, so a 0 can only come from a stored value.
    EXPECT_EQ(engine::Settings::GetInt("AudioSetting", 1), 0);
    EXPECT_EQ(engine::Settings::GetInt("hapticFeedback", 1), 0);
    StartPractice();
    EXPECT_THAT(host.Calls("vibrate"), IsEmpty());
}

TEST_F(MenuTest, TheShareScreenWaitsForACode) {
    Start();
    ShowScreen<ShareUI>();
    host.Wait(0.5);
    EXPECT_FALSE(host.CanTap("CopyCode-Button"));
    // The test sets the session's room code as well as raising the event, and the button can be
    // pressed only after both.
    Session().roomID = "54321";
    ReDuzurEvents::RaiseOnRoomCodeGenerated("54321");
    Press("CopyCode-Button");
    host.Step(2);
    EXPECT_THAT(host.Calls("share"), ElementsAre(::testing::HasSubstr("Room code 54321")));
}

}  // namespace

}  // namespace chess_tests
