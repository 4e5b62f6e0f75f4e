/*
 * Checks that peers advance in step with the host's own frames, that their output comes back to
 * the test, and that a command failing in a peer fails the test.
 */
#include <gtest/gtest-spi.h>

#include "engine/core/time.h"
#include "tests/support/test_host.h"

namespace support {
namespace {

using testing::HasSubstr;

const std::vector<std::string> kGallery = {"SceneName=Gallery"};

TEST(Peer, RunsOneFrameForEachOfOursAndReportsWhatItSees) {
    TestHost host;
    host.Start("knife", kGallery);
    Peer& peer = host.AddPeer(2, "knife", kGallery);
    EXPECT_THAT(host.Run(peer, "dump"), HasSubstr(R"("scene":"Gallery")"));

    const auto framesBefore = engine::Time::FrameCount();
    EXPECT_EQ(host.Run(peer, "wait 1\naway 1\necho back"), "back\n");
    // At 60 frames a second, the second of waiting and the second away make 120 frames of ours,
    // and one more is counted.
    EXPECT_EQ(engine::Time::FrameCount() - framesBefore, 121);

    peer.Queue("wait 10");
    host.Wait(9);
    // Nine of the ten seconds have passed, so the script is still busy when the peer is killed.
    EXPECT_FALSE(peer.IsIdle());
    peer.Kill();
    host.Step();
    EXPECT_FALSE(peer.IsRunning());
}

TEST(Peer, AFailedCommandFailsTheTest) {
    TestHost host;
    Peer& peer = host.AddPeer(2, "knife", kGallery);
    peer.Queue("tap \"Nothing\"");
    EXPECT_NONFATAL_FAILURE(host.Wait(1), "nothing visible");
}

}  // namespace
}  // namespace support
