/*
 * Feeds the SDK from the host's side with game configurations as JSON text, then judges the
 * outcome by the log, the scene serial and the commands that reached the server. Those tests run a
 * simulated host step by step; the plain ones after them call parsers and formatters directly with
 * tables of texts. A refused configuration shows as a scene serial that has not moved, so the
 * serial is read before anything is sent. Malformed input has to end in an empty result or a log
 * line, with the auth token kept out of the log.
 */
#include <fstream>

#include "sdk/data/text.h"
#include "sdk/host/kuv_native_interface.h"
#include "sdk/server/arn_game_result.h"
#include "sdk/session/wallet_replies.h"
#include "sdk/ui/player_picture.h"
#include "tests/sdk/session_fixture.h"

namespace KUVSDK {
namespace {

using testing::ElementsAre;
using testing::FloatEq;
using testing::IsEmpty;
using testing::SizeIs;

TEST_F(SessionTest, WhatIsNoConfigurationOrNamesNoSceneStartsNothingAndLeaksNoToken) {
    Launch();
    host.log.Allow("There is no scene named");
    const int scene = engine::Scene::Serial();
    // The empty text, the array and the truncated object account for the three log lines counted
    // below; the fourth text parses but names an unregistered scene. Both tokens begin with
    // "secret-", so one search of the log covers the broken text as well as the valid one.
    for (const char* text : {"", "[1]", R"({"AuthToken": "secret-one", "SceneName": )",
                             R"({"AuthToken":"secret-two","SceneName":"Nowhere"})"}) {
        host.Send("SetGameConfig", text);
        host.Step(2);
    }
    EXPECT_EQ(engine::Scene::Serial(), scene);
    EXPECT_FALSE(host.log.Contains("secret-"));
    EXPECT_EQ(host.log.Count("is not a JSON object"), 3);

    // Text in another encoding is told apart from broken JSON, and the first bad byte is named.
    host.Send("SetGameConfig", "{\n\"SceneName\": \"Caf\xE9\"}");
    host.Step(2);
    // Bytes count from 1 and include the newline: the opening quotation mark of the value is byte
    // 16, "Caf" fills 17 to 19 and 0xE9 is byte 20. It opens a three-byte UTF-8 sequence, but a
    // quotation mark follows instead of a continuation byte.
    EXPECT_TRUE(
        host.log.Contains("is not valid UTF-8: byte 20 (line 2) begins a character that is cut short"));
    EXPECT_EQ(engine::Scene::Serial(), scene);

    // The failed load must not have left a handler behind, which would start a second session.
    host.log.Clear();
    host.Configure("knife", {"SceneName=Probe"});
    host.Configure("knife", {"SceneName=Probe"});
    host.Step(2);
    EXPECT_EQ(host.log.Count("KUVGameConfig=> "), 1);
}

TEST_F(SessionTest, BundlesReportProgressInEqualSharesAndAMissingFolderEndsTheApplication) {
    Launch();
    const std::filesystem::path folder = host.DataFolder() / "bundles";
    std::filesystem::create_directories(folder);
    for (const char* name : {"a", "b", "c"}) std::ofstream(folder / name) << "no bundle";
    std::vector<float> reported;
    KUVNativeInterface::Instance->loadingPregresss.Listen([&](float progress) {
        // Keeps a value when it differs from the last one, so progress repeated over several
        // frames does not disturb the exact list expected below.
        if (reported.empty() || reported.back() != progress) reported.push_back(progress);
    });

    const int scene = engine::Scene::Serial();
    host.Configure("knife", {"SceneName=Probe", "AssetBundleURL=" + folder.string()});
    host.Until([scene] { return engine::Scene::Serial() != scene; }, 1);
    // Three files give steps of a third. Their contents are no bundles, yet each still counts for
    // its share and the scene is loaded.
    EXPECT_THAT(reported, ElementsAre(0, FloatEq(1 / 3.0f), FloatEq(2 / 3.0f), 1));

    host.Configure("knife", {"SceneName=Probe", "AssetBundleURL=" + (folder / "missing").string()});
    EXPECT_TRUE(host.log.Contains("Assetbundle Doesnot exit. Path ::"));
    // The end is asked for through the host's "exit" call, while the quit count stays at 0.
    EXPECT_THAT(host.Calls("exit"), SizeIs(1));
    EXPECT_EQ(host.QuitCount(), 0);
}

TEST_F(SessionTest, ANameTooLongForTheWireIsShortenedAndAnyOtherSuchTextRefused) {
    // Longer than a frame, and to be cut inside a character.
    std::string name = "a";
    while (name.size() < 300'000) name += "é";
    Launch({"Profile.name=" + name});
    host.TapWhenReady("Button-Skip");
    host.Until([&] { return !host.Sent("FIND_BATTLE").empty(); }, 10);
    // One byte for the "a" and two for each "é" make every whole length odd. A cut at the limit of
    // 256 would split a character, so 255 = 1 + 127 * 2 bytes remain.
    const std::string shortened = name.substr(0, KUVGameConfig::kLongestNameBytes - 1);
    EXPECT_THAT(SentValues("login", "NAME"), ElementsAre(shortened));
    EXPECT_TRUE(host.log.Contains("The profile's name has 300001 bytes; it is shortened to 255"));

    const int scene = engine::Scene::Serial();
    // Each text is one byte over its limit. Unlike the name, a token or id that was cut would
    // stand for something else, so the whole configuration is refused and no scene loads.
    for (const std::string& field :
         {"AuthToken=" + std::string(KUVGameConfig::kLongestTokenBytes + 1, 't'),
          "ContestId=" + std::string(KUVGameConfig::kLongestTextBytes + 1, '7'),
          "Profile.image=" + std::string(KUVGameConfig::kLongestTextBytes + 1, 'i')}) {
        host.Configure("knife", {"SceneName=Probe", field});
        host.Step(2);
        EXPECT_EQ(engine::Scene::Serial(), scene) << field;
    }
    EXPECT_TRUE(host.log.Contains(
        "The game configuration was refused: its AuthToken has 4097 bytes, more than 4096"));
    EXPECT_TRUE(host.log.Contains("its ContestId has 1025 bytes, more than 1024"));
    EXPECT_TRUE(host.log.Contains("its Profile.image has 1025 bytes"));
}

TEST(GameConfig, SurvivesItsOwnJsonAndMasksItsToken) {
    // The fee is above the 32-bit range, the token holds an escaped quotation mark and the id is a
    // number that must come back as text; the unknown key and the null must not stop the parse.
    const auto config = KUVGameConfig::Parse(
        R"({"EntryFee": 5000000000, "AuthToken": "a\"b", "Profile": {"id": 42}, "PrizeTable": [{"rank": "1-2"}], "Other": 1, "Landscape": null})");
    ASSERT_TRUE(config);
    const KUVGameConfig copy = KUVGameConfig::Parse(config->ToString()).value();
    EXPECT_EQ(copy.EntryFee, 5'000'000'000);
    EXPECT_EQ(copy.AuthToken, "a\"b");
    EXPECT_EQ(copy.Profile.id, "42");
    EXPECT_EQ(copy.PrizeTable.at(0).rank, "1-2");
    // The log text is still configuration JSON, so parsing it back shows what the mask put in the
    // token's place.
    EXPECT_EQ(KUVGameConfig::Parse(copy.ToLogString())->AuthToken, "***");
}

TEST(GameConfig, SaysWhoPlaysAndWhetherABoardGameIsATournaments) {
    KUVGameConfig config;
    EXPECT_EQ(config.ProfileNumber(), std::nullopt);
    EXPECT_TRUE(config.IsGuest());
    EXPECT_FALSE(config.IsBoardTournament());
    EXPECT_FALSE(config.IsNormalGame());
    // The whole id has to be a number: trailing letters and a leading space are refused, and
    // 99999999999 is beyond the 32-bit range.
    for (const char* id : {"4x", " 4", "99999999999"}) {
        config.Profile.id = id;
        EXPECT_EQ(config.ProfileNumber(), std::nullopt) << id;
    }
    config.Profile = {.id = "-42", .type = "guest"};
    EXPECT_EQ(config.ProfileNumber(), -42);
    EXPECT_TRUE(config.IsGuest());
    config.Profile.type = "registered player";
    config.player_number = "TWO";
    config.game_type = "NORMAL";
    EXPECT_FALSE(config.IsGuest());
    EXPECT_TRUE(config.IsBoardTournament());
    EXPECT_TRUE(config.IsNormalGame());
}

TEST(ServerTexts, WhatIsNotValidJsonIsRefusedAndEntriesWithoutTheirRecordsAreSkipped) {
    for (const char* text : {"", "not json", "[1, 2]"}) EXPECT_FALSE(ParseLeaderboard(text)) << text;
    EXPECT_THAT(EntriesOf(ParseLeaderboard(R"({"room": [1, {"playerId": "x"}], "other": 5})").value()),
                IsEmpty());
    for (const char* text : {"", "{", R"({"playerId": "1"})"}) EXPECT_FALSE(ParsePlayerList(text)) << text;
    EXPECT_THAT(ParsePlayerList(R"([{"playerId": "1", "playerName": "Maya"}])").value(), SizeIs(1));
}

TEST(ServerTexts, APlayersPictureComesOnlyFromAnAcceptedAnswerThatHasOne) {
    EXPECT_EQ(PictureUrlOf(R"({"status":true,"data":{"image":"\"http://a/b\""}})"), "http://a/b");
    for (const char* text : {"", "<html>", R"({"status":true})", R"({"status":true,"data":{"image":""}})",
                             R"({"status":false,"data":{"image":"http://a/b"}})"}) {
        EXPECT_FALSE(PictureUrlOf(text)) << text;
    }
}

TEST(ServerTexts, AWholeNumberIsReadFromANumberOrItsTextAndFromNothingElse) {
    // Fractions are cut, not rounded: 12.9 gives 12. Text follows stricter rules than a JSON
    // number, so 1e3 is 1000 as a number and nothing as text. 18446744073709551615 and 1e19 exceed
    // the signed 64-bit range and give nothing instead of wrapping round.
    const std::pair<const char*, std::optional<std::int64_t>> cases[] = {
        {"12", 12},
        {"-7", -7},
        {"12.9", 12},
        {"1e3", 1000},
        {"\" 12 \"", 12},
        {"\"12.50\"", 12},
        {"\"-3\"", -3},
        {"\"12.\"", 12},
        {"9000000000000000000", 9'000'000'000'000'000'000},
        {"18446744073709551615", std::nullopt},
        {"1e19", std::nullopt},
        {"\"0abc\"", std::nullopt},
        {"\"12.x\"", std::nullopt},
        {"\"+5\"", std::nullopt},
        {"\"1e3\"", std::nullopt},
        {"\"\"", std::nullopt},
        {"true", std::nullopt},
        {"null", std::nullopt},
        {"{}", std::nullopt},
        {"[1]", std::nullopt}};
    for (const auto& [json, whole] : cases) {
        EXPECT_EQ(JsonView::Parse(std::string(R"({"n":)") + json + "}")["n"].Whole(), whole) << json;
    }
    EXPECT_FALSE(JsonView::Parse("{}")["n"].Whole());
}

TEST(ServerTexts, OnlyAPlainTrueStatusAcceptsAWalletCallAndOnlyThenIsItsBalanceRead) {
    // A number is accepted when it equals 1, and text when it is exactly "true"; the text "1" and
    // a "true" with a space before it are refused.
    const std::pair<const char*, bool> statuses[] = {
        {"true", true},       {"1", true},     {"1.0", true}, {"\"true\"", true}, {"false", false},
        {"0", false},         {"2", false},    {"-1", false}, {"\"1\"", false},   {"\" true\"", false},
        {"\"false\"", false}, {"null", false}, {"{}", false}};
    for (const auto& [status, accepted] : statuses) {
        const std::string reply = std::string(R"({"status":)") + status + R"(,"data":{"qo_tokens":40}})";
        EXPECT_EQ(WalletReplies::IsAccepted(reply), accepted) << status;
        EXPECT_EQ(WalletReplies::Balance(reply), accepted ? std::optional<std::int64_t>(40) : std::nullopt)
            << status;
    }
    for (const char* reply : {"", "<html>", "[true]", R"({"data":{"qo_tokens":40}})"}) {
        EXPECT_FALSE(WalletReplies::IsAccepted(reply)) << reply;
        EXPECT_FALSE(WalletReplies::AcceptedData(reply).IsObject()) << reply;
    }
    EXPECT_FALSE(WalletReplies::Balance(R"({"status":true,"data":{"qo_tokens":"plenty"}})"));
}

TEST(Texts, AClockShowsTwoDigitsOfWholeMinutesAndSeconds) {
    // Seconds are cut, so 9.99 shows 00:09, and minutes may outgrow two digits: 6000 seconds show
    // 100:00.
    const std::pair<double, const char*> cases[] = {
        {65.4, "01:05"}, {9.99, "00:09"}, {0.5, "00:00"}, {600, "10:00"}, {6000, "100:00"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(TwoDigitClock(seconds), text) << seconds;
}

TEST(Prizes, CoverTheirRangesWithoutExpandingThem) {
    // The malformed "9-5" and "4-5-6" are passed over, or rank 5 could win 7. Rank 3 lies in two
    // ranges and keeps the 50 of the earlier one. The last range ends at the largest int, so
    // storing a prize for each rank would take billions of entries; its unreadable prize counts as
    // 0. Rank 0 is in no range and gives -1.
    const PrizeMap prizes(
        {{"1", "100"}, {"2-3", "50"}, {"9-5", "7"}, {"4-5-6", "7"}, {"4", "-1"}, {"3-2147483647", "x"}});
    const std::pair<int, int> cases[] = {{0, -1}, {1, 100}, {2, 50},        {3, 50},
                                         {4, 0},  {5, 0},   {2147483647, 0}};
    for (const auto& [rank, prize] : cases) EXPECT_EQ(prizes.PrizeOf(rank), prize) << rank;
}

}  // namespace
}  // namespace KUVSDK
