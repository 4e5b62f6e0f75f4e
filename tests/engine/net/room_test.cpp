/*
 * Covers the room client's dealings with the local room service: matchmaking, refusals, seats, the
 * master role, events, properties and timeouts. Tests act on members, step or wait on the shared
 * clock, and compare what each member has heard, in order. Taking a transcript empties it, so each
 * check covers the time since the last. Faults, cut connections and a stopped service are brought
 * in through the services object, and network loss and latency through engine::Device.
 */
#include <nlohmann/json.hpp>

#include "tests/engine/net/room_fixture.h"

namespace {

using engine::Receivers;
using services::Fault;
using services::Service;
using testing::ElementsAre;
using testing::IsEmpty;
using wire::Byte;
using wire::Table;

TEST_F(RoomTest, ARandomJoinFindsOnlyAnOpenVisibleMatchingRoomWithAFreeSeat) {
    // Names the room after its host and returns the host, so that a case can go on to close or
    // leave the room.
    const auto host = [this](const std::string& name, engine::RoomOptions options,
                             const std::string& game = "game") -> Member& {
        Member& member = Connected(name, game);
        member.CreateRoom(name, options);
        Step();
        return member;
    };
    engine::RoomOptions invisible = Options();
    invisible.visible = false;
    host("invisible", invisible);
    host("full", Options(1));
    host("other game", Options(), "other");
    host("closed", Options()).SetRoomOpen(false);
    // The host's leaving doesn't remove the room at once, as an empty room lasts 180 seconds. It
    // must still not be offered.
    host("deserted", Options()).LeaveRoom();
    Member& seeker = Connected("seeker");
    seeker.JoinRandomRoom({{"fee", 100}});
    Step();
    EXPECT_THAT(seeker.Take(), ElementsAre("random failed 1"));

    host("open", Options());
    // Each table misses the open room for its own reason: a different value, the same number in a
    // different type, and a property that isn't a lobby key.
    for (const Table& expected : {Table{{"fee", 200}}, Table{{"fee", Byte{100}}}, Table{{"hidden", 1}}}) {
        seeker.JoinRandomRoom(expected);
        Step();
        EXPECT_THAT(seeker.Take(), ElementsAre("random failed 1")) << wire::ToJson(expected);
    }
    seeker.JoinRandomRoom({{"fee", 100}});
    Step();
    EXPECT_THAT(seeker.Take(), ElementsAre("joined open as 2"));
}

TEST_F(RoomTest, EachRefusalHasItsOwnCode) {
    Member& host = Connected("host");
    Member& guest = Connected("guest");
    // The request has already been made when this body runs, because arguments are evaluated
    // first. An empty transcript here therefore proves that the call raised no event itself. The
    // first line after the step is the answer.
    const auto answer = [&](bool started) {
        EXPECT_TRUE(started);
        EXPECT_THAT(guest.Take(), IsEmpty()) << "no event may come from inside the call";
        Step();
        return guest.Take().at(0);
    };
    host.CreateRoom("single", Options(1));
    Step();

    EXPECT_EQ(answer(guest.JoinRoom("nowhere")), "join failed 2");
    EXPECT_EQ(answer(guest.CreateRoom("single", Options())), "create failed 3");
    EXPECT_EQ(answer(guest.JoinOrCreateRoom("single", Options())), "join failed 4");
    host.SetRoomOpen(false);
    Step();
    // The room is now both full and closed, and closed is what gets reported: 5, where the full
    // room gave 4.
    EXPECT_EQ(answer(guest.JoinRoom("single")), "join failed 5");
    EXPECT_EQ(answer(guest.RejoinRoom("single")), "join failed 7");
    EXPECT_EQ(answer(guest.CreateRoom("own", Options())), "joined own as 1");
    // Refused on the spot, since the guest is already in the room "own".
    EXPECT_FALSE(guest.JoinRoom("single"));
    EXPECT_EQ(answer(guest.LeaveRoom()), "left");
    // Leaving kept the guest's seat, so a plain join by the same player is turned down.
    EXPECT_EQ(answer(guest.JoinRoom("own")), "join failed 32749");
}

TEST_F(RoomTest, ADroppedPlayerIsAnnouncedAtOnceAndRejoinsAClosedRoomAsTheSameActor) {
    Member& ann = Seated("ann");
    Member& bob = Seated("bob");
    bob.SetPlayerProperties({{"name", "Bob"}});
    ann.SetRoomOpen(false);
    Step();
    ann.Take();
    bob.Take();

    services.CutConnection(Service::Rooms, "bob");
    // A single frame must be enough for both sides to learn of the cut.
    Step(1);
    EXPECT_THAT(ann.Take(), ElementsAre("2 inactive"));
    EXPECT_THAT(bob.Take(), ElementsAre("disconnected ConnectionLost"));

    // Written while bob is away, so he can know of it only through the state he is given on
    // rejoining.
    ann.SetRoomProperties({{"turn", 1}});
    Wait(59);
    ASSERT_TRUE(bob.ReconnectAndRejoin());
    Step();
    EXPECT_THAT(bob.Take(), ElementsAre("joined table as 2"));
    EXPECT_THAT(ann.Take(), ElementsAre(R"(room {"turn":1})", "2 entered"));
    EXPECT_EQ(bob.CurrentRoom()->ToTable(), ann.CurrentRoom()->ToTable());
    EXPECT_EQ(bob.FindPlayer(2)->properties, (Table{{"name", "Bob"}}));
    // Goes past 60 seconds since the drop. Had the rejoin not stopped the seat from running out,
    // "2 gone" would appear here.
    Wait(2);
    EXPECT_THAT(ann.Take(), IsEmpty());
}

TEST_F(RoomTest, SeatsAndEmptyRoomsRunOutAndActorNumbersAreNeverReused) {
    Member& ann = Seated("ann");
    Member& bob = Seated("bob");
    bob.LeaveRoom();
    Wait(61);
    EXPECT_THAT(ann.Take(), ElementsAre("2 inactive", "2 gone"));

    ann.LeaveRoom();
    // One second short of the empty room's 180. Bob's earlier seat has run out, so he comes in as
    // a new player and gets 3, although nobody holds 1 or 2 any more.
    Wait(179);
    bob.JoinRoom("table");
    Step();
    EXPECT_THAT(bob.Take(), ElementsAre("left", "joined table as 3"));
    EXPECT_TRUE(bob.IsMaster());

    bob.LeaveRoom(/*keepSeat=*/false);
    // Past the 180 seconds the room is gone, and the join fails with 2, as for a room that never
    // existed.
    Wait(181);
    bob.JoinRoom("table");
    Step();
    EXPECT_THAT(bob.Take(), ElementsAre("left", "join failed 2"));
}

TEST_F(RoomTest, ARejoinReplacesAConnectionThatHasNotBeenFoundDead) {
    Member& ann = Seated("ann");
    Member& oldBob = Seated("bob");
    // Has the same identity as oldBob, whose connection is still open. The rejoin closes the old
    // one and takes over actor 2, so ann hears him go inactive and then enter.
    Member& newBob = Connected("bob");
    newBob.RejoinRoom("table");
    Step();
    EXPECT_THAT(oldBob.Take(), ElementsAre("disconnected ByServer"));
    EXPECT_THAT(newBob.Take(), ElementsAre("joined table as 2"));
    EXPECT_THAT(ann.Take(), ElementsAre("2 inactive", "2 entered"));
}

TEST_F(RoomTest, TheMasterRolePassesOnBeforeTheLeaveAndNeverToAnInactivePlayer) {
    Member& ann = Seated("ann");
    Member& bob = Seated("bob");
    Member& cat = Seated("cat");
    Member& dan = Seated("dan");
    EXPECT_TRUE(ann.IsMaster());
    bob.LeaveRoom();
    Step();
    // Has no effect, as bob is inactive. Neither cat nor ann hears of a change.
    dan.SetMaster(2);
    Step();
    // The role skips the inactive 2 and goes to 3, and cat hears of that before she hears that ann
    // has left.
    ann.Disconnect();
    Step();
    // Dan isn't the master at this point, so any active player may hand the role over.
    dan.SetMaster(4);
    Step();
    EXPECT_THAT(cat.Take(), ElementsAre("2 inactive", "master 3", "1 inactive", "master 4"));
    EXPECT_THAT(ann.Take(), ElementsAre("2 inactive", "disconnected ByClient"));
    EXPECT_TRUE(dan.IsMaster());
}

TEST_F(RoomTest, OnlyTheMasterKicks) {
    Member& ann = Seated("ann");
    Member& bob = Seated("bob");
    // Ignored, since bob isn't the master: ann stays connected and hears only of her own kick. A
    // kicked player keeps no seat, hence "2 gone".
    bob.Kick(1);
    Step();
    ann.Kick(2);
    Step();
    EXPECT_THAT(ann.Take(), ElementsAre("2 gone"));
    EXPECT_THAT(bob.Take(), ElementsAre("disconnected ByServer"));
}

TEST_F(RoomTest, EventsReachTheirReceiversInOneOrderWithPropertyWrites) {
    Member& ann = Seated("ann");
    Member& bob = Seated("bob");
    Member& cat = Seated("cat");
    const wire::Array payload{3, Byte{6}, true};
    // Looks at the room from inside the handler, to show that a property written before the event
    // is already in place when the event is heard.
    bob.EventReceived.Listen([&](const engine::RoomEvent& event) {
        if (event.code != 11) return;
        EXPECT_EQ(event.payload, payload);
        EXPECT_TRUE(bob.CurrentRoom()->properties.contains("bots"));
    });

    // All four are sent without a step between, so their order rests on the connection alone. Ann
    // misses event 10 because it goes to others, and event 12 is addressed to actor 3, who is cat.
    ann.RaiseEvent(10, {}, Receivers::Others);
    ann.SetRoomProperties({{"bots", wire::IntArray{-100}}});
    ann.RaiseEvent(11, payload);
    ann.RaiseEventFor({3}, 12);
    Step();
    const std::string write = R"(room {"bots":[-100]})";
    EXPECT_THAT(ann.Take(), ElementsAre(write, "event 11 from 1"));
    EXPECT_THAT(bob.Take(), ElementsAre("event 10 from 1", write, "event 11 from 1"));
    EXPECT_THAT(cat.Take(), ElementsAre("event 10 from 1", write, "event 11 from 1", "event 12 from 1"));

    const auto entries = services.GetJournal().Entries(Service::Rooms, "11");
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].player + entries[0].data, "ann[3,6,true]");
}

TEST_F(RoomTest, AWriterSeesItsWriteAtOnceWithoutFlickerAndTheServersOrderWins) {
    Member& ann = Seated("ann");
    Member& bob = Seated("bob");
    const auto turn = [](Member& member) {
        return wire::FindOr(member.CurrentRoom()->properties, "turn", 0);
    };
    std::vector<int> seenByAnn;
    ann.RoomPropertiesChanged.Listen([&](auto&) { seenByAnn.push_back(turn(ann)); });

    // Holds back ann's writes for a second, so bob's later write reaches the server first. The
    // server's order is then 3, 1, 2, and 2 is the value that stays.
    services.AddFault({Service::Rooms, "roomProperties", Fault::Kind::Delay, std::chrono::seconds(1), "ann"});
    ann.SetRoomProperties({{"turn", 1}});
    ann.SetRoomProperties({{"turn", 2}});
    EXPECT_EQ(turn(ann), 2);
    Step();
    bob.SetRoomProperties({{"turn", 3}});
    Step();
    EXPECT_EQ(turn(bob), 3);
    Wait(1);
    // One notice for each of the three writes. Ann reads 2 every time, because her own unconfirmed
    // write covers both bob's 3 and her earlier 1.
    EXPECT_THAT(seenByAnn, ElementsAre(2, 2, 2));
    EXPECT_EQ(turn(bob), 2);

    bob.SetRoomProperties({{"turn", 4}});
    Step();
    services.AddFault({Service::Rooms, "roomProperties", Fault::Kind::Fail});
    ann.SetRoomProperties({{"turn", 5}});
    Step();
    // With the write refused, her own 5 is dropped and the last value from the server, 4, shows
    // again.
    EXPECT_EQ(turn(ann), 4);
}

TEST_F(RoomTest, APausedClientIsKeptForAMinute) {
    Member& ann = Seated("ann");
    Away(59);
    // Lets traffic flow again, so that a late timeout would show. The ping limit then checks that
    // the 59 seconds away weren't counted as a slow answer.
    Wait(1);
    EXPECT_THAT(ann.Take(), IsEmpty());
    EXPECT_LE(ann.PingMilliseconds(), 250);

    Away(61);
    Step();
    EXPECT_THAT(ann.Take(), ElementsAre("disconnected TimedOut"));
}

TEST_F(RoomTest, AClientThatFallsSilentIsDropped) {
    Member& ann = Seated("ann");
    // Moves the services' clock alone while the engine runs no frame, so the client sends nothing
    // for 11 seconds. Unlike in Away, the loop isn't paused first, and the minute's grace doesn't
    // apply.
    services.Advance(11);
    Step();
    EXPECT_THAT(ann.Take(), ElementsAre("disconnected TimedOut"));
}

TEST_F(RoomTest, WithoutANetworkOrAServiceConnectionsEndAndFail) {
    Member& ann = Seated("ann");
    engine::Device::SetReachable(false);
    Step();
    ann.ReconnectAndRejoin();
    Step();
    engine::Device::SetReachable(true);
    ann.ReconnectAndRejoin();
    Step();
    // Stopping loses the rooms as well as the connections. After the restart ann can connect
    // again, but her room is no longer found, which gives the final "join failed 2". After the
    // mere loss of network she got her seat back as actor 1.
    services.Stop(Service::Rooms);
    Step();
    ann.ReconnectAndRejoin();
    Step();
    services.Start(Service::Rooms);
    ann.ReconnectAndRejoin();
    Step();
    EXPECT_THAT(ann.Take(),
                ElementsAre("disconnected ConnectionLost", "disconnected ConnectFailed", "joined table as 1",
                            "disconnected ConnectionLost", "disconnected ConnectFailed", "join failed 2"));
}

TEST_F(RoomTest, LatencyDelaysEventsAndShowsInThePingButNotInTheSharedClock) {
    constexpr int kSecondsToWrap = std::numeric_limits<std::int32_t>::max() / 1000;
    // Brings the clock to 2,147,482 seconds, just short of where a signed 32-bit count of
    // milliseconds turns negative, so that the wrap falls within this test.
    services.Advance(kSecondsToWrap - 1);
    Member& ann = Seated("ann");
    const std::int32_t start = ann.ServerTime();

    engine::Device::SetAddedLatency(0.8);
    ann.RaiseEvent(10);
    // At 60 frames a second, 47 frames are about 783 milliseconds, just under the added 800, and
    // five more make about 867.
    Step(47);
    EXPECT_THAT(ann.Take(), IsEmpty());
    Step(5);
    EXPECT_THAT(ann.Take(), ElementsAre("event 10 from 1"));
    Step(128);
    EXPECT_NEAR(ann.PingMilliseconds(), 820, 40);
    EXPECT_LT(ann.ServerTime(), 0);
    // The steps since start add up to 180 frames, or 3000 milliseconds. The difference must come
    // out right although the count has turned negative in between.
    EXPECT_NEAR(ann.MillisecondsSince(start), 3000, 1);
    const auto serviceTime = static_cast<std::int32_t>(services.GetClock().Now().count() / 1000);
    EXPECT_NEAR(ann.MillisecondsSince(serviceTime), 0, 20);
}

TEST_F(RoomTest, WhatWasQueuedBeforeADisconnectStillArrivesAndAHandlerMayDestroyItsClient) {
    Member& ann = Seated("ann");
    // Held by the test itself and not by the fixture, so that the handler below can destroy it.
    auto bob = std::make_unique<Member>();
    bob->Ready.Listen([&] { bob->JoinRoom("table"); });
    bob->JoinedRoom.Listen([&] {
        bob->RaiseEvent(21);
        // Comes last, as bob can't be used after it. The event raised just before must still reach
        // ann, and ahead of the news that he has dropped out.
        bob.reset();
    });
    bob->Connect(Settings("bob"));
    Step(5);
    EXPECT_THAT(ann.Take(), ElementsAre("2 entered", "event 21 from 2", "2 inactive"));
}

}  // namespace
