/*
 * Checks online play against the services that the test host runs, with a script setting the state
 * of the network. One test connects a room client of its own, and the other runs two peers beside
 * the host and compares their progress with the services' clock.
 */
#include "engine/net/room_client.h"
#include "tests/host/probe_scene.h"
#include "tests/support/test_host.h"

namespace support {
namespace {

class OnlineTest : public testing::Test {
protected:
    OnlineTest() {
        RegisterProbeScene();
        host.Start("knife", {"SceneName=Probe"});
    }

    double ServiceSeconds() {
        return std::chrono::duration<double>(host.Services().GetClock().Now()).count();
    }

    TestHost host;
};

TEST_F(OnlineTest, ARoomClientFindsTheHostsServicesAndFeelsTheScriptsNetwork) {
    engine::RoomClient client;
    std::vector<engine::DisconnectCause> causes;
    client.Disconnected.Listen([&](engine::DisconnectCause cause) { causes.push_back(cause); });
    client.Connect({.applicationId = "game"});
    host.Until([&] { return client.IsConnected(); }, 1);

    host.Run("away 50\nlatency 300\nwait 2");
    EXPECT_NEAR(client.PingMilliseconds(), 320, 40);
    host.Run("network off\nwait 0.1");
    // Exactly one cause is expected, so the 50 seconds away and the latency must not have cut the
    // connection before the network went off.
    EXPECT_THAT(causes, testing::ElementsAre(engine::DisconnectCause::ConnectionLost));
}

TEST_F(OnlineTest, PeersShareTheServicesClockAndOneCanBeKilled) {
    // The module's own start scene is there whichever games are built.
    Peer& second = host.AddPeer(2, "knife", {"SceneName=Start"});
    Peer& third = host.AddPeer(3, "knife", {"SceneName=Start"});
    host.Run(second, "wait 0.1");

    const double start = ServiceSeconds();
    // The third peer would echo after 1 second and again after 3. The first wait of 2 seconds
    // reaches just "early". The second wait passes the 3 second mark, but by then the peer has
    // been killed and "late" must not come.
    third.Queue("wait 1\necho early\nwait 2\necho late");
    host.Run(second, "wait 2");
    EXPECT_NEAR(ServiceSeconds() - start, 2, 0.05);
    EXPECT_THAT(third.Output(), testing::ElementsAre("early"));

    third.Kill();
    EXPECT_THAT(host.Run(second, "wait 2\ndump"), testing::HasSubstr(R"("scene":"Start")"));
    EXPECT_THAT(third.Output(), testing::ElementsAre("early"));
}

}  // namespace
}  // namespace support
