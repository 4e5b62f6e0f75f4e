/*
 * Checks what lies beneath the screens: how replies of the backend become fee tables, voice room
 * state and callbacks, and how the shell's conversions format their values. Most tests can a reply
 * or delay a path, make a call, and let the host run until a callback has noted its outcome in a
 * local variable. The fee tables are requested as the menu opens, so their replies have to be set
 * before OpenMenu().
 */
#include "engine/core/scene.h"
#include "ludo/rest/rest_api_connector.h"
#include "ludo/rest/rest_api_methods.h"
#include "ludo/screens/main_menu_screen.h"
#include "ludo/session/avatar_controller.h"
#include "ludo/shell/my_extensions.h"
#include "ludo/shell/scene_handler.h"
#include "tests/ludo/menus/menus_test.h"

namespace qo::ludo {
namespace {

using game::GameMatchData;
using restapi::RequestType;
using SessionTest = MenusTest;

const std::string kFees = "/api/ludo-fees";

TEST_F(SessionTest, APlayerIdThatIsNoNumberGoesBackToTheHost) {
    // Started directly, since OpenMenu() would wait for a menu that never comes. The id begins
    // with digits, so reading just the leading 12 would wrongly accept it.
    host.Start("ludo", {"Profile.id=12ab"});
    Settle();
    EXPECT_EQ(host.QuitCount(), 1);
    EXPECT_FALSE(host.Shows("MainMenuScreen"));
}

TEST_F(SessionTest, AFeeTableWithoutRowsKeepsItsDefaults) {
    // Rows with an empty, missing or "false" type are dropped. Any other type that is not for two
    // players counts as four-player here, so "OTHER" lands there with zeros for its missing
    // amounts. No row is left for two players, so that table keeps its defaults.
    Backend().SetCannedReply(kFees, 200, R"({"status":true,"data":[
        {"id":7,"type":"FOUR_PLAYER","entry_fee":50,"winning_amount":90}, {"id":8,"type":""}, {"id":9},
        {"id":6,"type":"false"}, {"id":5,"type":"OTHER"}]})");
    OpenMenu();
    EXPECT_THAT(Session().gameTypeData.fourPlayersMatchData,
                ElementsAre(GameMatchData{7, 50, 90}, GameMatchData{5, 0, 0}));
    EXPECT_EQ(Session().gameTypeData.twoPlayersMatchData.front(), (GameMatchData{1, 100, 200}));
    // The thresholds follow 1000 times the level to the power of 1.5: level 2 needs 2828 and level
    // 4 needs 8000.
    EXPECT_THAT(std::span(Session().xpData).first(4), ElementsAre(1000, 2828, 5196, 8000));
}

TEST_F(SessionTest, LateFeeTablesReplaceThePriceOnTheScreen) {
    Backend().SetCannedReply(
        kFees, 200, R"({"status":true,"data":[{"id":4,"type":"TWO","entry_fee":10,"winning_amount":18}]})");
    // The menu does not wait for the tables, so the screen first shows the built-in price and has
    // to change it while open.
    Delay(kFees, 2);
    OpenMenu();
    Press({"Button-PlayOnline"});
    EXPECT_EQ(host.TextOf("Fee"), "Win 200 tokens. Pay 100");
    AwaitDelayedFees();
    host.Until("Win 18 tokens. Pay 10", 1);
    // The index is the id of the row, not its position: the only row of the new table has id 4.
    EXPECT_EQ(Session().betIndex, 4);
}

TEST_F(SessionTest, VoiceCallsAlwaysFinishAndALeftRoomIsForgotten) {
    OpenMenu();
    int finished = 0;
    const auto finish = [&finished] { ++finished; };
    // There is no room yet, and the callbacks still run, before the host gets any time to work.
    Session().MuteAndUnMuteVoiceRoom(false, finish);
    Session().UserSpeakerVoiceRoom(true, finish);
    EXPECT_EQ(finished, 2);

    Session().CreateVoiceRoom("12345");
    Settle();
    Session().JoinVoiceRoom(finish);
    Settle();
    // The request fails but its callback runs all the same: two from before, one for joining and
    // two here make 5.
    host.Services().AddFault({Service::Backend, "/Room/Mute_UnMute"});
    Session().MuteAndUnMuteVoiceRoom(false, finish);
    Session().UserSpeakerVoiceRoom(true, finish);
    Settle();
    EXPECT_EQ(finished, 5);
    EXPECT_TRUE(Session().isVoiceMuted);
    EXPECT_TRUE(Session().isSpeakerMuted);

    Session().LeaveVoiceRoom({});
    // The id is cleared at once, without waiting for the reply.
    EXPECT_EQ(Session().voiceRoomID, "");
    Session().CreateVoiceRoom("54321");
    // Leaves before the reply to the creation has arrived. That late reply must not bring the room
    // back, and no second leave request goes out.
    Session().LeaveVoiceRoom({});
    Settle();
    EXPECT_EQ(Session().voiceRoomID, "");
    EXPECT_EQ(Count("/Room/LeaveRoom"), 1);
}

TEST_F(SessionTest, TheBackendsEnvelopeDecidesWhichCallbackRuns) {
    OpenMenu();
    std::string outcome;
    // Asks for user 2 and returns what either callback noted: the name of the error, or the user
    // name and kill count.
    const auto ask = [&] {
        outcome.clear();
        restapi::RestApiMethods::Instance().UserInfo(
            2, [&](RequestType code) { outcome = NameOf(code); },
            [&](const restapi::UserInfoResponse& info) {
                outcome = fmt::format("{} {}", info.username, info.match_data.kill_count);
            });
        // This limit is shorter than the 12 second delay used below, so that case passes only if
        // the client gives up by itself.
        host.Until([&] { return !outcome.empty(); }, 11);
        return outcome;
    };
    // HTTP 200 alone is no success: the code inside the body decides, so 202 there means a bad
    // token. A null match_data reads as zeros, a field of the wrong type makes the whole reply
    // unreadable, and an empty body counts as a network error.
    const struct {
        int status;
        const char* body;
        const char* outcome;
    } cases[] = {
        {200, R"({"responseCode":200,"responseData":{"username":"Bo","match_data":{"kill_count":4}}})",
         "Bo 4"},
        {200, R"({"responseCode":200,"responseData":{"username":"Bo","match_data":null}})", "Bo 0"},
        {200, R"({"responseCode":202,"responseData":null})", "InvalidAccessToken"},
        {200, R"({"responseCode":200,"responseData":{"xp":"much"}})", "Unreadable"},
        {200, "<html>", "Unreadable"},
        {200, "", "NetworkError"},
        {500, "{}", "HttpError"},
    };
    for (const auto& [status, body, expected] : cases) {
        Backend().SetCannedReply("/user/info", status, body);
        EXPECT_EQ(ask(), expected) << body;
    }
    Delay("/user/info", 12);
    EXPECT_EQ(ask(), "NetworkError");
    // Unescaped, the value "1&b=2" would smuggle in a second parameter b.
    EXPECT_EQ(restapi::RestApiMethods::ConstructParams({{"a", "1&b=2"}, {"c", "x y"}}),
              "a=1%26b%3D2&c=x%20y");
}

TEST_F(SessionTest, SigningInAndSigningUpEachHaveTheirOwnCodeForSuccess) {
    OpenMenu();
    const engine::HttpRequest request{.url = Backend().Url() + "/user/login"};
    std::vector<std::string> outcomes;
    const auto refused = [&](int code, const std::string& message) {
        outcomes.push_back(fmt::format("{} {}", code, message));
    };
    // Each body goes through both calls. Code 200 signs in but is a refusal for signing up, code
    // 221 is the reverse, and an empty body fails both with code 3.
    for (const char* body :
         {R"({"responseCode":200,"responseMessage":"in","responseData":{"access_token":"s3cret"}})",
          R"({"responseCode":221,"responseMessage":"mailed"})", ""}) {
        Backend().SetCannedReply("/user/login", 200, body);
        // Cleared each time, so that the check below sees just what this sign-in wrote: the token
        // may reach the callback but not the log.
        host.log.Clear();
        restapi::RestApiConnector::instance->Login(request, refused, [&](const auto& reply) {
            outcomes.push_back(reply.responseData.access_token);
        });
        Settle();
        EXPECT_FALSE(host.log.Contains("s3cret"));
        restapi::RestApiConnector::instance->SignUp(request, refused,
                                                    [&](const auto&) { outcomes.emplace_back("signed up"); });
        Settle();
    }
    EXPECT_THAT(outcomes, ElementsAre("s3cret", "200 in", "221 mailed", "signed up", "3 Null response",
                                      "3 Null response"));
}

TEST_F(SessionTest, ThereIsOneMenuHoweverOftenItIsOpened) {
    OpenMenu({"SceneName=LudoSplash"});
    EXPECT_EQ(host.TextOf("PlayerId"), "Player Id : 1");
    // The menu is asked for while it is already open, then again after a game scene and a new
    // configuration. None of these may add a second one, and the one that stays has to show the
    // new name.
    SceneHandler::Instance()->ActivateMainScene();
    SceneHandler::Instance()->ActivateGameScene();
    host.Configure("ludo", {"Profile.name=Again"});
    Settle();
    SceneHandler::Instance()->ActivateMainScene();
    Settle();
    EXPECT_EQ(engine::Scene::FindAll<ui::MainMenuScreen>(engine::Among::All).size(), 1u);
    EXPECT_EQ(host.TextOf("PlayerName"), "Again");
}

TEST_F(SessionTest, ConversionsKeepTheirFormats) {
    using namespace MyExtensions;
    OpenMenu();
    EXPECT_EQ(ToPoundCurrency("1234567"), "£ 1,234,567");
    EXPECT_EQ(ToPoundCurrency(-123), "£ -123");
    EXPECT_EQ(ColorToHex(HexToColor("FF8000")), "FF8000");
    EXPECT_THROW(HexToColor("FF80"), std::invalid_argument);
    // Digits are cut off, not rounded: rounding would give 1.24.
    EXPECT_FLOAT_EQ(RoundOff(1.239f, 2), 1.23f);
    EXPECT_EQ(RemoveEquals(" QQ== "), "QQ");
    // Three results in one string: 999 stays as it is, 1500 is cut to 1K, and a million becomes
    // 1M.
    EXPECT_EQ(Abbreviated(999) + Abbreviated(1500) + Abbreviated(1000000), "9991K1M");
    // The case of the letters does not matter. None is the fallback for a name that is not in the
    // list.
    EXPECT_EQ(ToEnum("httperror", RequestType::None, {RequestType::HttpError}), RequestType::HttpError);

    const auto avatars = controller::AvatarController::instance;
    // Avatar 11 is the last one, and its picture survives the way to text and back at 256 by 256.
    // Indices beyond either end give an empty sprite.
    EXPECT_EQ(ToTexture(ToBase64String(avatars->SpriteOf(11))).Size(), engine::Vec2(256));
    EXPECT_FALSE(avatars->SpriteOf(12) || avatars->SpriteOf(-1));
}

}  // namespace
}  // namespace qo::ludo
