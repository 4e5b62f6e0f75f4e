/*
 * Plays the server's side of the connection by hand on a raw socket, so that real clients can be
 * fed bytes and silences that a proper server would not produce. The listener is bound before any
 * client connects. Welcome brings a room client as far as connected, the test then sends its bad
 * data, and RunUntil turns frames until the client reacts. In both clients a malformed message
 * must end the connection as ConnectionLost, and silence must end the room client's as TimedOut.
 */
#include "engine/net/arena_client.h"
#include "tests/engine/net/room_fixture.h"
#include "tests/support/raw_socket.h"

namespace {

using testing::ElementsAre;
using wire::Bytes;
using wire::EncodeFrame;
using wire::Message;
using wire::rooms::Notice;

/// Real clients against a server that the test plays by hand. It answers no barrier, so nothing settles.
class FaultyServerTest : public testing::Test {
protected:
    // The deadline goes by real time, since real sockets are involved and bare.clock isn't
    // advanced here. Running out of time isn't reported, so callers must check the outcome
    // afterwards.
    template <class Condition>
    void RunUntil(Condition done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
        while (!done() && std::chrono::steady_clock::now() < deadline) bare.loop.RunFrame(/*draw=*/false);
    }

    support::RawSocket Welcome(Member& member) {
        member.Connect({.applicationId = "game", .host = address, .port = kPort});
        bare.loop.RunFrame(/*draw=*/false);
        support::RawSocket server = listener.Accept();
        server.Send(Message(Notice::Welcome));
        RunUntil([&] { return member.IsConnected(); });
        return server;
    }

    static constexpr int kPort = 9900;
    support::BareEngine bare;
    std::string address = support::OwnLoopbackAddress();
    // Must stay below address, because members are initialised in the order of their declaration
    // and this one reads it.
    support::RawSocket listener = support::RawSocket::ListeningAt(address, kPort);
};

TEST_F(FaultyServerTest, NonsenseEndsTheRoomClientsConnection) {
    // Actor 1 is the sole player, so the cases that name actor 9 speak of someone the client has
    // no record of.
    const wire::rooms::Room room{.name = "table", .players = {{1, {.actor = 1}}}};
    const std::map<std::string, Bytes> cases{
        {"oversized", {255, 255, 255, 255}},
        {"unknown operation", EncodeFrame(Message(Notice{200}))},
        {"ill-typed event", EncodeFrame(Message(Notice::Event, "one", 10, 0))},
        {"ill-typed pong", EncodeFrame(Message(wire::link::Operation::Pong, 1, 2))},
        {"unknown leaver", EncodeFrame(Message(Notice::PlayerLeft, 9, true))},
        {"unknown player's properties", EncodeFrame(Message(Notice::PropertiesChanged, 9, 9, wire::Table{}))},
    };
    for (const auto& [name, bytes] : cases) {
        Member member;
        const support::RawSocket server = Welcome(member);
        server.Send(Message(Notice::Entered, 1, room.ToTable()));
        server.SendBytes(bytes);
        RunUntil([&] { return !member.IsConnected(); });
        // Earlier lines such as "ready" may come first, so just the last one is compared.
        EXPECT_EQ(member.Take().back(), "disconnected ConnectionLost") << name;
    }
}

TEST_F(FaultyServerTest, ASilentServerTimesOut) {
    Member member;
    const support::RawSocket server = Welcome(member);
    // After 9.5 seconds of silence the client still holds on, and after 10.5 it has given up,
    // which puts the limit between the two.
    bare.clock.Advance(9.5);
    bare.loop.RunFrame(/*draw=*/false);
    EXPECT_THAT(member.Take(), ElementsAre("ready"));
    bare.clock.Advance(1);
    bare.loop.RunFrame(/*draw=*/false);
    EXPECT_THAT(member.Take(), ElementsAre("disconnected TimedOut"));
}

TEST_F(FaultyServerTest, AnIllTypedReplyEndsTheArenaClientsConnection) {
    engine::ArenaClient client;
    std::string reason;
    client.ConnectionLost.Listen([&](const std::string& given) { reason = given; });
    client.Reply.Listen([](auto&, auto&) { ADD_FAILURE() << "a malformed reply was delivered"; });
    client.Connect({.host = address, .port = kPort});
    const support::RawSocket server = listener.Accept();
    server.Send(Message(wire::arena::Notice::Welcome));
    server.Send(Message(wire::arena::Notice::Reply, "START_GAME", 1));
    // The condition also drives the client: ProcessEvents is called before each frame, and the
    // loop ends once a reason has been noted.
    RunUntil([&] {
        client.ProcessEvents();
        return !reason.empty();
    });
    EXPECT_EQ(reason, "ConnectionLost");
}

}  // namespace
