/*
 * Walks through the windows of the block game by their buttons and checks the window stack, the
 * switches, the links out and the coins. Presses are spaced out because a lock refuses input that
 * follows too closely, and one case goes against that on purpose. Some cases open the menu a
 * second time within the same test, to see what was stored or to have changed options taken up.
 */
#include "engine/audio/audio.h"
#include "engine/device/settings.h"
#include "minigames/block/shell/background_music.h"
#include "minigames/block/shell/coins.h"
#include "minigames/block/shell/game_info.h"
#include "minigames/block/shell/help.h"
#include "minigames/block/shell/input_manager.h"
#include "minigames/block/shell/paused_screen.h"
#include "tests/minigames/block/puzzle_test.h"

namespace BlockBuilder {
namespace {

using testing::ElementsAre;
using BlockWindows = PuzzleTest;

TEST_F(BlockWindows, EveryWayThroughThemLeavesTheRightStack) {
    OpenMenu();
    const std::pair<const char*, std::vector<std::string>> steps[] = {
        {"Button-Settings", {"MainScreen", "Settings"}},
        {"Button-SelectLanguage", {"MainScreen", "SelectLanguage"}},
        {"Button-Close", {"MainScreen"}},
        {"Button-Shop", {"MainScreen", "Shop"}},
        {"Button-Close", {"MainScreen"}},
        {"Button-Leave", {"MainScreen", "Quit-Confirm-Game"}},
        {"Button-Stay", {"MainScreen"}},
        {"btn-classic", {"GamePlay"}},
        {"Button-Pause", {"GamePlay", "Paused"}},
        {"Button-Reset", {"GamePlay"}},
        {"Button-Pause", {"GamePlay", "Paused"}},
        {"Button-Home", {"MainScreen", "MainScreen"}},
        {"btn-challenge", {"GamePlay"}},
    };
    for (const auto& [button, stack] : steps) {
        Press(button);
        host.Wait(0.3);
        // Stops at the first wrong stack, since each step starts from the one before.
        ASSERT_EQ(Windows(), stack) << button;
    }

    Play().OnGameOver();
    Press("Button-Replay");
    host.Wait(0.3);
    EXPECT_THAT(Windows(), ElementsAre("GamePlay"));
    Play().OnGameOver();
    Press("Button-Home");
    EXPECT_THAT(Windows(), ElementsAre("MainScreen", "MainScreen"));
    EXPECT_FALSE(StackManager::Instance()->SpawnUIScreen("Nowhere", true));
    EXPECT_EQ(Windows().size(), 2);
}

TEST_F(BlockWindows, TheLockRefusesASecondPressWithoutATrace) {
    StartMode("btn-timed");
    host.Back();
    // Tap does not wait the 0.4 seconds that Press does, so this one comes right behind the back
    // key and falls under the lock.
    host.Tap("Button-Pause");
    EXPECT_THAT(Windows(), ElementsAre("GamePlay"));

    Press("Button-Pause");
    const auto paused = host.Find<PausedScreen>();
    // Called directly, with the lock of the pause press still on. The flag has to stay down too,
    // not just the stack unchanged.
    paused->OnHomeButtonPressed();
    EXPECT_FALSE(paused->hasGameExit);
    EXPECT_THAT(Windows(), ElementsAre("GamePlay", "Paused"));
}

TEST_F(BlockWindows, AModesHelpOpensForItsFirstGameOnly) {
    for (const auto& [button, help] :
         {std::pair{"btn-blast", "Help-Bomb-Mode"}, {"btn-advance", "Help-Advance-Mode"}}) {
        StartMode(button);
        EXPECT_THAT(Windows(), ElementsAre("GamePlay", help));
        host.Until("Hand", 2);
        host.Wait(2.2);
        // The hand has finished its way by now and rests where the play area is.
        EXPECT_EQ(host.Find<HelpClassic>()->handImage->Position(),
                  Play().GetObject().Find("Game-Content")->Position());
        Press("Button-GotIt");
        host.Wait(0.3);
        // With the help closed, the first shape may not keep a canvas of its own.
        EXPECT_FALSE(Spawner().OfferedShapes().front()->GetObject().Get<engine::Canvas>());

        // The same mode again in the same test: the help has been seen, and only the game opens.
        StartMode(button);
        EXPECT_THAT(Windows(), ElementsAre("GamePlay"));
    }
}

TEST_F(BlockWindows, TheSwitchesSilenceMusicAndSoundApart) {
    OpenMenu();
    host.Wait(1.2);
    const auto music = BackgroundMusic::Instance()->CurrentAudioSource;
    EXPECT_TRUE(music->IsPlaying());
    Press("Button-Settings");
    Press("Button-Music");
    EXPECT_FALSE(music->IsPlaying());
    EXPECT_EQ(host.TextOf("Button-Music"), "music_off");

    Press("Button-Sound");
    engine::Tracked ear;
    // Listening starts after the sound switch was pressed. From here on only the theme may start,
    // so a click from either button below fails the case.
    engine::Audio::Started.Listen(
        ear, [](const engine::Sound& sound, float) { EXPECT_EQ(sound.Name(), "block/theme"); });
    Press("Button-Music");
    Press("Button-Close");
    EXPECT_TRUE(music->IsPlaying());
}

TEST_F(BlockWindows, RatingNeedsAnAddressAndANetwork) {
    OpenMenu();
    Press("Button-Rate");
    EXPECT_TRUE(host.Calls("open-url").empty());

    const std::string address = "https://store.example/review";
    // The menu is opened again so that the module starts with the new option.
    host.options.moduleOptions.push_back({GameInfo::kReviewUrlOption, address});
    OpenMenu();
    host.Run("network off");
    Press("Button-Rate");
    host.Run("network on");
    Press("Button-Rate");
    // A single call over both presses: the one made without a network is dropped, not sent later.
    EXPECT_THAT(host.Calls("open-url"), ElementsAre(address));
}

TEST_F(BlockWindows, QuittingNeedsAConfirmation) {
    OpenMenu();
    Press("Button-Leave");
    Press("Button-Quit");
    // The exit follows after a delay, and the second check makes sure that it comes just once.
    EXPECT_TRUE(host.Calls("exit").empty());
    host.Wait(0.6);
    EXPECT_EQ(host.Calls("exit").size(), 1);
}

TEST_F(BlockWindows, CoinsAreStoredAndCountedUp) {
    OpenMenu();
    CurrencyManager::Instance()->AddCoinBalance(1200);
    // One more than the balance of 1300, which is the 1200 added to 100 already there. A refused
    // deduction takes nothing, so 66 less gives 1,234.
    EXPECT_FALSE(CurrencyManager::Instance()->deductBalance(1301));
    EXPECT_TRUE(CurrencyManager::Instance()->deductBalance(66));
    OpenMenu();
    host.Wait(0.3);
    // The number is still climbing after 0.3 seconds and has arrived after 1.
    EXPECT_NE(host.TextOf("Coins"), "1,234");
    host.Wait(0.7);
    EXPECT_EQ(host.TextOf("Coins"), "1,234");
}

}  // namespace
}  // namespace BlockBuilder
