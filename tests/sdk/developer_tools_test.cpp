/*
 * Walks through the developer scenes as a person would, by tapping, typing and pressing keys, and
 * checks the result in the server's journal, the log or the texts on screen. Each test opens its
 * scene by name through the host's configuration; waits between taps give a page time to open.
 */
#include "sdk/devtools/battle_element.h"
#include "services/backend/local_account.h"
#include "tests/sdk/session_fixture.h"

namespace KUVSDK {
namespace {

using testing::ElementsAre;

TEST_F(SessionTest, TheHostSimulatorLogsInAndStartsTheChosenBattle) {
    host.serviceSettings.backend.gameScenes = {"Probe"};
    Launch();
    host.Configure("knife", {"SceneName=HostSimulator"});
    for (const char* button : {"Button-Login", "Button-Wallet", "Button-Close", "Button-Login",
                               "Button-Games", "Select", "Button-Battles"}) {
        host.TapWhenReady(button);
        host.Wait(0.5);
    }
    host.TapAt(host.Find<BattleElement>()->batleButton->GetObject().Position());
    minigames::EnterMatch(host);
    EXPECT_EQ(KUVManager::Instance->gameConfig.ContestType, "ONE_VS_ONE");
    // Exactly this id shows that the battle picked in the simulator reached the server and that
    // the search was sent once.
    EXPECT_THAT(SentValues("FIND_BATTLE", "BATTLE_ID"), ElementsAre("battle-1-1"));
    EXPECT_FALSE(host.log.Contains(services::LocalAccountByNumber(1).token));
}

TEST_F(SessionTest, TheServerConsoleSendsEachRequestByHand) {
    host.Start("knife", {"SceneName=ServerConsole"});
    host.TapWhenReady("Button-User 1");
    host.Tap("Button-Send");
    host.Until("Connected");
    const auto choose = [this](const char* request) {
        host.TapWhenReady("RequestList");
        host.TapWhenReady(request);
        host.Wait(0.3);
    };
    choose("FIND_BATTLE");
    host.Tap("Button-Send");
    host.Until("ResponseSTART_GAME");
    choose("GAME_FINISHED");
    host.Run("tap \"Field-Final score\"\ntype \"12\"\ntap \"Button-Send\"\nwait 0.5");
    // The field is filled with text, but the command must carry the JSON number 12, which does not
    // equal the string "12".
    EXPECT_THAT(SentValues("GAME_FINISHED", "SCORE"), ElementsAre(12));
}

TEST_F(SessionTest, InDeveloperModeThePickerStartsTheSessionAndTheDKeyDisconnects) {
    host.options.moduleOptions = {{"KUVSDKSetting.Debug", "true"}};
    // Launch cannot be used here: it waits for the splash page, while this session does not start
    // until a player is tapped.
    engine::Scene::Register("test", "Probe", [this] { minigames::AddTournament(game, ""); });
    host.Start("knife", {"SceneName=Probe"});
    host.Wait(1);
    EXPECT_FALSE(KUVManager::Instance->HasSession());
    host.TapWhenReady("Maya");
    minigames::EnterMatch(host);
    host.Run("key D\nwait 2");
    // One login comes from the picker and the second from the reconnect after the D key.
    EXPECT_EQ(host.Sent("login").size(), 2u);
}

TEST_F(SessionTest, TheSmallChecksReportWhatTheyFind) {
    host.Start("knife", {"SceneName=JsonCheck"});
    host.Until([this] { return host.log.Contains("Maya"); }, 1);
    host.Configure("knife", {"SceneName=VoiceRoomCheck"});
    host.Until([this] { return host.log.Contains("Post request sent successfully"); }, 1);
    host.Configure("knife", {"SceneName=BotCheck"});
    host.Run("wait 1\nkey A\nwait 0.1");
    // Rules out zero first, since the equality below would also hold if nobody had been counted.
    EXPECT_NE(host.TextOf("PlayerTotal"), "0");
    EXPECT_EQ(host.TextOf("BotTotal"), host.TextOf("PlayerTotal"));
}

}  // namespace
}  // namespace KUVSDK
