/*
 * Turns room clients into written transcripts and supplies the steps that bring them online and
 * into a shared room. Connected builds a client and waits for its ready line, and Seated goes on
 * from there into the room "table". Actor numbers follow the order of seating, which the tests'
 * expected lines depend on.
 */
#pragma once

#include <deque>

#include "engine/net/room_client.h"
#include "tests/engine/net/network_fixture.h"

/// A room client that notes what it hears.
class Member : public engine::RoomClient, public Transcript {
public:
    Member() {
        Ready.Listen([this] { Note("ready"); });
        Disconnected.Listen(
            [this](engine::DisconnectCause cause) { Note("disconnected {}", NameOf(cause)); });
        // Dereferences the current room, so it must be in place by the time the event fires.
        JoinedRoom.Listen([this] { Note("joined {} as {}", CurrentRoom()->name, LocalActor()); });
        LeftRoom.Listen([this] { Note("left"); });
        JoinRandomFailed.Listen(
            [this](auto failure, auto&) { Note("random failed {}", static_cast<int>(failure)); });
        JoinFailed.Listen([this](auto failure, auto&) { Note("join failed {}", static_cast<int>(failure)); });
        CreateFailed.Listen(
            [this](auto failure, auto&) { Note("create failed {}", static_cast<int>(failure)); });
        PlayerEntered.Listen([this](auto& player) { Note("{} entered", player.actor); });
        // One event covers two outcomes: "2 inactive" means that the seat is still held, "2 gone"
        // that it has been given up.
        PlayerLeft.Listen(
            [this](auto& player) { Note("{} {}", player.actor, player.inactive ? "inactive" : "gone"); });
        MasterChanged.Listen([this](int actor) { Note("master {}", actor); });
        RoomPropertiesChanged.Listen([this](auto& changed) { Note("room {}", wire::ToJson(changed)); });
        PlayerPropertiesChanged.Listen(
            [this](int actor, auto& changed) { Note("{} has {}", actor, wire::ToJson(changed)); });
        EventReceived.Listen([this](auto& event) { Note("event {} from {}", event.code, event.sender); });
    }
};

class RoomTest : public NetworkTest {
protected:
    // A seat lasts 60 seconds after its player drops out, and an empty room 180; the waits of 59,
    // 61, 179 and 181 seconds in the tests sit on either side of these. Only "fee" is listed for
    // the lobby, so a random join can't match on "hidden".
    static engine::RoomOptions Options(int maxPlayers = 4) {
        return {.maxPlayers = maxPlayers,
                .playerTtlMilliseconds = 60'000,
                .emptyRoomTtlMilliseconds = 180'000,
                .properties = {{"fee", 100}, {"hidden", 1}},
                .lobbyKeys = {"fee"}};
    }

    // The identity is derived from the name alone, so two members called "bob" are the same player
    // to the service. The rejoin tests need this.
    engine::RoomSettings Settings(const std::string& name, const std::string& application = "game") const {
        return {.applicationId = application,
                .label = name,
                .identity = "id-" + name,
                .host = services.Address()};
    }

    // Takes the "ready" line itself, so the member is returned with an empty transcript.
    Member& Connected(const std::string& name, const std::string& application = "game") {
        Member& member = members_.emplace_back();
        member.Connect(Settings(name, application));
        Step();
        EXPECT_THAT(member.Take(), testing::ElementsAre("ready"));
        return member;
    }

    /// A member of the room "table". Everyone's transcript starts afresh.
    Member& Seated(const std::string& name) {
        Member& member = Connected(name);
        member.JoinOrCreateRoom("table", Options());
        Step();
        EXPECT_TRUE(member.IsInRoom());
        // The others have just heard the newcomer enter, so all transcripts are cleared, not just
        // the new one.
        for (Member& each : members_) each.Take();
        return member;
    }

private:
    // A deque leaves its elements where they are when it grows at the end. That keeps the
    // references handed to the tests valid, and also the this pointers captured by each member's
    // listeners.
    std::deque<Member> members_;
};
