/*
 * Checks how a command line becomes the JSON configuration that a game reads and the options that
 * the module reads. Arguments go through ParseOptions, then ConfigurationText, and the text is
 * parsed back so that a test can look at single fields and their types. The last test takes the
 * text as it stands and also asks ModuleOptions, which works from the same parsed options.
 */
#include "host/configuration.h"

#include <set>
#include <sstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "host/games.h"
#include "services/backend/local_account.h"
#include "tests/support/temp_folder.h"

namespace host {
namespace {

// The data folder is added here, so a test names just the arguments it is about. The help text
// goes to a stream that is dropped.
Options Parsed(std::vector<std::string> arguments) {
    arguments.insert(arguments.end(), {"--data", "unused"});
    std::ostringstream help;
    return ParseOptions(std::move(arguments), help).value();
}

nlohmann::json ConfigurationFor(std::vector<std::string> arguments) {
    return nlohmann::json::parse(ConfigurationText(Parsed(std::move(arguments)), {}));
}

TEST(Configuration, PlayersOfOneGameShareAContestAndNoTwoGamesDo) {
    std::set<std::string> contests;
    for (const Game& game : AllGames()) {
        const auto first = ConfigurationFor({std::string(game.name)});
        const auto second = ConfigurationFor({std::string(game.name), "--player", "2"});
        EXPECT_EQ(first["ContestId"], second["ContestId"]);
        EXPECT_EQ(first["Landscape"], game.name == "fruit");
        // The token of player 2 has to lead to the account whose id stands in the profile, or the
        // services and the game would disagree about who plays.
        EXPECT_EQ(services::LocalAccountByToken(second["AuthToken"].get<std::string>()).value().id,
                  second["Profile"]["id"]);
        EXPECT_NE(first["Profile"]["id"], second["Profile"]["id"]);
        contests.insert(first["ContestId"]);
    }
    // The set drops duplicates, so twelve entries mean twelve different contests. A game added to
    // AllGames() changes this number too.
    EXPECT_EQ(contests.size(), 12u);
}

TEST(Configuration, ASetFieldKeepsItsType) {
    // The key ends at the first equals sign, so the name becomes "a=b, c". The field decides the
    // type, not the look of the value: ContestId=7 stays the string "7", while EntryFee=50 becomes
    // a number.
    const auto configuration =
        ConfigurationFor({"--set", "Profile.name=a=b, c", "knife", "--set", "ContestId=7", "--set",
                          "EntryFee=50", "--set", "MaxPauseDuration=3", "--set", "GameSoundOn=false", "--set",
                          "PrizeTable=[]", "--set", "player_number="});
    EXPECT_EQ(configuration["Profile"]["name"], "a=b, c");
    EXPECT_EQ(configuration["ContestId"], "7");
    EXPECT_EQ(configuration["EntryFee"], 50);
    EXPECT_EQ(configuration["MaxPauseDuration"], 3);
    EXPECT_EQ(configuration["GameSoundOn"], false);
    EXPECT_EQ(configuration["PrizeTable"], nlohmann::json::array());
    EXPECT_EQ(configuration["player_number"], "");
}

TEST(Configuration, TheKindOfContestBringsItsFieldsUnlessTheyAreSet) {
    EXPECT_EQ(ConfigurationFor({"knife", "--set", "ContestType=ONE_VS_ANY"})["MaximumPlayer"], 5);
    // The maximum is set before the contest type here. If the type's own fields were applied in
    // the order of the arguments, its 5 would replace the 3.
    EXPECT_EQ(ConfigurationFor(
                  {"knife", "--set", "MaximumPlayer=3", "--set", "ContestType=ONE_VS_ANY"})["MaximumPlayer"],
              3);
    const auto knockout = ConfigurationFor({"knife", "--set", "ContestType=KNOCK_OUT_TOURNAMENT"});
    EXPECT_TRUE(knockout["IsTournament"] && knockout["IsKnockout"]);
    EXPECT_FALSE(ConfigurationFor({"knife"})["IsTournament"]);
}

TEST(Configuration, AFileIsSentUntouchedAndModuleOptionsOverrideTheDefaults) {
    const support::TempFolder folder;
    const Options options = Parsed({"ludo", "--config", folder.Write("config", " not JSON\n"), "--services",
                                    "10.1.2.3", "--option", "BotServiceToken=x"});
    // The space in front and the line break at the end must survive, which shows that the text is
    // neither parsed nor formatted anew.
    EXPECT_EQ(ConfigurationText(options, {}), " not JSON\n");
    EXPECT_EQ(ModuleOptions(options).at("BotServiceToken"), "x");
    EXPECT_EQ(ModuleOptions(options).at("RoomServiceHost"), "10.1.2.3");
}

}  // namespace
}  // namespace host
