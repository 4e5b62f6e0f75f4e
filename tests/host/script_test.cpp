/*
 * Checks the script commands through a TestHost that shows the probe scene. Scripts send taps,
 * keys, time away and network trouble, and the tests read the effect from the Probe's list, the
 * labels, a dump or the clocks. Start can be called again within a test to restart the game, and
 * what was saved before is then found again. The last test checks that the host's log turns
 * exceptions and absent resources into test failures.
 */
#include <gtest/gtest-spi.h>
#include <nlohmann/json.hpp>

#include "engine/core/frames.h"
#include "engine/core/time.h"
#include "engine/device/device.h"
#include "engine/device/resources.h"
#include "engine/net/http.h"
#include "tests/host/probe_scene.h"
#include "tests/support/test_host.h"

namespace support {
namespace {

using testing::ElementsAre;

class ScriptTest : public testing::Test {
protected:
    ScriptTest() { Start(); }

    // Stop comes first so that the same function serves for the first start and for a restart. The
    // registration is repeated because it serves one module.
    void Start() {
        host.Stop();
        RegisterProbeScene();
        host.Start("knife", {"SceneName=Probe"});
    }
    // The reference points into the running scene's Probe, so a list that is needed after a
    // restart has to be copied first.
    const std::vector<std::string>& Heard() const { return host.Find<Probe>()->heard; }

    /// The frames until a request to the services has been answered, and the answer.
    std::pair<int, engine::HttpReply> Fetch() {
        // The callback writes into this local variable, which is why the function waits for the
        // answer before it returns.
        std::optional<engine::HttpReply> reply;
        engine::Http::Send(*host.Find<Probe>(),
                           {.url = engine::Device::Option("BackendUrl") + "/LawsOfChess.html"},
                           [&reply](const engine::HttpReply& answer) { reply = answer; });
        const auto sentAt = engine::Time::FrameCount();
        host.Until([&reply] { return reply.has_value(); });
        return {engine::Time::FrameCount() - sentAt, *reply};
    }

    TestHost host;
};

TEST_F(ScriptTest, InputArrivesWhereAFingersWould) {
    host.Run(R"(
        tap 0.25 0.125   # a comment
        drag 0.1 1 0.9 0.75 0.2
        down 0 0
        move 1 0.5
        up
        key Escape
        type "a \"b\" #c"
    )");
    // Scripts give fractions from the top left corner, while the engine counts pixels from the
    // bottom left of a 1080 by 1920 screen. So "0.25 0.125" arrives at x = 270 and y = 1920 - 240
    // = 1680. An "up" without a place happens where the last move ended. A # inside quotes is text
    // and not a comment.
    EXPECT_THAT(Heard(), ElementsAre("down 270 1680", "up 270 1680", "down 108 0", "up 972 480",
                                     "down 0 1920", "up 1080 960", "back", "typed a \"b\" #c"));
}

TEST_F(ScriptTest, ButtonsAreFoundByNameOrTextAndACoveredOneDoesNotReact) {
    host.Run(R"(
        repeat 2
            tap "Button-Count"
            repeat 3
                tap "Count"
            end
        end
        tap "Button-Covered"
    )");
    // Two rounds of one tap by name and three by text make 8. The tap on the covered button lands
    // on the cover and adds nothing.
    EXPECT_EQ(host.TextOf("Clicks"), "Clicks: 8");
    EXPECT_TRUE(host.CanTap("Count"));
    EXPECT_FALSE(host.CanTap("Covered"));

    const auto objects = nlohmann::json::parse(host.Run("dump"))["objects"];
    const auto button =
        std::ranges::find_if(objects, [](const auto& object) { return object["name"] == "Button-Count"; });
    ASSERT_NE(button, objects.end());
    // The rectangle is left, top, width and height as fractions of the screen, rounded to four
    // digits. The button measures 600 by 120 in the middle: 600 / 1080 = 0.5556 wide, with (1 -
    // 0.5556) / 2 = 0.2222 on its left.
    EXPECT_EQ((*button)["rect"], nlohmann::json({0.2222, 0.4688, 0.5556, 0.0625}));
    EXPECT_EQ((*button)["takes_taps"], true);
}

TEST_F(ScriptTest, TimeAwayPassesForTheRealClockAndTheServicesButNotForTheGame) {
    const double gameTime = engine::Time::Now();
    const double realTime = engine::Time::Real();
    const auto servicesTime = host.Services().GetClock().Now();
    host.Run("away 5");
    EXPECT_THAT(Heard(), ElementsAre("paused", "resumed"));
    EXPECT_EQ(engine::Time::Now(), gameTime);
    EXPECT_NEAR(engine::Time::Real() - realTime, 5, 1e-6);
    EXPECT_NEAR(std::chrono::duration<double>(host.Services().GetClock().Now() - servicesTime).count(), 5,
                1e-3);
}

TEST_F(ScriptTest, TheClockWaitsForTheServicesAndTheConnectionCanBeSpoilt) {
    EXPECT_EQ(Fetch().first, 1);
    EXPECT_EQ(host.Sent("/LawsOfChess.html").size(), 1u);
    host.Run("latency 500");
    // At 60 frames a second, 500 ms are 30 frames, on top of the one frame that a request takes
    // without latency.
    EXPECT_NEAR(Fetch().first, 31, 1);
    host.Run("network off");
    EXPECT_FALSE(Fetch().second.Succeeded());
    host.Run("network on");
    EXPECT_TRUE(Fetch().second.Succeeded());
}

TEST_F(ScriptTest, AMonkeyFindsControlsAndRepeatsItselfForOneSeed) {
    // The monkey may press Throw, and the watched log would fail the test for that exception if it
    // were not allowed.
    host.log.Allow("thrown on purpose");
    host.Run("monkey 30");
    const std::vector<std::string> first = Heard();
    // The point 540 960 is the middle of the screen, where the Count button sits.
    EXPECT_THAT(first, testing::IsSupersetOf({"down 540 960", "back"}));
    Start();
    host.Run("monkey 30");
    EXPECT_EQ(Heard(), first);
}

TEST_F(ScriptTest, AMonkeyThatStaysStrikesNoBackKeyAndOpensTheGameAgainAfterAQuit) {
    host.log.Allow("thrown on purpose");
    const auto startFrame = engine::Time::FrameCount();
    host.Run("monkey 300 stay");
    EXPECT_GE(engine::Time::FrameCount() - startFrame, engine::Time::FramesIn(300));
    EXPECT_GE(host.QuitCount(), 1) << "The quit button is pressed now and then";
    // The count is saved in the settings, so it also survives each reopening after a quit.
    EXPECT_NE(host.TextOf("Clicks"), "Clicks: 0");
    EXPECT_THAT(Heard(), testing::Not(testing::Contains("back")));
}

TEST_F(ScriptTest, EachPlayerFindsItsOwnDataAfterARestart) {
    host.Tap("Count");
    Start();
    EXPECT_EQ(host.TextOf("Clicks"), "Clicks: 1");
    host.options.player = 2;
    Start();
    EXPECT_EQ(host.TextOf("Clicks"), "Clicks: 0");
}

TEST(WatchedLog, FailsATestForAnExceptionOrAMissingResource) {
    // The host is created and destroyed inside the checked statement, so a failure raised as late
    // as its end is still caught.
    const auto playAnd = [](auto misstep) {
        TestHost host;
        RegisterProbeScene();
        host.Start("knife", {"SceneName=Probe"});
        misstep(host);
    };
    EXPECT_NONFATAL_FAILURE(playAnd([](TestHost& host) { host.Tap("Throw"); }), "thrown on purpose");
    EXPECT_NONFATAL_FAILURE(playAnd([](TestHost&) { engine::Resources::Read("art/absent.png"); }),
                            "art/absent.png");
}

}  // namespace
}  // namespace support
