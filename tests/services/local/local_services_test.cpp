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

Message EnterTable() {
    const auto kind = static_cast<Byte>(wire::rooms::EntryKind::JoinOrCreate);
    return Message(Request::Enter, kind, "table", wire::rooms::RoomOptions{}.ToTable());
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
    explicit LocalServicesTest(const RoomLimits& limits = {})
        : running{{.address = support::OwnLoopbackAddress(),
                   .clock = Clock::Mode::Stepped,
                   .journalFile = folder.Path() / "journal",
                   .rooms = limits}} {}

    RawSocket Welcomed(const std::string& name) {
        RawSocket client = RawSocket::ConnectedTo(running.Address(), wire::rooms::kPort);
        client.Send(Hello(name));
        EXPECT_TRUE(client.Receive(Notice::Welcome));
        return client;
    }

    /// What a client that is in no room is told when it asks to join that room.
    static Notice Join(RawSocket& client, const std::string& room) {
        client.Send(Message(Request::Enter, static_cast<Byte>(wire::rooms::EntryKind::Join), room, Table{}));
        return Notice{client.Receive().value().operation};
    }

    RawSocket Seated(const std::string& name) {
        RawSocket client = RawSocket::ConnectedTo(running.Address(), wire::rooms::kPort);
        client.Send(Hello(name));
        client.Send(EnterTable());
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
    RawSocket stayer = Welcomed("stayer");
    stayer.Send(CreateRoom("occupied", lasting));
    ASSERT_TRUE(stayer.Receive(Notice::Entered));
    for (int room = 0; room < 6; ++room) {
        RawSocket maker = Welcomed(fmt::format("maker {}", room));
        maker.Send(CreateRoom(fmt::format("room {}", room), lasting));
        ASSERT_TRUE(maker.Receive(Notice::Entered)) << room;
        maker.Send(Message(Request::Leave, false));
        ASSERT_TRUE(maker.Receive(Notice::Left)) << room;
    }

    // The room that somebody is in is the oldest, but counts for nothing.
    RawSocket visitor = Welcomed("visitor");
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
    RawSocket creator = Welcomed("creator");
    creator.Send(CreateRoom("kept", lasting));
    ASSERT_TRUE(creator.Receive(Notice::Entered));
    creator.Send(Message(Request::Leave, false));
    ASSERT_TRUE(creator.Receive(Notice::Left));
    creator.Send(CreateRoom("occupied", lasting));
    ASSERT_TRUE(creator.Receive(Notice::Entered));

    // At its most rooms, one of them empty, the creator asks for one with too many properties.
    RawSocket again = Welcomed("creator");
    again.Send(CreateRoom("too large", {.properties = {{"x", Bytes(40'000)}}}));
    EXPECT_FALSE(IsServed(again));

    RawSocket visitor = Welcomed("visitor");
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

}  // namespace
}  // namespace services
