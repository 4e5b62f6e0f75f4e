/*
 * Plays through the knife game's home scene by tapping objects by name, and checks the outcome in
 * labels, in GameManager and in the stored settings. The fixture opens the home scene and waits
 * for "READY!" before a test begins. Balances, unlocks and stored values are often written
 * directly, so that a test starts just short of the step it is about. Tests of what outlives a
 * session restart the host, since the shown state must then come from the settings alone.
 */
#include <gmock/gmock.h>

#include "engine/audio/audio.h"
#include "engine/device/settings.h"
#include "engine/render/sprite_renderer.h"
#include "minigames/knife/game_control.h"
#include "minigames/knife/game_manager.h"
#include "minigames/knife/home/knife_shop.h"
#include "minigames/knife/match/game_play_manager.h"
#include "minigames/knife/match/knife.h"
#include "tests/minigames/common/match_flow.h"

namespace KunaiThrow {
namespace {

namespace Settings = engine::Settings;
using testing::MatchesRegex;

class KnifeHomeTest : public testing::Test {
protected:
    void SetUp() override {
        host.Start("knife", {"SceneName=HomeScene"});
        host.Until("READY!");
    }

    void OpenShopWith(int apples) {
        GameManager::SetApple(apples);
        host.Tap("Button-Shop");
        host.Wait(0.5);
    }

    support::TestHost host;
};

TEST_F(KnifeHomeTest, TheGiftComesEveryEightHoursAcrossRestarts) {
    host.Tap("Button-Gift");
    const int apples = GameManager::Apple();
    EXPECT_THAT(apples, testing::AllOf(testing::Ge(40), testing::Le(69)));
    host.Until(fmt::format("You got {} Apples", apples), 1);
    host.Until("07:59:59", 1.1);
    EXPECT_THAT(Settings::GetString("LastBonusTime"), MatchesRegex("1[34][0-9]{16}"));

    host.Restart();
    host.Until("GiftTime");
    host.Wait(0.1);
    // The restart takes a moment of its own, so the clock may have lost some seconds or still show
    // the full eight hours.
    EXPECT_THAT(host.TextOf("GiftTime"), MatchesRegex("(07:59:5.|08:00:00)"));
    EXPECT_EQ(host.TextOf("Apples"), std::to_string(apples));
    EXPECT_FALSE(host.CanTap("Button-Gift"));
    // This is 28800 seconds, the whole period, so whatever was left on the clock has run out.
    host.Away(8 * 60 * 60);
    host.Until("READY!", 2);
}

TEST_F(KnifeHomeTest, ABoughtKnifeIsThrownInTheNextMatch) {
    // One apple short of the price of 250, which the fall from 500 to 250 below confirms.
    OpenShopWith(249);
    host.Tap("1");
    host.Tap("Button-Unlock");
    host.Until("Opps! Don't have enough apples", 1);
    EXPECT_FALSE(Settings::Has("KnifeUnlock_1"));

    GameManager::SetApple(500);
    host.Tap("Button-Unlock");
    // The second tap must only bring the notice. Were it charged too, 500 apples would end at 0
    // instead of 250.
    host.Tap("Button-Unlock");
    host.Until("It's already unlocked!", 3);
    EXPECT_EQ(Settings::GetInt("KnifeUnlock_1"), 1);
    EXPECT_EQ(GameManager::Apple(), 250);
    EXPECT_EQ(host.TextOf("Unlocked"), "2/8");

    host.Configure("knife", {minigames::kAsyncBattle});
    minigames::EnterMatch(host);
    host.Until("Knife1");
    const engine::Object& knife = GamePlayManager::instance->currentKnife->GetObject();
    EXPECT_EQ(knife.Get<engine::SpriteRenderer>()->sprite.Name(), "knife/dart");
    EXPECT_FALSE(host.Shows("Apples"));
}

TEST_F(KnifeHomeTest, ARandomUnlockPressedTwiceIsPaidOnce) {
    // Leaves knife 7 as the only locked one, so the random choice has a single possible outcome.
    // One payment turns 900 into 650, a second would leave 400.
    for (int knife = 1; knife < 7; ++knife) GameManager::SetKnifeUnlocked(knife, true);
    OpenShopWith(900);
    host.Tap("Button-UnlockRandom");
    host.Tap("Button-UnlockRandom");
    host.Wait(1);
    EXPECT_EQ(GameManager::Apple(), 650);
    EXPECT_EQ(GameManager::SelectedKnifeIndex(), 7);
    EXPECT_FALSE(host.CanTap("Button-Unlock"));
    EXPECT_FALSE(host.CanTap("Button-UnlockRandom"));
}

TEST_F(KnifeHomeTest, CorruptSettingsGiveTheDefaults) {
    // The indices lie above the range, below it, and on a knife that was never unlocked. The times
    // are no number, the largest signed 64-bit value, and a negative one.
    const std::pair<int, const char*> cases[] = {{99, "soon"}, {-1, "9223372036854775807"}, {3, "-5"}};
    for (const auto& [knife, giftTime] : cases) {
        Settings::SetInt("SelectedKnifeIndex", knife);
        Settings::SetString("LastBonusTime", giftTime);
        host.Restart();
        host.Until("READY!", 1);
        EXPECT_EQ(KnifeShop::selectedItem->index, 0);
    }
}

TEST_F(KnifeHomeTest, ClearingLeavesOtherGamesSettingsAlone) {
    KnifeShop::addApple();
    GameManager::SetKnifeUnlocked(2, true);
    Settings::SetInt("coinBalance", 7);
    KnifeShop::intance->ClearStoredSettings();
    EXPECT_EQ(GameManager::Apple(), 0);
    EXPECT_FALSE(GameManager::IsKnifeUnlocked(2));
    EXPECT_EQ(Settings::GetInt("coinBalance"), 7);
}

TEST_F(KnifeHomeTest, OneShotsNeedTheHostsSwitchAndTheGames) {
    int clicks = 0;
    const engine::Tracked listener;
    // Listens during a single tap and hides the shop again, so that the next call finds the button
    // uncovered.
    const auto isShopButtonHeard = [&] {
        clicks = 0;
        engine::Audio::Started.Listen(
            listener, [&](const engine::Sound& sound, float) { clicks += sound.Name() == "look/click"; });
        host.Tap("Button-Shop");
        host.Step();
        engine::Audio::Started.Remove(listener);
        KnifeShop::intance->shopUIParent->SetActive(false);
        return clicks > 0;
    };
    EXPECT_TRUE(isShopButtonHeard());
    host.Tap("Button-Settings");
    host.TapWhenReady("Switch-Sound");
    host.Tap("Button-Close");
    EXPECT_FALSE(isShopButtonHeard());

    // With the game's own switch back on, the silence that follows can only come from the host's
    // option.
    GameManager::SetSound(true);
    host.Start("knife", {"SceneName=HomeScene", "GameSoundOn=false"});
    host.Until("READY!");
    EXPECT_FALSE(isShopButtonHeard());
}

TEST_F(KnifeHomeTest, OnlyASecondBackPressWithinThreeSecondsExits) {
    // The first pause outlasts the three seconds, so the next press counts as a first one again.
    // The second pause does not, so the press after the loop exits.
    for (const double pause : {3.1, 2.8}) {
        host.Back();
        host.Until("Press again to exit game", 1);
        host.Wait(pause);
        EXPECT_TRUE(host.Calls("exit").empty());
    }
    host.Back();
    host.Step();
    EXPECT_EQ(host.Calls("exit").size(), 1u);
}

TEST_F(KnifeHomeTest, PlayLeadsThroughTheLobbyToAMatchAndHomeAgain) {
    host.Tap("Button-Play");
    host.TapWhenReady("Button-Next");
    EXPECT_TRUE(host.Shows("Button-Previous"));
    for (int page = 1; page < 5; ++page) host.Tap("Button-Next");
    host.Until("BotNumber", 5.2);
    EXPECT_THAT(host.TextOf("BotNumber"), MatchesRegex("[7-9][0-9]{2}xxxx[7-9][0-9]{2}"));
    host.Until("STAGE 1", 10);
    // Ending the match directly spares the test from playing out its clock.
    minigames::Match::Current()->End();
    host.Wait(1.2);
    host.Tap("Button-Home");
    host.TapWhenReady("Button-Play");
    host.Until("Finding an opponent", 1);
    EXPECT_TRUE(GameControl::instance->tutorialFinish);
}

}  // namespace

}  // namespace KunaiThrow
