#include "services/local/local_services.h"

#include <fstream>
#include <limits>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tests/support/loopback_address.h"
#include "tests/support/mutation.h"
#include "tests/support/raw_socket.h"
#include "tests/support/temp_folder.h"
#include "wire/arena_protocol.h"
#include "wire/room_protocol.h"

namespace services {
namespace {

using support::RawSocket;
using wire::Byte;
using wire::Bytes;
using wire::EncodeFrame;
using wire::Message;
using wire::Table;
using wire::rooms::Notice;
using wire::rooms::Request;

Message Hello(const std::string& name) {
    return Message(Request::Hello, wire::rooms::kVersion, "game", name, name);
}

Message Enter(wire::rooms::EntryKind kind, const std::string& room,
              const wire::rooms::RoomOptions& options = {}) {
    return Message(Request::Enter, static_cast<Byte>(kind), room, options.ToTable());
}

Message EnterTable() {
    return Enter(wire::rooms::EntryKind::JoinOrCreate, "table");
}

Message EventForAll(wire::Value payload) {
    return Message(Request::Event, Byte{10}, std::move(payload), Byte{0}, wire::IntArray{});
}

Message CreateRoom(const std::string& name, const wire::rooms::RoomOptions& options) {
    return Message(Request::Enter, static_cast<Byte>(wire::rooms::EntryKind::Create), name,
                   options.ToTable());
}

/// Clients that speak the wire themselves, and so can misbehave.
class LocalServicesTest : public testing::Test {
protected:
    explicit LocalServicesTest(const RoomLimits& rooms = {}, const TransportLimits& transport = {})
        : running({.address = support::OwnLoopbackAddress(),
                   .clock = Clock::Mode::Stepped,
                   .journalFile = folder.Path() / "journal",
                   .transport = transport,
                   .rooms = rooms}) {}

    /// What a client that is in no room is told when it asks to join that room.
    static Notice Join(RawSocket& client, const std::string& room) {
        client.Send(Message(Request::Enter, static_cast<Byte>(wire::rooms::EntryKind::Join), room, Table{}));
        return Notice{client.Receive().value().operation};
    }

    RawSocket Connected(const std::string& name) {
        RawSocket client = RawSocket::ConnectedTo(running.Address(), wire::rooms::kPort);
        client.Send(Hello(name));
        EXPECT_TRUE(client.Receive(Notice::Welcome));
        return client;
    }

    RawSocket Seated(const std::string& name, const std::string& room = "table",
                     const wire::rooms::RoomOptions& options = {}) {
        RawSocket client = Connected(name);
        client.Send(Enter(wire::rooms::EntryKind::JoinOrCreate, room, options));
        EXPECT_TRUE(client.Receive(Notice::Entered));
        return client;
    }

    static bool IsServed(RawSocket& client) {
        client.Send(Message(wire::link::Operation::Barrier));
        return client.Receive(wire::link::Operation::BarrierReached).has_value();
    }

    /// Lets the longest hold of a connection pass, and keeps the client from timing out meanwhile.
    void AwaitHold(RawSocket& client) {
        client.Send(Message(wire::link::Operation::Ping, std::int64_t{0}));
        running.Advance(std::chrono::duration<double>(RoomLimits().longestMissPause).count());
    }

    static void AwaitClosing(RawSocket& client) {
        while (client.Receive()) {
        }
    }

    support::TempFolder folder;
    LocalServices running;
};

TEST_F(LocalServicesTest, ABadFrameClosesOnlyItsOwnConnection) {
    wire::Value deepest;
    for (int depth = 2; depth < wire::kMaxDepth; ++depth) deepest = wire::Array{deepest};
    const std::map<std::string, Bytes> cases{
        {"oversized", {255, 255, 255, 127}},
        {"unknown operation", EncodeFrame(Message(Request{200}))},
        {"a server's operation", EncodeFrame(Message(wire::link::Operation::Pong))},
        {"ill-typed", EncodeFrame(Message(Request::SetOpen, "yes"))},
        {"too few fields", EncodeFrame(Message(Request::Event, Byte{10}))},
        {"another player's properties",
         EncodeFrame(Message(Request::SetProperties, 1, Table{{"name", "x"}}))},
        {"too large to show to a joiner",
         EncodeFrame(Message(Request::SetProperties, 0, Table{{"x", Bytes(200'000)}}))},
        {"too deep to show to a joiner",
         EncodeFrame(Message(Request::SetProperties, 0, Table{{"x", deepest}}))},
    };
    RawSocket bystander = Seated("bystander");
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        RawSocket culprit = Seated("culprit");
        culprit.SendBytes(bytes);
        EXPECT_FALSE(IsServed(culprit));
        EXPECT_TRUE(bystander.Receive(Notice::PlayerLeft));
    }
    RawSocket newcomer = Seated("newcomer");
    EXPECT_TRUE(IsServed(bystander));
}

TEST_F(LocalServicesTest, MutatedConversationsHarmNobodyElse) {
    using ArenaRequest = wire::arena::Request;
    using wire::Text;
    const LocalAccount account = LocalAccountByNumber(1);
    const Table parameters{{"USER_ID", Text{"1"}}, {"NAME", Text{}},          {"AVATAR", Text{}},
                           {"APP_VERSION", 1},     {"MOBILE_NUMBER", Text{}}, {"GAME_VERSION", 1}};
    const Table search{{"BATTLE_TYPE", Text{"ASYNC_BATTLE"}},
                       {"GAME_NAME", Text{}},
                       {"GAME_ID", Text{}},
                       {"BATTLE_ID", Text{}},
                       {"TOTAL_PLAYERS", 1},
                       {"ENTRY_FEE", 0.0},
                       {"PLAYER_SKILL", 0.0},
                       {"SKILL_LIMIT", 0.0}};
    const std::map<int, std::vector<Message>> conversations{
        {wire::rooms::kPort,
         {Hello("mutant"), EnterTable(), EventForAll(wire::Array{1, "two"}),
          Message(Request::SetProperties, 0, Table{{"key", 1}}),
          Message(Request::Instantiate, 1, "Pawn", wire::Array{}),
          Message(Request::Call, 1, 1, "Move", wire::Array{}, Byte{1}), Message(Request::Kick, 9),
          Message(Request::Destroy, 1), Message(Request::Leave, true)}},
        {wire::arena::kPort,
         {Message(ArenaRequest::Hello, 1, "KUV"),
          Message(ArenaRequest::Login, account.token, "", "KUV", parameters),
          Message(ArenaRequest::Command, "FIND_BATTLE", search, ""),
          Message(ArenaRequest::JoinRoom, "battle-1"),
          Message(ArenaRequest::Command, "UPDATE_SCORE", Table{{"SCORE", 1}}, "battle-1")}},
    };
    RawSocket bystander = Seated("bystander");
    std::mt19937 random(3);
    for (int round = 0; round < 300; ++round) {
        for (const auto& [port, messages] : conversations) {
            RawSocket mutant = RawSocket::ConnectedTo(running.Address(), port);
            const Message* chosen = &messages[random() % messages.size()];
            for (const Message& message : messages) {
                const Bytes frame = EncodeFrame(message);
                mutant.SendBytes(&message == chosen ? support::Mutated(frame, random) : frame);
            }
            mutant.EndSending();
            AwaitClosing(mutant);
        }
        ASSERT_TRUE(IsServed(bystander)) << "in round " << round;
    }
}

TEST_F(LocalServicesTest, AFlooderIsDroppedAndTheMemberWhoIsAwayStays) {
    RawSocket away = Seated("away");
    RawSocket flooder = Seated("flooder");
    const int flooderActor =
        wire::rooms::Player::FromTable(away.Receive(Notice::PlayerEntered)->Get<Table>(0)).actor;
    away.Send(Message(wire::link::Operation::Away, wire::link::kLongestAbsenceMilliseconds));
    ASSERT_TRUE(IsServed(away));

    // Far more than the away member's system buffers take, and than one client may send to the others.
    constexpr int kMostEvents = 400;
    const Message event(Request::Event, Byte{10}, std::string(100'000, 'x'), Byte{1}, wire::IntArray{});
    for (int sent = 0; sent < kMostEvents && flooder.Send(event); ++sent) {
    }
    const std::optional<Message> left = away.Receive(Notice::PlayerLeft);
    ASSERT_TRUE(left);
    EXPECT_EQ(left->Get<int>(0), flooderActor);
    EXPECT_TRUE(IsServed(away));
}

TEST_F(LocalServicesTest, OneClientCannotHoardTheServicesMemory) {
    const auto create = [](const std::string& name, const wire::rooms::RoomOptions& options) {
        return Message(Request::Enter, static_cast<Byte>(wire::rooms::EntryKind::Create), name,
                       options.ToTable());
    };
    constexpr int kForever = std::numeric_limits<int>::max();
    const std::map<std::string, wire::rooms::RoomOptions> refused{
        {"an empty room kept forever", {.emptyRoomTtlMilliseconds = kForever}},
        {"a seat kept forever", {.playerTtlMilliseconds = kForever}},
        {"a negative time", {.emptyRoomTtlMilliseconds = -1}},
        {"properties too large", {.properties = {{"x", Bytes(40'000)}}}},
        {"lobby keys too large", {.lobbyKeys = {std::string(40'000, 'k')}}},
    };
    for (const auto& [name, options] : refused) {
        SCOPED_TRACE(name);
        RawSocket client = RawSocket::ConnectedTo(running.Address(), wire::rooms::kPort);
        client.Send(Hello("hoarder"));
        client.Send(create("hoard", options));
        EXPECT_FALSE(IsServed(client));
    }

    // Past its most rooms, a client's oldest empty one makes way for the next.
    RawSocket hoarder = RawSocket::ConnectedTo(running.Address(), wire::rooms::kPort);
    hoarder.Send(Hello("hoarder"));
    const RoomLimits limits;
    const wire::rooms::RoomOptions lasting{.emptyRoomTtlMilliseconds = wire::rooms::kLongestTtlMilliseconds,
                                           .properties = {{"x", Bytes(20'000)}}};
    for (int room = 0; room <= limits.mostRoomsPerCreator; ++room) {
        hoarder.Send(create(fmt::format("hoard {}", room), lasting));
        // Each room made is a name tried, and past a few the next request waits.
        AwaitHold(hoarder);
        ASSERT_TRUE(hoarder.Receive(Notice::Entered)) << room;
        hoarder.Send(Message(Request::Leave, false));
        AwaitHold(hoarder);
        ASSERT_TRUE(hoarder.Receive(Notice::Left)) << room;
    }
    RawSocket visitor = RawSocket::ConnectedTo(running.Address(), wire::rooms::kPort);
    visitor.Send(Hello("visitor"));
    visitor.Receive(Notice::Welcome);
    const auto join = [&visitor](const std::string& name) {
        visitor.Send(Message(Request::Enter, static_cast<Byte>(wire::rooms::EntryKind::Join), name, Table{}));
        return Notice{visitor.Receive().value().operation};
    };
    EXPECT_EQ(join("hoard 1"), Notice::Entered);
    visitor.Send(Message(Request::Leave, false));
    visitor.Receive(Notice::Left);
    EXPECT_EQ(join("hoard 0"), Notice::EntryRefused);
}

/// Two rooms for each creator, and a budget for the rooms that nobody is in that holds four of those below.
class FewRoomsTest : public LocalServicesTest {
protected:
    FewRoomsTest()
        : LocalServicesTest({.mostRoomsPerCreator = 2, .mostEmptyRoomBytes = 80'000, .freeMisses = 1'000}) {}

    const wire::rooms::RoomOptions lasting{.emptyRoomTtlMilliseconds = wire::rooms::kLongestTtlMilliseconds,
                                           .properties = {{"x", Bytes(16'000)}}};
};

TEST_F(FewRoomsTest, TheRoomsEmptyLongestMakeWayForNewEmptyOnesWhoeverMadeThem) {
    RawSocket stayer = Connected("stayer");
    stayer.Send(CreateRoom("occupied", lasting));
    ASSERT_TRUE(stayer.Receive(Notice::Entered));
    for (int room = 0; room < 6; ++room) {
        RawSocket maker = Connected(fmt::format("maker {}", room));
        maker.Send(CreateRoom(fmt::format("room {}", room), lasting));
        ASSERT_TRUE(maker.Receive(Notice::Entered)) << room;
        maker.Send(Message(Request::Leave, false));
        ASSERT_TRUE(maker.Receive(Notice::Left)) << room;
    }

    // The room that somebody is in is the oldest, but counts for nothing.
    RawSocket visitor = Connected("visitor");
    const std::map<std::string, Notice> expected{
        {"occupied", Notice::Entered}, {"room 0", Notice::EntryRefused}, {"room 1", Notice::EntryRefused},
        {"room 2", Notice::Entered},   {"room 3", Notice::Entered},      {"room 4", Notice::Entered},
        {"room 5", Notice::Entered}};
    for (const auto& [room, notice] : expected) {
        SCOPED_TRACE(room);
        const Notice answer = Join(visitor, room);
        EXPECT_EQ(answer, notice);
        if (answer != Notice::Entered) continue;
        visitor.Send(Message(Request::Leave, false));
        ASSERT_TRUE(visitor.Receive(Notice::Left));
    }
}

TEST_F(FewRoomsTest, ACreateThatIsRefusedTakesNoEmptyRoomsPlace) {
    RawSocket creator = Connected("creator");
    creator.Send(CreateRoom("kept", lasting));
    ASSERT_TRUE(creator.Receive(Notice::Entered));
    creator.Send(Message(Request::Leave, false));
    ASSERT_TRUE(creator.Receive(Notice::Left));
    creator.Send(CreateRoom("occupied", lasting));
    ASSERT_TRUE(creator.Receive(Notice::Entered));

    // At its most rooms, one of them empty, the creator asks for one with too many properties.
    RawSocket again = Connected("creator");
    again.Send(CreateRoom("too large", {.properties = {{"x", Bytes(40'000)}}}));
    EXPECT_FALSE(IsServed(again));

    RawSocket visitor = Connected("visitor");
    EXPECT_EQ(Join(visitor, "kept"), Notice::Entered);
}

TEST_F(LocalServicesTest, GuessingRoomNamesIsSlowedDownAndThenEnded) {
    const RoomLimits limits;
    int guess = 10000;
    // Whether a wrong guess is answered before the service has served everything else.
    const auto answeredAtOnce = [&guess](RawSocket& client) {
        const auto kind = static_cast<Byte>(wire::rooms::EntryKind::Join);
        client.Send(Message(Request::Enter, kind, std::to_string(guess++), Table{}));
        client.Send(Message(wire::link::Operation::Barrier));
        const Message first = client.Receive().value();
        if (first.operation != static_cast<Byte>(Notice::EntryRefused)) return false;
        return client.Receive(wire::link::Operation::BarrierReached).has_value();
    };
    const auto connect = [this] {
        RawSocket client = RawSocket::ConnectedTo(running.Address(), wire::rooms::kPort);
        client.Send(Hello("stranger"));
        client.Receive(Notice::Welcome);
        return client;
    };

    RawSocket stranger = connect();
    for (int miss = 0; miss <= limits.freeMisses; ++miss) EXPECT_TRUE(answeredAtOnce(stranger)) << miss;
    EXPECT_FALSE(answeredAtOnce(stranger));
    running.Advance(std::chrono::duration<double>(limits.firstMissPause).count());
    EXPECT_TRUE(stranger.Receive(Notice::EntryRefused));

    // A new connection from the same address waits as well.
    RawSocket again = connect();
    EXPECT_FALSE(answeredAtOnce(again));
    AwaitHold(again);
    ASSERT_TRUE(again.Receive(Notice::EntryRefused));

    // And one that goes on trying is ended.
    std::optional<Message> reply;
    for (int tries = 0; tries < limits.missesBeforeGoodbye; ++tries) {
        again.Send(Message(Request::Enter, static_cast<Byte>(wire::rooms::EntryKind::Join),
                           std::to_string(guess++), Table{}));
        AwaitHold(again);
        reply = again.Receive();
        while (reply && reply->operation == static_cast<Byte>(wire::link::Operation::Pong))
            reply = again.Receive();
        if (!reply || reply->operation != static_cast<Byte>(Notice::EntryRefused)) break;
    }
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->operation, static_cast<Byte>(wire::link::Operation::Goodbye));
    EXPECT_EQ(reply->Get<Byte>(0), static_cast<Byte>(wire::link::GoodbyeReason::Dismissed));
}

TEST_F(LocalServicesTest, ACutReplyIsServedButACutRequestIsNot) {
    RawSocket witness = Seated("witness");
    for (const Fault::Kind kind : {Fault::Kind::Cut, Fault::Kind::CutReply}) {
        RawSocket victim = Seated("victim");
        witness.Receive(Notice::PlayerEntered);
        running.AddFault({Service::Rooms, "10", kind});
        victim.Send(EventForAll({}));
        EXPECT_FALSE(victim.Receive());
        EXPECT_EQ(Notice{witness.Receive()->operation},
                  kind == Fault::Kind::Cut ? Notice::PlayerLeft : Notice::Event);
    }
}

TEST_F(LocalServicesTest, TheJournalFileHasOneLineOfJsonForEachRequestAndNoSecret) {
    RawSocket client = Seated("ann");
    client.Send(EventForAll(Table{{"authToken", "secret"}, {"text", "\xff"}}));
    client.Receive(Notice::Event);

    std::ifstream file(folder.Path() / "journal");
    std::vector<nlohmann::json> lines;
    for (std::string line; std::getline(file, line);) lines.push_back(nlohmann::json::parse(line));
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(
        lines[2],
        nlohmann::json::parse(
            R"({"service":"rooms","player":"ann","name":"10","data":{"authToken":"***","text":"\ufffd"}})"));
}

TEST_F(LocalServicesTest, AnAddressServesOnlyOnce) {
    EXPECT_TRUE(LocalServices::AnswerAt(running.Address()));
    EXPECT_THROW(LocalServices({.address = running.Address()}), std::runtime_error);
    running.Stop(Service::Rooms);
    EXPECT_FALSE(LocalServices::AnswerAt(running.Address()));
}

/// An identity that may make one room, and an address that may miss a few times.
class OneRoomEachTest : public LocalServicesTest {
protected:
    static constexpr int kFreeMisses = 4;

    OneRoomEachTest() : LocalServicesTest({.mostRoomsPerCreator = 1, .freeMisses = kFreeMisses}) {}

    /// The first answer to the request: BarrierReached when it waits.
    static Message FirstAnswer(RawSocket& client, const Message& request) {
        client.Send(request);
        client.Send(Message(wire::link::Operation::Barrier));
        return client.Receive().value();
    }

    static constexpr auto kJoinOrCreate = wire::rooms::EntryKind::JoinOrCreate;
    static constexpr auto kWaits = static_cast<Byte>(wire::link::Operation::BarrierReached);
    const wire::rooms::RoomOptions options{.maxPlayers = 4};
};

TEST_F(OneRoomEachTest, AnIdentityThatMayMakeNoMoreRoomsMissesOnEveryNameThatIsNotThere) {
    RawSocket owner = Seated("owner", "hidden", options);
    RawSocket own = Seated("hoarder", "own", options);
    // A join-or-create would take the hoarder into "hidden", and is refused for want of rooms anywhere else.
    RawSocket prober = Connected("hoarder");
    int guesses = 0;
    for (; guesses <= kFreeMisses; ++guesses) {
        const Message answer =
            FirstAnswer(prober, Enter(kJoinOrCreate, std::to_string(10000 + guesses), options));
        if (answer.operation == kWaits) break;
        EXPECT_EQ(answer.operation, static_cast<Byte>(Notice::EntryRefused));
        EXPECT_EQ(answer.Get<int>(1), static_cast<int>(wire::rooms::Failure::Unavailable));
        prober.Receive(wire::link::Operation::BarrierReached);
    }
    ASSERT_LE(guesses, kFreeMisses);
    running.Advance(std::chrono::duration<double>(RoomLimits().firstMissPause).count());
    EXPECT_TRUE(prober.Receive(Notice::EntryRefused));
}

TEST_F(OneRoomEachTest, OptionsThatNoRoomCanBeMadeWithAreAMissWhereNoRoomIsThere) {
    RawSocket owner = Seated("owner", "hidden", options);
    const wire::rooms::RoomOptions unusable{.playerTtlMilliseconds = -1};
    // Where the room is there, they are not looked at, and where it is not, they end the connection.
    RawSocket joiner = Connected("joiner");
    EXPECT_EQ(FirstAnswer(joiner, Enter(kJoinOrCreate, "hidden", unusable)).operation,
              static_cast<Byte>(Notice::Entered));
    int guesses = 0;
    for (; guesses <= kFreeMisses; ++guesses) {
        RawSocket prober = Connected("prober");
        const Message answer =
            FirstAnswer(prober, Enter(kJoinOrCreate, std::to_string(10000 + guesses), unusable));
        if (answer.operation == kWaits) break;
        EXPECT_EQ(answer.operation, static_cast<Byte>(wire::link::Operation::Goodbye));
    }
    EXPECT_LE(guesses, kFreeMisses);
}

/// A small allowance for what a player sends to the others.
class SmallAllowanceTest : public LocalServicesTest {
protected:
    SmallAllowanceTest()
        : LocalServicesTest({}, {.relay = {.burstBytes = 64 * 1024, .bytesPerSecond = 16 * 1024}}) {}
};

TEST_F(SmallAllowanceTest, APlayerHasOneAllowanceOverAllItsConnections) {
    const wire::rooms::RoomOptions options{.maxPlayers = 4, .playerTtlMilliseconds = 60'000};
    RawSocket reader = Seated("reader", "table", options);
    RawSocket flooder = Seated("flooder", "table", options);
    const Message event(Request::Event, Byte{10}, std::string(16 * 1024, 'x'), Byte{1}, wire::IntArray{});
    for (int sent = 0; sent < 5; ++sent) flooder.Send(event);
    flooder.Send(EventForAll({}));
    flooder.Send(Message(wire::link::Operation::Barrier));
    ASSERT_EQ(flooder.Receive()->operation, static_cast<Byte>(wire::link::Operation::BarrierReached));

    // Coming back on a fresh connection brings no fresh allowance.
    RawSocket again = Connected("flooder");
    again.Send(Enter(wire::rooms::EntryKind::Rejoin, "table"));
    again.Send(Message(wire::link::Operation::Barrier));
    ASSERT_EQ(again.Receive()->operation, static_cast<Byte>(wire::link::Operation::BarrierReached));
    running.Advance(2);
    EXPECT_TRUE(again.Receive(Notice::Entered));
}

/// Whether the client is still connected and its requests wait: a probe that it sends to everyone, itself
/// included, does not come back before the barrier behind it.
bool IsHeld(RawSocket& client) {
    constexpr Byte kProbe = 11;
    client.Send(Message(Request::Event, kProbe, wire::Value{}, Byte{0}, wire::IntArray{}));
    client.Send(Message(wire::link::Operation::Barrier));
    bool probeCame = false;
    for (std::optional<Message> message = client.Receive(); message; message = client.Receive()) {
        if (message->operation == static_cast<Byte>(wire::link::Operation::BarrierReached)) return !probeCame;
        if (Notice{message->operation} == Notice::Event && message->Get<Byte>(1) == kProbe) probeCame = true;
    }
    return false;
}

/// Whether the service has said goodbye to the client for what it did, reading past all else it was sent.
bool WasDismissed(RawSocket& client) {
    for (std::optional<Message> message = client.Receive(); message; message = client.Receive()) {
        if (message->operation == static_cast<Byte>(wire::link::Operation::Goodbye))
            return message->Get<Byte>(0) == static_cast<Byte>(wire::link::GoodbyeReason::Dismissed);
    }
    return false;
}

/// Whether the service has ended the client's connection, with a goodbye or without.
bool IsGone(RawSocket& client) {
    if (!client.Send(Message(wire::link::Operation::Barrier))) return true;
    for (std::optional<Message> message = client.Receive(); message; message = client.Receive()) {
        if (message->operation == static_cast<Byte>(wire::link::Operation::BarrierReached)) return false;
    }
    return true;
}

/// Identities whose allowances would let them flood a member who is away past what may wait for it, were it
/// not for the allowance of each place in the room.
class FloodTest : public LocalServicesTest {
protected:
    static constexpr size_t kMebibyte = 1024 * 1024;

    FloodTest()
        : LocalServicesTest({}, {.mostUnsentBytes = 4 * kMebibyte,
                                 .relay = {.burstBytes = 4 * kMebibyte, .bytesPerSecond = kMebibyte}}) {}

    const wire::rooms::RoomOptions options{
        .maxPlayers = 4, .playerTtlMilliseconds = 60'000, .emptyRoomTtlMilliseconds = 180'000};
};

TEST_F(FloodTest, AMemberWhoIsAwayKeepsItsSeatHoweverManyFloodIt) {
    RawSocket away = Seated("away", "table", options);
    std::vector<RawSocket> flooders;
    for (const char* name : {"first", "second", "third"}) flooders.push_back(Seated(name, "table", options));
    away.Send(Message(wire::link::Operation::Away, wire::link::kLongestAbsenceMilliseconds));
    ASSERT_TRUE(IsServed(away));

    const Message event(Request::Event, Byte{10}, std::string(100'000, 'x'), Byte{1}, wire::IntArray{});
    // One of them comes back again and again, on a fresh connection each time, and floods from each.
    std::vector<RawSocket> rejoins;
    for (int rejoin = 0; rejoin < 24; ++rejoin) {
        RawSocket& again =
            rejoins.emplace_back(RawSocket::ConnectedTo(running.Address(), wire::rooms::kPort));
        again.Send(Hello("first"));
        again.Send(Enter(wire::rooms::EntryKind::Rejoin, "table"));
        for (int sent = 0; sent < 12 && again.Send(event); ++sent) {
        }
    }
    // Then all three flood at once for ten seconds.
    const std::vector<RawSocket*> senders{&rejoins.back(), &flooders[1], &flooders[2]};
    for (int step = 0; step < 100; ++step) {
        for (RawSocket* sender : senders) {
            sender->Send(Message(wire::link::Operation::Ping, std::int64_t{0}));
            for (int sent = 0; sent < 2 && sender->Send(event); ++sent) {
            }
        }
        running.Advance(0.1);
    }
    // Each of them is held at once for its place, and dismissed as its requests pile up, unless it has
    // been dropped before for not reading what the others sent it.
    for (RawSocket* sender : senders) EXPECT_TRUE(IsGone(*sender));

    away.Send(Message(wire::link::Operation::Ping, std::int64_t{0}));
    std::optional<Message> message = away.Receive();
    for (; message && message->operation != static_cast<Byte>(wire::link::Operation::Pong);
         message = away.Receive()) {
        EXPECT_NE(message->operation, static_cast<Byte>(wire::link::Operation::Goodbye));
    }
    ASSERT_TRUE(message) << "The member who was away has been dropped";
    EXPECT_TRUE(IsServed(away));
}

/// A room of four: two members who play, one who pings but never reads, and strangers who take the free
/// seat one after another to send that one all they may.
class NonReaderTest : public LocalServicesTest {
protected:
    static constexpr int kThrowAways = 8;
    static constexpr Byte kMove = 12;

    /// Connected with a small window, so that what it does not read soon waits at the service.
    RawSocket NonReader() {
        RawSocket client = RawSocket::ConnectedTo(running.Address(), wire::rooms::kPort, {}, 4096);
        client.Send(Hello("non-reader"));
        client.Send(Enter(wire::rooms::EntryKind::JoinOrCreate, "table", options));
        return client;
    }

    /// Sends a move to everybody, and whether the move of the other came before the service had served all.
    static bool HearsTheOther(RawSocket& member, RawSocket& other) {
        member.Send(Message(Request::Event, kMove, "move", Byte{0}, wire::IntArray{}));
        other.Send(Message(Request::Event, kMove, "move", Byte{0}, wire::IntArray{}));
        member.Send(Message(wire::link::Operation::Barrier));
        int moves = 0;
        for (std::optional<Message> message = member.Receive(); message; message = member.Receive()) {
            if (message->operation == static_cast<Byte>(wire::link::Operation::BarrierReached)) break;
            if (message->operation == static_cast<Byte>(wire::link::Operation::Goodbye)) return false;
            if (Notice{message->operation} == Notice::Event && message->Get<Byte>(1) == kMove) ++moves;
        }
        other.Send(Message(wire::link::Operation::Barrier));
        for (std::optional<Message> message = other.Receive(); message; message = other.Receive()) {
            if (message->operation == static_cast<Byte>(wire::link::Operation::BarrierReached)) break;
            if (message->operation == static_cast<Byte>(wire::link::Operation::Goodbye)) return false;
        }
        return moves == 2;
    }

    const wire::rooms::RoomOptions options{
        .maxPlayers = 4, .playerTtlMilliseconds = 60'000, .emptyRoomTtlMilliseconds = 180'000};
};

TEST_F(NonReaderTest, StrangersWhoFloodAMemberWhoDoesNotReadHoldNobodyElse) {
    RawSocket first = Seated("first", "table", options);
    RawSocket second = Seated("second", "table", options);
    RawSocket nonReader = NonReader();
    ASSERT_TRUE(IsServed(first));
    constexpr int nonReaderActor = 3;
    const Message burden(Request::Event, Byte{10}, std::string(250 * 1024, 'x'), Byte{2},
                         wire::IntArray{nonReaderActor});
    for (int stranger = 0; stranger < kThrowAways; ++stranger) {
        RawSocket throwAway = Connected(fmt::format("stranger {}", stranger));
        throwAway.Send(Enter(wire::rooms::EntryKind::Join, "table"));
        for (int sent = 0; sent < 4; ++sent) throwAway.Send(burden);
        throwAway.Send(Message(Request::Leave, false));
        ASSERT_TRUE(IsServed(throwAway));
        nonReader.Send(Message(wire::link::Operation::Ping, std::int64_t{0}));
        ASSERT_TRUE(HearsTheOther(first, second)) << "after stranger " << stranger;
        running.Advance(0.1);
    }

    // For thirty seconds after them, both go on as ever, and neither is held or dismissed.
    for (int step = 0; step < 300; ++step) {
        if (step % 10 == 0) {
            for (RawSocket* member : {&first, &second, &nonReader})
                member->Send(Message(wire::link::Operation::Ping, std::int64_t{0}));
        }
        ASSERT_TRUE(HearsTheOther(first, second)) << "at " << step * 0.1 << " s";
        ASSERT_TRUE(HearsTheOther(second, first)) << "at " << step * 0.1 << " s";
        running.Advance(0.1);
    }
    EXPECT_FALSE(IsHeld(first));
    EXPECT_FALSE(IsHeld(second));

    // And one of them who comes back on a fresh connection gets its seat at once.
    RawSocket again = Connected("first");
    again.Send(Enter(wire::rooms::EntryKind::Rejoin, "table"));
    again.Send(Message(wire::link::Operation::Barrier));
    EXPECT_EQ(Notice{again.Receive().value().operation}, Notice::Entered);
}

/// Small allowances for each place of a room, so that a few events use one up.
class PlaceAllowanceTest : public LocalServicesTest {
protected:
    PlaceAllowanceTest()
        : LocalServicesTest({.placeAllowance = {.burstBytes = 64 * 1024, .bytesPerSecond = 8 * 1024},
                             .freeMisses = 1'000}) {}

    const wire::rooms::RoomOptions options{.maxPlayers = 3, .playerTtlMilliseconds = 60'000};
};

TEST_F(PlaceAllowanceTest, StrangersWhoTakeOnePlaceInTurnShareItsAllowanceAndTheOthersAreServed) {
    RawSocket host = Seated("host", "table", options);
    RawSocket guest = Seated("guest", "table", options);
    // To the two others, so that one of these takes more than half of a place's burst.
    const Message event(Request::Event, Byte{10}, std::string(20 * 1024, 'x'), Byte{1}, wire::IntArray{});
    // Each new identity has a whole allowance of its own, but not a whole place: the second is held once it
    // has sent past what the first left.
    for (int stranger = 0; stranger < 2; ++stranger) {
        RawSocket throwAway = Connected(fmt::format("stranger {}", stranger));
        throwAway.Send(Enter(wire::rooms::EntryKind::Join, "table"));
        throwAway.Send(event);
        EXPECT_EQ(IsHeld(throwAway), stranger > 0) << stranger;
        EXPECT_FALSE(IsHeld(host)) << stranger;
        EXPECT_FALSE(IsHeld(guest)) << stranger;
        host.Send(Message(Request::Kick, 3 + stranger));
        ASSERT_TRUE(WasDismissed(throwAway)) << stranger;
    }
    // The third waits to be let into the place until it is back within its allowance.
    RawSocket third = Connected("stranger 2");
    third.Send(Enter(wire::rooms::EntryKind::Join, "table"));
    third.Send(Message(wire::link::Operation::Barrier));
    EXPECT_EQ(third.Receive().value().operation, static_cast<Byte>(wire::link::Operation::BarrierReached));
    EXPECT_FALSE(IsHeld(host));
    for (int second = 0; second < 4; ++second) {
        for (RawSocket* client : {&host, &guest, &third})
            client->Send(Message(wire::link::Operation::Ping, std::int64_t{0}));
        running.Advance(1.0);
    }
    EXPECT_TRUE(third.Receive(Notice::Entered));
}

/// A place whose allowance runs out on the notices of coming and going alone.
class ComingBackTest : public LocalServicesTest {
protected:
    ComingBackTest()
        : LocalServicesTest(
              {.placeAllowance = {.burstBytes = 1024, .bytesPerSecond = 64}, .freeMisses = 1'000}) {}
};

TEST_F(ComingBackTest, OneWhoComesAgainAndAgainWaitsForItsPlaceAndTheOthersAreServed) {
    // Each entry tells the others that someone came and, when it hangs up, that someone went. Without the
    // place's allowance it could go on without end on one identity's: a rejoin takes no seat that was free,
    // and a room that keeps no seats frees one at each hang-up. A random join finds no room meanwhile.
    const std::map<std::string, std::pair<wire::rooms::EntryKind, int>> cases{
        {"rejoin", {wire::rooms::EntryKind::Rejoin, 60'000}},
        {"join where no seat is kept", {wire::rooms::EntryKind::Join, 0}},
        {"random join where no seat is kept", {wire::rooms::EntryKind::Random, 0}},
    };
    for (const auto& [name, entry] : cases) {
        SCOPED_TRACE(name);
        const std::string room = "table " + name;
        // A random join expects no lobby values.
        const Message entering =
            entry.first == wire::rooms::EntryKind::Random
                ? Message(Request::Enter, static_cast<Byte>(entry.first), "", wire::Table{})
                : Enter(entry.first, room);
        const wire::rooms::RoomOptions options{.maxPlayers = 4, .playerTtlMilliseconds = entry.second};
        RawSocket host = Seated("host", room, options);
        Seated("returner", room, options);
        int served = 0;
        for (int round = 0; round < 60; ++round) {
            RawSocket returner = Connected("returner");
            returner.Send(entering);
            returner.Send(Message(wire::link::Operation::Barrier));
            const std::optional<Message> first = returner.Receive();
            ASSERT_TRUE(first) << round;
            if (Notice{first->operation} != Notice::Entered) break;
            ++served;
        }
        EXPECT_GT(served, 3);
        EXPECT_LT(served, 60);
        EXPECT_FALSE(IsHeld(host));
        // Once the place has its allowance back, within the seat's time, the player is let in again.
        for (int second = 0; second < 20; second += 5) {
            host.Send(Message(wire::link::Operation::Ping, std::int64_t{0}));
            running.Advance(5.0);
        }
        RawSocket back = Connected("returner");
        back.Send(entering);
        EXPECT_TRUE(back.Receive(Notice::Entered));
    }
}

/// Few connections for each address.
class FewConnectionsTest : public LocalServicesTest {
protected:
    FewConnectionsTest() : LocalServicesTest({}, {.mostConnectionsPerAddress = 3}) {}

    RawSocket From(const std::string& address) {
        return RawSocket::ConnectedTo(running.Address(), wire::rooms::kPort, address);
    }
};

TEST_F(FewConnectionsTest, AnAddressHasItsMostConnectionsAndAnotherIsServedAsUsual) {
    std::vector<RawSocket> crowd;
    for (int connection = 0; connection < 3; ++connection) {
        crowd.push_back(From("127.0.0.2"));
        crowd.back().Send(Hello(fmt::format("crowd {}", connection)));
        ASSERT_TRUE(crowd.back().Receive(Notice::Welcome));
    }
    RawSocket oneTooMany = From("127.0.0.2");
    const std::optional<Message> goodbye = oneTooMany.Receive();
    ASSERT_TRUE(goodbye);
    EXPECT_EQ(goodbye->operation, static_cast<Byte>(wire::link::Operation::Goodbye));
    EXPECT_FALSE(oneTooMany.Receive());

    RawSocket neighbour = From("127.0.0.3");
    neighbour.Send(Hello("neighbour"));
    EXPECT_TRUE(neighbour.Receive(Notice::Welcome));
    // One that goes makes way for one more.
    crowd.pop_back();
    running.Advance(0.1);
    RawSocket next = From("127.0.0.2");
    next.Send(Hello("next"));
    EXPECT_TRUE(next.Receive(Notice::Welcome));
}

TEST_F(LocalServicesTest, NamesThatAClientChoosesAreBoundedWhereTheyComeIn) {
    const std::string longest(wire::rooms::kLongestName, 'n');
    const std::string tooLong(wire::rooms::kLongestName + 1, 'n');
    const std::map<std::string, std::pair<Message, bool>> cases{
        {"application id", {Message(Request::Hello, wire::rooms::kVersion, tooLong, "id", "label"), false}},
        {"identity", {Message(Request::Hello, wire::rooms::kVersion, "game", tooLong, "label"), false}},
        {"label", {Message(Request::Hello, wire::rooms::kVersion, "game", "id", tooLong), false}},
        {"all at their longest",
         {Message(Request::Hello, wire::rooms::kVersion, longest, longest, longest), true}},
    };
    for (const auto& [name, hello] : cases) {
        SCOPED_TRACE(name);
        RawSocket client = RawSocket::ConnectedTo(running.Address(), wire::rooms::kPort);
        client.Send(hello.first);
        EXPECT_EQ(IsServed(client), hello.second);
    }
    for (const auto& [name, accepted] : {std::pair(longest, true), std::pair(tooLong, false)}) {
        RawSocket client = Connected("creator");
        client.Send(CreateRoom(name, {}));
        client.Send(Message(wire::link::Operation::Barrier));
        EXPECT_EQ(client.Receive().value().operation, accepted
                                                          ? static_cast<Byte>(Notice::Entered)
                                                          : static_cast<Byte>(wire::link::Operation::Goodbye))
            << name.size();
    }
}

TEST_F(LocalServicesTest, ARoomOfNoSeatLimitHasTheServicesMostSeatsAndEveryEntryIsWhole) {
    const wire::rooms::RoomOptions options{.playerTtlMilliseconds = wire::rooms::kLongestTtlMilliseconds};
    RawSocket anchor = Seated("anchor", "crowded", options);
    RawSocket still = Seated("still", "crowded", options);
    // Joiners who hang up at once keep their seats, until the room is full.
    for (int joiner = 2; joiner < wire::rooms::kMostPlayers; ++joiner) {
        RawSocket passing = Connected(fmt::format("joiner {}", joiner));
        EXPECT_EQ(Join(passing, "crowded"), Notice::Entered) << joiner;
    }
    RawSocket late = Connected("late");
    late.Send(Message(Request::Enter, static_cast<Byte>(wire::rooms::EntryKind::Join), "crowded", Table{}));
    const std::optional<Message> refusal = late.Receive(Notice::EntryRefused);
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->Get<int>(1), static_cast<int>(wire::rooms::Failure::RoomFull));
    EXPECT_TRUE(IsServed(late));

    anchor.Send(EventForAll("still here"));
    const std::optional<Message> heard = still.Receive(Notice::Event);
    ASSERT_TRUE(heard);
    EXPECT_EQ(heard->Get<std::string>(2), "still here");
    EXPECT_TRUE(IsServed(anchor));
}

/// A small budget for the rooms that nobody is in, most of which one address takes.
class EmptyRoomHoardTest : public LocalServicesTest {
protected:
    EmptyRoomHoardTest() : LocalServicesTest({.mostEmptyRoomBytes = 200'000, .freeMisses = 1'000}) {}

    RawSocket From(const std::string& address, const std::string& identity) {
        RawSocket client = RawSocket::ConnectedTo(running.Address(), wire::rooms::kPort, address);
        client.Send(Hello(identity));
        EXPECT_TRUE(client.Receive(Notice::Welcome));
        return client;
    }
};

TEST_F(EmptyRoomHoardTest, ThoseWhoHoldTheMostMakeWayFirstAndAHostGetsBackIntoItsRoom) {
    // A host who drops while it waits for a friend.
    const wire::rooms::RoomOptions waiting{.maxPlayers = 2,
                                           .playerTtlMilliseconds = 60'000,
                                           .emptyRoomTtlMilliseconds = 180'000,
                                           .properties = {{"clock", 300}}};
    {
        RawSocket host = From("127.0.0.2", "host");
        host.Send(CreateRoom("12345", waiting));
        ASSERT_TRUE(host.Receive(Notice::Entered));
    }
    running.Advance(0.1);

    // Then strangers from a few addresses, each with fresh identities, fill the budget many times over.
    const wire::rooms::RoomOptions hoard{.emptyRoomTtlMilliseconds = wire::rooms::kLongestTtlMilliseconds,
                                         .properties = {{"x", Bytes(30'000)}}};
    for (int made = 0; made < 40; ++made) {
        RawSocket hoarder = From(fmt::format("127.0.1.{}", made % 4), fmt::format("hoarder {}", made));
        hoarder.Send(CreateRoom(fmt::format("hoard {}", made), hoard));
        ASSERT_TRUE(hoarder.Receive(Notice::Entered)) << made;
        hoarder.Send(Message(Request::Leave, false));
        ASSERT_TRUE(hoarder.Receive(Notice::Left)) << made;
    }

    RawSocket back = From("127.0.0.2", "host");
    back.Send(Enter(wire::rooms::EntryKind::Rejoin, "12345"));
    EXPECT_TRUE(back.Receive(Notice::Entered));
    RawSocket friendly = From("127.0.0.3", "friend");
    EXPECT_EQ(Join(friendly, "12345"), Notice::Entered);
}

}  // namespace
}  // namespace services
