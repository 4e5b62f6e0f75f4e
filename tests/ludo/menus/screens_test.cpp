/*
 * Taps through the ludo screens by widget name and checks the outcome in three places: the text on
 * screen, the fields of the session singleton, and the requests and settings left behind. Seats()
 * turns the seated players into strings that a test can compare in one go, and LeaveTable() brings
 * a test from a game back to the menus. StoreUserData() plants the record that the profile screen
 * reads. Faults, canned replies and a stopped backend have to be in place before the taps that
 * cause the request.
 */
#include "engine/audio/speaker.h"
#include "engine/device/settings.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "framework/io/base64.h"
#include "framework/io/v_file_handler.h"
#include "ludo/screens/menu_popups.h"
#include "ludo/screens/message_popups.h"
#include "ludo/screens/offline_setup_screens.h"
#include "ludo/screens/sign_in_forms.h"
#include "ludo/session/avatar_controller.h"
#include "ludo/session/user_files.h"
#include "ludo/shell/audio_manager.h"
#include "ludo/shell/scene_handler.h"
#include "tests/ludo/menus/menus_test.h"

namespace qo::ludo {
namespace {

namespace Settings = engine::Settings;
namespace UserFiles = game::UserFiles;

class ScreensTest : public MenusTest {
protected:
    /// "id name colour" for every seat, the local one first.
    static std::vector<std::string> Seats() {
        // A copy, so that putting the local player in front does not change the session's own list
        // of opponents.
        std::vector<networking::UserPtr> users = Session().opponentPlayerInfo;
        users.insert(users.begin(), Session().myPlayerInfo);
        std::vector<std::string> seats;
        for (const auto& user : users)
            seats.push_back(
                fmt::format("{} {} {}", user->PlayerId(), user->UserName(), NameOf(user->PlayerColor)));
        return seats;
    }
    // Takes the long way out, through the confirmation. The wait for the scene handler comes
    // before settling, because the next taps need widgets that are not there while the table is
    // still showing.
    void LeaveTable() {
        Press({"Button-Menu", "Button-Exit", "Button-Yes"});
        host.Until([] { return !SceneHandler::Instance()->IsShowingGame(); }, 2);
        Settle();
    }
    static void StoreUserData(const std::string& json) {
        using FileHandler::VFileHandler;
        // The record is stored as Base64 text, so plain JSON written here would not be read back
        // as a record.
        VFileHandler::WriteByteDataToStorage(VFileHandler::GetPersistentPath() + "UserData",
                                             framework::ToBase64(json));
    }
    static bool IsMusicPlaying() { return AudioManager::instance->bgMusic->IsPlaying(); }
};

TEST_F(ScreensTest, OfflineGamesSeatTheirPlayersEvenWithTheBackendDown) {
    // Stopped before the menu opens, so neither the start nor the games below get any reply from
    // it.
    host.Services().Stop(Service::Backend);
    OpenMenu({"Profile.name=Sam"});
    Press({"Button-Pass&Play", "Toggle-4Players", "Toggle-Sling"});
    // An emptied name falls back to the seat's default, which is why seat 2 is still expected as
    // "Player 2".
    host.Find<ui::PassAndPlayScreen>()->players[1]->SetText("");
    Press({"Button-Start"});
    EXPECT_THAT(Seats(),
                ElementsAre("1 Player 1 Red", "2 Player 2 Green", "3 Player 3 Yellow", "4 Player 4 Blue"));
    EXPECT_EQ(Session().gameTypeData.gameMode, utilityScripts::MyGameMode::Sling);
    LeaveTable();

    Press({"Button-VsComputer", "Toggle-Blue", "Toggle-Hard", "Button-Start"});
    // Colours go round as Red, Green, Yellow, Blue. With two players the opponent sits across, so
    // Blue faces Green. With four, the computers follow on from Blue: Red, Green, Yellow.
    // Computers have negative ids, starting at -2.
    EXPECT_THAT(Seats(), ElementsAre("1 Sam Blue", "-2 Computer 1 Green"));
    EXPECT_EQ(Session().providedBotType, restapi::BotType::Hard);
    // The Sling mode of the previous game must not leak into this one.
    EXPECT_EQ(Session().gameTypeData.gameMode, utilityScripts::MyGameMode::Normal);
    // With this set, leaving the table lands on the setup screen of the same game instead of the
    // menu, hence the extra Back() below.
    Session().replayGame = true;
    LeaveTable();

    EXPECT_TRUE(host.Shows("VsComputerScreen"));
    Back();
    Press({"Button-VsComputer", "Toggle-4Players", "Toggle-Blue", "Button-Start"});
    EXPECT_THAT(Seats(), ElementsAre("1 Sam Blue", "-2 Computer 1 Red", "-3 Computer 2 Green",
                                     "-4 Computer 3 Yellow"));
}

TEST_F(ScreensTest, TheFeeStaysWithinItsTableAndStartsOverWithThePlayerCount) {
    // A refused fee request leaves the built-in tables in use, and the numbers below come from
    // those.
    Backend().SetCannedReply("/api/ludo-fees", 200, R"({"status":false})");
    OpenMenu();
    // The fee starts on row 1, so Minus has nowhere to go, and the last of the three Pluses finds
    // the end of the table: 1, 1, 2, 3, 3.
    Press({"Button-PlayOnline", "Button-Minus", "Button-Plus", "Button-Plus", "Button-Plus"});
    EXPECT_EQ(host.TextOf("Fee"), "Win 600 tokens. Pay 300");
    EXPECT_EQ(Session().betIndex, 3);
    // The four-player table has row ids of its own. Switching starts at its first row, and one
    // Plus from there gives 11.
    Press({"Toggle-4Players", "Button-Plus"});
    EXPECT_EQ(Session().betIndex, 11);

    // Raised directly, as 5000 coins are enough for the fees used here. Its Buy button leads away
    // from the setup screen, so the next visit has to start over with row 1 and two players.
    ScreenFactory::Instance()->Activate<ui::InsufficientCoinsPopup>();
    Press({"Button-Buy", "Button-PlayOnline"});
    EXPECT_EQ(Session().betIndex, 1);
    EXPECT_EQ(Session().requiredPlayers, 2);
}

TEST_F(ScreensTest, EverySetupScreenTellsWhatTheChosenModePlaysLike) {
    OpenMenu();
    for (const char* setup :
         {"Button-PlayOnline", "Button-PlayWithFriends", "Button-VsComputer", "Button-Pass&Play"}) {
        Press({setup});
        // In normal mode the text advertises the other mode, so "Sling adds" is the sign of the
        // normal mode and not of Sling.
        EXPECT_THAT(host.TextOf("GameModeText"), HasSubstr("Sling adds")) << setup;
        Press({"Toggle-Sling"});
        EXPECT_THAT(host.TextOf("GameModeText"), HasSubstr("leap 2 tiles on and roll again")) << setup;
        Back();
        // Each visit starts over with the normal mode, and says so.
        Press({setup});
        EXPECT_THAT(host.TextOf("GameModeText"), HasSubstr("Sling adds")) << setup;
        Back();
    }
}

TEST_F(ScreensTest, WithoutANetworkOnlineScreensSaySoAndLeadToTheMenu) {
    OpenMenu();
    Press({"Button-PlayWithFriends"});
    // The network goes while an online screen is already open, and the error has to come up
    // without a tap. Further down the screen is opened with the network already gone.
    host.Run("network off");
    host.Until("Network Error", 1);
    Back();
    EXPECT_FALSE(host.Shows("Network Error"));
    Press({"Button-PlayOnline"});
    EXPECT_TRUE(host.Shows("Network Error"));
    // The second tap needs the menu to be back, and shows that a game against the computer can
    // still be reached.
    Press({"Button-Back", "Button-VsComputer"});
}

TEST_F(ScreensTest, TheChosenAvatarAndTheStatisticsOutlastTheMenuAndARestart) {
    OpenMenu();
    Press({"Button-Profile"});
    for (const char* text : {"0/1000", "0.00 %", "5000"}) EXPECT_TRUE(host.Shows(text)) << text;
    // The name can be edited by a guest who signed in here, not by the player that the host passes
    // in.
    EXPECT_FALSE(host.Shows("Button-EditName"));

    // An avatar without a picture is left out of the choice. The restart below builds the list
    // anew, so avatar 0 is on offer again there.
    controller::AvatarController::instance->avatarList[0].avatarSprite = {};
    Press({"Button-EditAvatar", "Button-Avatar3"});
    EXPECT_FALSE(host.Shows("Button-Avatar0"));
    EXPECT_THAT(Last("/user/update"),
                testing::AllOf(HasSubstr(R"("update_type":"1")"), HasSubstr(R"("avatar_id":"3")")));
    // Two wins in three matches make 66.67 %. An xp of exactly 2828 sits on the second threshold
    // and still shows against it, as 2828/2828, not against the next one.
    StoreUserData(
        R"({"user_id":1,"xp":2828,"upi_data":null,"match_data":{"total_match_played":3,"match_win_count":2}})");
    Back();

    // Opening again starts the host anew, so avatar 3 can only come from what the first run left
    // behind.
    OpenMenu();
    EXPECT_EQ(Session().currentAvatarId, 3);
    Press({"Button-Profile"});
    EXPECT_TRUE(host.Shows("2828/2828"));
    EXPECT_TRUE(host.Shows("66.67 %"));
    Press({"Button-EditAvatar"});
    EXPECT_EQ(host.TextOf("Button-Avatar3"), "Selected");
    EXPECT_EQ(host.TextOf("Button-Avatar0"), "Select");
}

TEST_F(ScreensTest, AnotherPlayersRecordOrNoneFallsBackToTheSession) {
    OpenMenu({"Profile.name=Sam & Co"});
    // Without a network the profile has just the stored record and the session to draw on.
    host.Run("network off");
    // The first record is well formed but belongs to user 9, so neither its name nor its 500 xp
    // may show. The second decodes to something that is no JSON at all.
    for (const char* stored : {R"({"user_id":9,"username":"Other","xp":500})", "not json"}) {
        StoreUserData(stored);
        Press({"Button-Profile"});
        EXPECT_EQ(host.TextOf("ProfileName"), "Sam & Co");
        EXPECT_EQ(host.TextOf("Xp"), "0/1000");
        Back();
    }
    Press({"Button-Settings", "Button-MyIdea"});
    // The ampersand in the name has to be escaped as %26, or it would end the subject and begin
    // another field of the link.
    EXPECT_THAT(host.Calls("open-url"),
                ElementsAre("mailto:ideas@movra.test?subject=MY%20IDEA%20-%20Sam%20%26%20Co%201"));
}

TEST_F(ScreensTest, AGuestSignsInAfterALogoutAndCanChangeTheName) {
    OpenMenu();
    EXPECT_TRUE(IsMusicPlaying());
    Press({"Button-Settings", "Toggle-Music", "Toggle-Sound"});
    // One check for both: it fails if either the music or the sound is still on.
    EXPECT_FALSE(IsMusicPlaying() || Session().isSoundOn);
    Press({"Button-Logout"});
    // Logging out removes both stored files and the settings too, so the music switched off above
    // does not stay off for whoever signs in next.
    EXPECT_FALSE(UserFiles::Load(UserFiles::kUserData) || UserFiles::Load(UserFiles::kOfflineMatchData));
    EXPECT_FALSE(Settings::Has("EnableMusic"));

    Press({"Button-Guest"});
    // Three blanks are long enough but hold no name. "Jé" is two characters in three bytes, so it
    // is refused only if characters are counted.
    for (const char* name : {"   ", "Jé"}) {
        host.Find<engine::InputField>()->SetText(name);
        Press({"Button-Play"});
        EXPECT_TRUE(host.Shows("Username Invalid")) << name;
    }
    // Typing adds to the "Jé" still in the field, and the third character makes the name valid.
    Type("Input-Name", "o");
    Press({"Button-Play"});
    EXPECT_EQ(Settings::GetString("UserName"), "Jéo");
    EXPECT_EQ(Settings::GetInt("LoginType"), 3);
    EXPECT_EQ(Settings::GetInt("InitialCoins"), 2000);
    // The token belongs in the credential store and must not turn up among the plain settings.
    EXPECT_FALSE(Settings::Has("AccessToken"));
    EXPECT_EQ(engine::Credentials::Get("AccessToken").size(), 32u);
    EXPECT_EQ(Session().userID, 1);

    Press({"Button-Profile", "Button-EditName", "Button-Change"});
    EXPECT_TRUE(host.Shows("UsernameInvalid"));
    Type("Input-Name", "Robin");
    // The fault is used up by the first request, so the second attempt below gets through.
    host.Services().AddFault({Service::Backend, "/user/update"});
    Press({"Button-Change"});
    EXPECT_TRUE(host.Shows("Name Change Failed"));
    EXPECT_FALSE(host.Shows("Input-Name"));
    Back();
    EXPECT_NE(host.TextOf("ProfileName"), "Robin");
    // Nothing is typed this time: the field still holds "Robin" from the attempt that failed.
    Press({"Button-EditName", "Button-Change"});
    EXPECT_TRUE(host.Shows("Name Change Success"));
    EXPECT_FALSE(host.Shows("Input-Name"));
    Back();
    EXPECT_EQ(host.TextOf("ProfileName"), "Robin");
    Press({"Button-EditName"});
    EXPECT_TRUE(host.CanTap("Input-Name"));
}

// Checks run in a fixed order: email, length of the password, then the confirmation. With
// everything empty only the email is named, and "ab" twice fails for its length although both
// match.
TEST_F(ScreensTest, TheSignUpFormNamesWhatIsWrongFirst) {
    const struct {
        const char* email;
        const char* password;
        const char* confirmation;
        const char* problem;
    } cases[] = {
        {"", "secret", "secret", "Please enter your email"},
        {"", "", "", "Please enter your email"},
        {"sam@movra.test", "ab", "ab", "Password: 3 characters or more"},
        {"sam@movra.test", "abc", "abd", "The passwords do not match"},
        {"sam@movra.test", "abc", "abc", ""},
    };
    OpenMenu();
    Press({"Button-Settings", "Button-Logout", "Button-SignUp"});
    const engine::Ref<ui::SignUpScreen> form = host.Find<ui::SignUpScreen>();
    for (const auto& [email, password, confirmation, problem] : cases) {
        form->emialInput->SetText(email);
        form->passwordInput->SetText(password);
        form->passwordConfInput->SetText(confirmation);
        Press({"Button-SignUp"});
        EXPECT_EQ(form->errorMessageText->Text(), problem) << email << " " << password << " " << confirmation;
        // All at one size: none is long enough to be shrunk into its line.
        const engine::Vec2 line = form->errorMessageText->GetBox().Size();
        EXPECT_LE(form->errorMessageText->PreferredSize(line.x).y, line.y) << problem;
        // The message goes away by itself within this time, so each case starts with an empty
        // line.
        host.Wait(2);
        EXPECT_EQ(form->errorMessageText->Text(), "");
    }
}

TEST_F(ScreensTest, TheBackKeyAsksBeforeQuittingAndTheExitButtonReturnsToTheHost) {
    OpenMenu();
    Back();
    Back();
    // The first press raised the question and the second dismissed it, so the third has to raise
    // it again.
    EXPECT_FALSE(host.Shows("ExitGamePopup"));
    Back();
    Press({"Button-Back", "Button-Login"});
    EXPECT_EQ(host.QuitCount(), 1);
    // Leaving hands control back to the host once, without asking the platform to end the process.
    EXPECT_THAT(host.Calls("exit"), IsEmpty());
}

TEST_F(ScreensTest, PassAndPlayShowsTheColoursThatTheSeatsGet) {
    OpenMenu();
    for (const char* count : {"Toggle-2Players", "Toggle-3Players", "Toggle-4Players"}) {
        Press({"Button-Pass&Play", count});
        // The names are copied now because the setup screen is gone once the game starts.
        std::vector<std::string> promised;
        for (const auto& picture : host.Find<ui::PassAndPlayScreen>()->pawnPictures)
            promised.emplace_back(picture->sprite.Name());
        Press({"Button-Start"});
        // Picture 0 is the local player's, who is not among the opponents, so the comparison
        // starts at 1.
        size_t seat = 1;
        for (const auto& user : Session().opponentPlayerInfo)
            EXPECT_EQ(promised[seat++], ui::PawnPictureName(user->PlayerColor)) << count;
        LeaveTable();
    }
}

TEST_F(ScreensTest, MenusOverTheTableLeadBackToIt) {
    OpenMenu();
    Press({"Button-Pass&Play", "Button-Start", "Button-Settings"});
    EXPECT_FALSE(host.Shows("Button-Logout"));
    // An open voice room shows when the table is really left: not while menus open and close over
    // it, and exactly once at the end.
    Session().CreateVoiceRoom("1");
    Press({"Button-Back", "Button-Menu", "Button-Sound", "Button-Exit"});
    EXPECT_FALSE(host.Shows("Button-Resume"));
    Press({"Button-No", "Button-Resume"});
    // A missing setting would count as 1, so a sum of 0 means that the one button stored both as
    // off.
    EXPECT_EQ(Settings::GetInt("EnableSounds", 1) + Settings::GetInt("EnableMusic", 1), 0);
    EXPECT_EQ(Count("/Room/LeaveRoom"), 0);

    Back();
    Press({"Button-Yes"});
    // The dots are animated, so these two checks depend on the time spent in Press() and in the
    // wait between them.
    EXPECT_EQ(host.TextOf("LoadingScreen"), "Loading.");
    host.Wait(0.4);
    EXPECT_EQ(host.TextOf("LoadingScreen"), "Loading..");
    host.Until("MainMenuScreen", 1);
    Settle();
    EXPECT_EQ(Count("/Room/LeaveRoom"), 1);
}

TEST_F(ScreensTest, OnlyTheCommonPopupForgetsItsCallback) {
    OpenMenu();
    std::string heard;
    const auto note = [&heard](char mark) { return PanelBase::Callback([&heard, mark] { heard += mark; }); };
    const PanelBase::Callback none;
    ScreenFactory& factory = *ScreenFactory::Instance();
    // The first round passes callbacks and the second passes none, so a mark heard in the second
    // was remembered from the first. Round one gives "cty". In round two the common popup is
    // silent, the titled one repeats t, and Back on the confirmation gives n.
    for (const bool isFirst : {true, false}) {
        factory.Activate<CommonPopup>("Hello", isFirst ? note('c') : none);
        Back();
        factory.Activate<TitleCommonPopup>("Title", "Hello", isFirst ? note('t') : none);
        Back();
        factory.Activate<ConfirmPopup>("Sure?", isFirst ? note('y') : none, isFirst ? note('n') : none);
        Press({isFirst ? "Button-Ok" : "Button-Back"});
    }
    // Only the second option is set, so the first stays hidden. Its tap adds the 2, and the "!"
    // passed on activation must not be heard.
    factory.Activate<CommonPopupTwoButtons>("Which?", note('!'))->SetSecondOption("This", note('2'));
    EXPECT_FALSE(host.Shows("Button-FirstOption"));
    Press({"This", "Button-Back"});
    EXPECT_EQ(heard, "ctytn2");
}

}  // namespace
}  // namespace qo::ludo
