#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>

#include "services/rooms/live_room.h"
#include "services/rooms/lobby_index.h"
#include "services/rooms/room_limits.h"

namespace services {

/// The stand-in for the realtime room service (docs/protocols/rooms.md): who is connected, and how they get
/// into rooms and out of them. What a request or a tick costs does not grow with the rooms it holds.
class RoomService final : public Protocol {
public:
    explicit RoomService(const Clock& clock, const RoomLimits& limits = {})
        : clock_(clock), limits_(limits) {}

    Service Kind() const override { return Service::Rooms; }
    RequestSummary Summarise(Connection& client, const wire::Message& request) const override;
    /// Holds back an entry by name while the client's address waits for having missed too often.
    Clock::Duration NotBefore(Connection& client, const wire::Message& request) const override;
    void Serve(Connection& client, const wire::Message& request) override;
    void Refuse(Connection& client, const wire::Message& request) override;
    void OnClosed(Connection& client) override;
    void OnTick() override;

private:
    /// A client that has said hello.
    struct Session {
        Connection* client = nullptr;
        std::string applicationId;
        std::string identity;
        std::string label;
        LiveRoom* room = nullptr;
        int actor = 0;
        int misses = 0;
    };
    /// The entries by name of one address that missed, less those forgiven by time, and until when its next
    /// one waits.
    struct Misses {
        double count = 0;
        Clock::Duration asOf{};
        Clock::Duration holdUntil{};
    };
    /// The application id and the room's name.
    using RoomKey = std::pair<std::string, std::string>;
    /// The application id and the identity of the client that made it.
    using CreatorKey = std::pair<std::string, std::string>;
    /// When a room is next due, and its serial, which orders rooms due at once.
    using DueKey = std::pair<Clock::Duration, std::uint64_t>;
    struct Hosted;
    using Rooms = std::map<RoomKey, Hosted>;
    /// The live rooms that a client has made, and of them those that are empty, the longest empty first.
    struct Owned {
        int live = 0;
        std::map<std::uint64_t, Hosted*> empty;
    };
    using Owners = std::map<CreatorKey, Owned>;
    /// A room, and where it stands in the indexes that spare the service from going through every room.
    struct Hosted {
        Hosted(RoomService& service, std::string name, std::string creator, wire::rooms::RoomOptions options)
            : room(std::move(name), std::move(creator), std::move(options), service.clock_,
                   [&service, this] { service.Reindex(*this); }) {}

        LiveRoom room;
        Rooms::iterator self;
        Owners::iterator owner;
        /// 0 until it has been made room for.
        std::uint64_t serial = 0;
        std::optional<DueKey> due;
        /// Its place among the empty rooms, the longest empty first.
        std::optional<std::uint64_t> emptyOrder;
        /// What it counts, while empty, towards the budget of the empty rooms.
        size_t chargedBytes = 0;
        bool joinable = false;
    };

    void Greet(Connection& client, const wire::Message& hello);
    /// Makes the address's next entry by name wait once it has missed too often, and dismisses a client that
    /// goes on.
    void OnMiss(Session& session);
    /// Count and time, as of now.
    Misses MissesOf(const std::string& address) const;
    /// Whether that client may make another room, which may take one of its empty ones away.
    bool MakeRoomFor(const Session& session);
    /// Indexes a room that has just been made room for.
    void Register(Rooms::iterator made);
    /// Brings a room's places in the indexes up to date with its state.
    void Reindex(Hosted& hosted);
    /// Lets the rooms that have been empty longest make way until the empty ones are within their budget.
    void KeepEmptyRoomsWithinBudget(const Hosted& spared);
    /// Removes a room that nobody is in.
    void Forget(Hosted& hosted);
    Session& SessionOf(Connection& client);
    std::optional<wire::rooms::Failure> Enter(Session& session, wire::rooms::EntryKind kind,
                                              const std::string& name, const wire::Table& details);
    std::optional<wire::rooms::Failure> EnterRandom(Session& session, const wire::Table& expected);
    std::optional<wire::rooms::Failure> Rejoin(Session& session, LiveRoom& room);
    void Seat(Session& session, LiveRoom& room);
    void Leave(Session& session, bool keepSeat);
    /// Takes an active player out of a room and ends that player's connection.
    void Expel(LiveRoom& room, int actor, bool keepSeat);

    const Clock& clock_;
    const RoomLimits limits_;
    std::unordered_map<Connection*, Session> sessions_;
    Rooms rooms_;
    std::uint64_t lastSerial_ = 0;
    std::map<DueKey, Hosted*> due_;
    /// The rooms that a random join may find: visible, open, not full, and not empty.
    LobbyIndex joinable_;
    Owners owners_;
    /// Those that nobody is in, by emptyOrder, and what they count together.
    std::map<std::uint64_t, Hosted*> emptyRooms_;
    std::uint64_t lastEmptyOrder_ = 0;
    size_t emptyRoomBytes_ = 0;
    std::unordered_map<std::string, Misses> misses_;
    Clock::Duration nextMissSweep_{};
};

}  // namespace services
