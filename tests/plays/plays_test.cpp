#include "engine/core/time.h"
#include "engine/device/files.h"
#include "tests/support/test_host.h"

namespace {

constexpr double kShortestPlaySeconds = 60;

class GameTest : public testing::TestWithParam<std::string> {
protected:
    /// To its last line, and not out of the game through a button that a move happened to land on.
    void PlayToTheEnd() {
        host.Start(GetParam());
        host.Run(
            engine::Files::Read(std::filesystem::path(MOVRA_PLAYS_FOLDER) / (GetParam() + ".play")).value());
        EXPECT_GE(engine::Time::Real(), kShortestPlaySeconds);
        EXPECT_EQ(host.QuitCount(), 0);
    }

    support::TestHost host;
};

TEST_P(GameTest, ItsPlayRunsToTheEnd) {
    PlayToTheEnd();
}

// Screens this tall lay out the pages differently, and so the places where a play's moves land.
TEST_P(GameTest, ItsPlayRunsToTheEndOnATallScreen) {
    host.options.size = {450, 1050};
    PlayToTheEnd();
}

TEST_P(GameTest, ItSurvivesAMonkey) {
    constexpr int kBouts = 30;
    host.Start(GetParam());
    for (int bout = 0; bout < kBouts; ++bout) {
        host.Run("monkey 2");
        if (host.QuitCount() > 0) host.Restart();
    }
    // One that keeps off the ways out gets into the matches, and opens the game again if it is put out.
    host.Run("monkey 60 stay");
}

INSTANTIATE_TEST_SUITE_P(Built, GameTest, testing::Values(MOVRA_PLAYED_GAMES),
                         [](const auto& test) { return test.param; });

}  // namespace
