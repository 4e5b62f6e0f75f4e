/*
 * Drives the room service over loopback sockets and checks which room a random join picks, or that
 * it picks none. Hosts make rooms and stay connected in `hosts`; a seeker then sends a table of
 * expected lobby values and leaves whatever room it lands in, so that one join does not spoil the
 * next. The join tests wait for the answer to a change before another client acts, because
 * messages on different connections have no order among themselves. The last test covers the
 * limits on lobby keys.
 */
#include <deque>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "services/local/local_services.h"
#include "tests/support/loopback_address.h"
#include "tests/support/raw_socket.h"
#include "tests/support/temp_folder.h"
#include "wire/room_protocol.h"

namespace services {
namespace {

using support::RawSocket;
using wire::Byte;
using wire::Bytes;
using wire::Message;
using wire::Table;
using wire::rooms::EntryKind;
using wire::rooms::Notice;
using wire::rooms::Request;
using wire::rooms::RoomOptions;

/// A game's room: four seats, kept a while for players who drop, matched on the games' lobby keys.
RoomOptions GameRoom(const std::string& mode, bool visible = true) {
    // `hidden` is a property but is left out of the lobby keys, so a test can expect a value that
    // the room does hold and still find no room.
    return {.maxPlayers = 4,
            .playerTtlMilliseconds = 60'000,
            .emptyRoomTtlMilliseconds = 180'000,
            .visible = visible,
            .properties = {{"plyc", 4}, {"pc", 100}, {"rt", 1}, {"mode", mode}, {"hidden", 1}},
            .lobbyKeys = {"plyc", "pc", "rt", "mode"}};
}

/// Clients on the wire before a room service whose creators and addresses may make many rooms, from many
/// connections.
class RandomJoinTest : public testing::Test {
protected:
    // One test makes 64 rooms under a single identity and holds 66 connections at once, so both
    // limits stand above that.
    RandomJoinTest()
        : running({.address = support::OwnLoopbackAddress(),
                   .clock = Clock::Mode::Stepped,
                   .journalFile = folder.Path() / "journal",
                   .transport = {.mostConnectionsPerAddress = 1'000},
                   .rooms = {.mostRoomsPerCreator = 100, .freeMisses = 1'000}}) {}

    RawSocket Connected(const std::string& identity) {
        RawSocket client = RawSocket::ConnectedTo(running.Address(), wire::rooms::kPort);
        client.Send(Message(Request::Hello, wire::rooms::kVersion, "game", identity, identity));
        EXPECT_TRUE(client.Receive(Notice::Welcome));
        return client;
    }

    /// A client that has made the room and stays in it.
    RawSocket& Host(const std::string& room, const RoomOptions& options, const std::string& identity = "") {
        // A host without a given identity is named after its room, such as "host of classic",
        // which keeps it a different player from the seekers.
        RawSocket& host = hosts.emplace_back(Connected(identity.empty() ? "host of " + room : identity));
        host.Send(Create(room, options));
        EXPECT_TRUE(host.Receive(Notice::Entered)) << room;
        return host;
    }

    static Message Create(const std::string& room, const RoomOptions& options) {
        return Message(Request::Enter, static_cast<Byte>(EntryKind::Create), room, options.ToTable());
    }

    /// The room that a random join takes the client into, which it then leaves, or nothing when no room
    /// matches.
    static std::optional<std::string> JoinRandom(RawSocket& client, const Table& expected) {
        // The room name is empty because the service does the choosing, and `expected` goes where
        // a create request carries the room's options.
        client.Send(Message(Request::Enter, static_cast<Byte>(EntryKind::Random), "", expected));
        // `value()` throws if no answer comes, so a lost connection ends the test here.
        const Message answer = client.Receive().value();
        if (Notice{answer.operation} == Notice::EntryRefused) {
            EXPECT_EQ(answer.Get<int>(1), static_cast<int>(wire::rooms::Failure::NoMatch));
            return std::nullopt;
        }
        EXPECT_EQ(Notice{answer.operation}, Notice::Entered);
        // `false` gives the seat up. With `true` the seat would be kept for this player, and the
        // next random join would pass the room over.
        client.Send(Message(Request::Leave, false));
        EXPECT_TRUE(client.Receive(Notice::Left));
        return wire::rooms::Room::FromTable(answer.Get<Table>(1)).name;
    }

    static bool IsServed(RawSocket& client) {
        // The barrier goes out behind the client's earlier requests, so its answer shows that none
        // of them cost the client its connection.
        client.Send(Message(wire::link::Operation::Barrier));
        return client.Receive(wire::link::Operation::BarrierReached).has_value();
    }

    // Declared before `running`, whose initializer takes the journal's path from it.
    support::TempFolder folder;
    LocalServices running;
    /// Which stay where they are as more come.
    std::deque<RawSocket> hosts;
};

TEST_F(RandomJoinTest, ARoomIsFoundByEveryExpectedLobbyValueOfTheRightType) {
    Host("classic", GameRoom("classic"));
    RoomOptions ranked = GameRoom("ranked");
    // The two rooms differ in `pc` (100 and 200) and `mode`, and agree on `plyc` and `rt`. Where a
    // case fits both, the expected room is "classic", which is first by name and was made first.
    ranked.properties["pc"] = 200;
    Host("ranked", ranked);
    struct Case {
        const char* name;
        Table expected;
        std::optional<std::string> room;
    };
    // A single room must hold the whole expected table: `pc` 100 is in "classic" and `mode`
    // "ranked" is in "ranked", so asking for both finds nothing. Types count as well as values, so
    // the int 100 in the room is matched by neither a byte 100 nor a long 100.
    const Case cases[] = {
        {"all the lobby keys", {{"plyc", 4}, {"pc", 200}, {"rt", 1}, {"mode", "ranked"}}, "ranked"},
        {"one of them", {{"mode", "ranked"}}, "ranked"},
        {"some that both rooms have", {{"plyc", 4}, {"rt", 1}}, "classic"},
        {"nothing", {}, "classic"},
        {"a value that no room has", {{"pc", 100}, {"mode", "none"}}, std::nullopt},
        {"values that two rooms have between them", {{"pc", 100}, {"mode", "ranked"}}, std::nullopt},
        {"a property that is no lobby key", {{"hidden", 1}}, std::nullopt},
        {"a lobby key among others that are not", {{"mode", "ranked"}, {"hidden", 1}}, std::nullopt},
        {"a byte for an int", {{"pc", Byte{100}}}, std::nullopt},
        {"a long for an int", {{"pc", std::int64_t{100}}}, std::nullopt},
        {"a text for a string", {{"mode", wire::Text{"ranked"}}}, std::nullopt},
    };
    RawSocket seeker = Connected("seeker");
    for (const Case& each : cases) EXPECT_EQ(JoinRandom(seeker, each.expected), each.room) << each.name;
}

TEST_F(RandomJoinTest, ARandomJoinPassesOverTheRoomsThatTheJoinerMayNotEnter) {
    const Table expected{{"mode", "classic"}};
    // Each would come first, by its name and by when it was made.
    RoomOptions single = GameRoom("classic");
    // The host takes the one seat, so the room is full as soon as it is made.
    single.maxPlayers = 1;
    Host("a full", single);
    RawSocket& closer = Host("b closed", GameRoom("classic"));
    closer.Send(Message(Request::SetOpen, false));
    ASSERT_TRUE(closer.Receive(Notice::OpenChanged));
    Host("c invisible", GameRoom("classic", false));
    RawSocket& leaver = Host("d empty", GameRoom("classic"));
    // The room outlives its last member, since its options keep it for 180 seconds and nothing
    // here advances the stepped clock.
    leaver.Send(Message(Request::Leave, false));
    ASSERT_TRUE(leaver.Receive(Notice::Left));
    Host("e kept seat", GameRoom("classic"));
    RawSocket seeker = Connected("seeker");
    seeker.Send(Message(Request::Enter, static_cast<Byte>(EntryKind::Join), "e kept seat", Table{}));
    ASSERT_TRUE(seeker.Receive(Notice::Entered));
    // `true` keeps the seat for "seeker" for up to 60 seconds. That player is then passed over by
    // a random join, although another player can still be sent to this room.
    seeker.Send(Message(Request::Leave, true));
    ASSERT_TRUE(seeker.Receive(Notice::Left));
    // The five rooms all have the expected `mode`, so each is ruled out by its state and not by
    // its values.
    EXPECT_EQ(JoinRandom(seeker, expected), std::nullopt);

    Host("z open", GameRoom("classic"));
    EXPECT_EQ(JoinRandom(seeker, expected), "z open");
    // Whoever has no seat in it may take the seat that is kept.
    RawSocket stranger = Connected("stranger");
    EXPECT_EQ(JoinRandom(stranger, {{"mode", "classic"}, {"pc", 100}}), "e kept seat");
}

TEST_F(RandomJoinTest, ARoomIsFoundByTheLobbyValuesThatItsMembersWroteLast) {
    RawSocket& host = Host("table", GameRoom("classic"));
    RawSocket seeker = Connected("seeker");
    const Table ranked{{"plyc", 4}, {"pc", 100}, {"rt", 1}, {"mode", "ranked"}};
    EXPECT_EQ(JoinRandom(seeker, ranked), std::nullopt);

    // Just `mode` is written. The other three values stay as they were, so the room now equals the
    // whole `ranked` table.
    host.Send(Message(Request::SetProperties, wire::rooms::kWholeRoom, Table{{"mode", "ranked"}}));
    ASSERT_TRUE(host.Receive(Notice::PropertiesChanged));
    EXPECT_EQ(JoinRandom(seeker, ranked), "table");
    // The old value has to stop finding the room, not merely be joined by the new one.
    EXPECT_EQ(JoinRandom(seeker, {{"mode", "classic"}}), std::nullopt);

    // A lobby key that the room did not have until now.
    RoomOptions late = GameRoom("classic");
    // "level" is named as a lobby key but has no property behind it yet, so expecting 3 finds
    // nothing until the host writes it.
    late.lobbyKeys.push_back("level");
    Host("late", late);
    EXPECT_EQ(JoinRandom(seeker, {{"level", 3}}), std::nullopt);
    hosts.back().Send(Message(Request::SetProperties, wire::rooms::kWholeRoom, Table{{"level", 3}}));
    ASSERT_TRUE(hosts.back().Receive(Notice::PropertiesChanged));
    EXPECT_EQ(JoinRandom(seeker, {{"level", 3}}), "late");
}

TEST_F(RandomJoinTest, ARandomJoinLooksAtABoundedNumberOfRooms) {
    // The joiner is already in the first 64 rooms that match, on connections of its own.
    constexpr int kRoomsLookedAt = 64;
    // The two-digit numbers make the names sort in the order of making, and "z open" follows them
    // in both orders. The hosts share the later joiner's identity, which is what keeps that joiner
    // out of their rooms.
    for (int room = 0; room < kRoomsLookedAt; ++room)
        Host(fmt::format("room {:02}", room), GameRoom("classic"), "seeker");
    Host("z open", GameRoom("classic"));
    RawSocket seeker = Connected("seeker");
    // "z open" would take the seeker, but it is the 65th match and the search has ended by then.
    EXPECT_EQ(JoinRandom(seeker, {{"mode", "classic"}}), std::nullopt);

    // One fewer in the way, and the open room is within reach.
    hosts.front().Send(Message(Request::Leave, false));
    // Waiting for the answer makes sure that "room 00" is empty before the next join. An empty
    // room does not use up the search, so 63 rooms are in the way and "z open" is the 64th.
    ASSERT_TRUE(hosts.front().Receive(Notice::Left));
    EXPECT_EQ(JoinRandom(seeker, {{"mode", "classic"}}), "z open");
}

TEST_F(RandomJoinTest, LobbyKeysAreBoundedInNumberAndCountTowardsTheRoomsSize) {
    // Eight keys of 2,000 bytes add 16,000 bytes to a room. With properties of 1,000 and 10,000
    // bytes that makes about 27,000, which is accepted; with 17,000 bytes of properties it makes
    // about 33,000, which is not. The keys are equal on purpose: repeats still count, both in
    // number and in size.
    const std::vector<std::string> eightLongKeys(8, std::string(2'000, 'k'));
    const Table small{{"y", Bytes(1'000)}};
    struct Case {
        const char* name;
        std::vector<std::string> lobbyKeys;
        Table properties;
        /// Written once the room is made.
        Table write;
        // Whether the client still gets answers after its last request.
        bool served;
    };
    const Case cases[] = {
        {"eight lobby keys", std::vector<std::string>(8, "key"), small, {}, true},
        {"nine lobby keys", std::vector<std::string>(9, "key"), small, {}, false},
        {"fifty thousand empty lobby keys", std::vector<std::string>(50'000), small, {}, false},
        {"properties that fit only without the lobby keys", eightLongKeys, {{"y", Bytes(17'000)}}, {}, false},
        {"a write that fits beside long lobby keys", eightLongKeys, small, {{"x", Bytes(10'000)}}, true},
        {"a write that fits only without them", eightLongKeys, small, {{"x", Bytes(17'000)}}, false},
    };
    // Connected before the cases run, to show at the end that dropping one client leaves another
    // alone.
    RawSocket bystander = Connected("bystander");
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        RawSocket client = Connected(each.name);
        client.Send(Create(each.name, {.properties = each.properties, .lobbyKeys = each.lobbyKeys}));
        if (!each.write.empty()) {
            // Entry is confirmed first, so that a failure afterwards can be put down to the write
            // and not to the creation.
            ASSERT_TRUE(client.Receive(Notice::Entered));
            client.Send(Message(Request::SetProperties, wire::rooms::kWholeRoom, each.write));
        }
        EXPECT_EQ(IsServed(client), each.served);
    }
    EXPECT_TRUE(IsServed(bystander));
}

}  // namespace
}  // namespace services
