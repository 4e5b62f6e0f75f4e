/*
 * Plays each built game with random input while the phone, the network and the services fail, then
 * checks the service journal and the log for leaks and double payments. A second part runs the
 * games one after another in a single host and checks that nothing is left of the one before. One
 * random source picks the mischief and seeds the host, so a run can be repeated from one number.
 */
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "host/games.h"
#include "services/backend/local_account.h"
#include "tests/minigames/common/match_flow.h"

namespace {

using services::Service;

const std::vector<std::string> kGames{MOVRA_PLAYED_GAMES};

bool IsMiniGame(const std::string& game) {
    return game != "ludo" && game != "chess";
}

/// A monkey plays while the phone, the network and the services all misbehave.
class AbuseTest : public testing::TestWithParam<std::string> {
protected:
    void Misbehave() {
        constexpr Service kServices[] = {Service::Rooms, Service::Arena, Service::Backend};
        const Service service = chance.Pick(kServices);
        // Draws above 4 let the bout pass undisturbed. Cases that take something away bring it
        // back before they return, so that the next bout starts with the network and the services
        // up.
        switch (chance.Range(0, 8)) {
            case 0: host.Away(chance.Range(0.5f, 6.0f)); break;
            case 1: host.Run("network off\nmonkey 2\nnetwork on"); break;
            case 2: host.Run("latency 600\nmonkey 2\nlatency 0"); break;
            case 3:
                // Only Rooms and Arena are cut here; a draw of Backend falls to Arena.
                host.Services().CutConnection(service == Service::Rooms ? service : Service::Arena);
                break;
            case 4:
                host.Services().Stop(service);
                host.Run("monkey 2");
                host.Services().Start(service);
                break;
            default: break;
        }
    }

    /// One session, from its launch until it quits or the bouts are over.
    void Abuse(const std::vector<std::string>& fields) {
        constexpr int kBouts = 10;
        // The counts below are meant for one session, while the host and its journal serve
        // several.
        host.Services().GetJournal().Clear();
        host.log.Clear();
        host.Start(GetParam(), fields);
        if (IsMiniGame(GetParam())) minigames::EnterMatch(host);
        for (int bout = 0; bout < kBouts && host.QuitCount() == 0; ++bout) {
            host.Run("monkey 3");
            Misbehave();
        }
        EXPECT_FALSE(host.Shows("Integration error"));
        EXPECT_FALSE(host.log.Contains(services::LocalAccountByNumber(1).token));
        // Upper bounds, because a session may break off anywhere. Coins are paid out at most once
        // for each deduction. The first match may report one result and each canjoin allows one
        // more, so two of those permit three results.
        EXPECT_LE(CallsTo("add-coins"), CallsTo("deduct"));
        EXPECT_LE(CallsTo("gameresult/endless"), 1 + CallsTo("canjoin"));
    }

    int CallsTo(std::string_view part) {
        const auto entries = host.Services().GetJournal().Entries();
        return static_cast<int>(std::ranges::count_if(
            entries, [part](const auto& entry) { return entry.name.find(part) != std::string::npos; }));
    }

    /// `--gtest_shuffle --gtest_repeat=N` tries other seeds than the usual one.
    engine::RandomSource chance{static_cast<std::uint64_t>(
        testing::GTEST_FLAG(shuffle) ? testing::UnitTest::GetInstance()->random_seed() : 1)};
    support::TestHost host;
};

TEST_P(AbuseTest, NothingBreaksAndNothingIsReportedOrPaidTwice) {
    // Must come before Abuse, which starts the host.
    host.options.seed = chance.Bits();
    if (!IsMiniGame(GetParam())) {
        for (const char* tournament : {"", "", "TWO"}) Abuse({std::string("player_number=") + tournament});
        return;
    }
    for (const char* contest :
         {"ONE_VS_ONE", "ASYNC_BATTLE", "SINGLE_PLAYER_TOURNAMENT", "BEAT_THE_SCORE_TOURNAMENT"}) {
        Abuse({std::string("ContestType=") + contest});
    }
}

// The game's name becomes the name of the test, so it may hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Built, AbuseTest, testing::ValuesIn(kGames),
                         [](const auto& test) { return test.param; });

TEST(Succession, EveryGameFollowsAnotherInOneModuleAndInheritsNothing) {
    support::TestHost host;
    // Begins with the last game, so that the first one in the list also has a predecessor.
    host.Start(kGames.back(), {"SceneName=Gallery"});
    for (int round = 0; round < 2; ++round) {
        for (const std::string& game : kGames) {
            // Asked before Configure, which replaces the scene. When the same game follows itself,
            // its old roots may stay.
            const bool isAnother = engine::Scene::Name() != host::GameNamed(game).title;
            const engine::Refs<engine::Object> before = engine::Scene::Roots();
            host.Configure(game, {minigames::kAsyncBattle});
            host.Wait(1);
            ASSERT_EQ(engine::Scene::Name(), host::GameNamed(game).title);
            for (const auto& root : before) {
                // A reference turns empty when its object is destroyed, so whatever is still set
                // here has survived the change of game. Only KUVNativeInterface may do that.
                EXPECT_TRUE(!isAnother || !root || root->Name() == "KUVNativeInterface")
                    << game << " has " << root->Name();
            }
            EXPECT_EQ(engine::Time::Scale(), 1) << game;
            if (IsMiniGame(game)) {
                minigames::EnterMatch(host);
            } else {
                host.Until(services::LocalAccountByNumber(1).name, 10);
            }
            // Leaves the game in the middle of play, so that the next one has to clear up after
            // it.
            host.Run("drag 0.5 0.8 0.4 0.5 0.2\nwait 2");
        }
    }
}

}  // namespace
