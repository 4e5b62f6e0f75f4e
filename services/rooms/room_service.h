#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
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
    /// Holds back an entry by name while the client's address waits for having missed too often, and one into
    /// a room while the place that it would take is past its allowance.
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
    /// The empty rooms that the clients of one address have made, the longest empty first, and what they
    /// count together towards the budget of the empty rooms.
    struct Holding {
        size_t bytes = 0;
        std::map<std::uint64_t, Hosted*> empty;
    };
    using Holdings = std::map<std::string, Holding>;
    /// A room, and where it stands in the indexes that spare the service from going through every room.
    struct Hosted {
        Hosted(RoomService& service, std::string name, std::string creator, std::string holder,
               wire::rooms::RoomOptions options)
            : room(std::move(name), std::move(creator), std::move(options), service.clock_,
                   [&service, this] { service.Reindex(*this); }),
              holder(std::move(holder)) {}
        // The room's hook holds its address, so it is neither copied nor moved.
        Hosted(const Hosted&) = delete;
        Hosted& operator=(const Hosted&) = delete;

        LiveRoom room;
        /// The address of the client that made it, which its emptiness is charged to.
        const std::string holder;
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
    /// Sets what an empty room counts towards the budget, for it and its holder.
    void ChargeEmptyRoom(Hosted& hosted, size_t bytes);
    /// Lets the rooms of those that hold the most make way, the longest empty of each first, until the empty
    /// ones are within their budget.
    void KeepEmptyRoomsWithinBudget(const Hosted& spared);
    /// Removes a room that nobody is in.
    void Forget(Hosted& hosted);
    Session& SessionOf(Connection& client);
    std::optional<wire::rooms::Failure> Enter(Session& session, wire::rooms::EntryKind kind,
                                              const std::string& name, const wire::Table& details);
    std::optional<wire::rooms::Failure> EnterRandom(Session& session, const wire::Table& expected);
    std::optional<wire::rooms::Failure> Rejoin(Session& session, LiveRoom& room);
    void Seat(Session& session, LiveRoom& room);
    /// From now on, what that client sends the others is charged to the place that it takes in the room too.
    void ChargeToPlace(Session& session, const LiveRoom& room);
    /// The name under which the members who sit in one place of a room, one after another, share an
    /// allowance.
    static std::string PlacePayer(const Hosted& hosted, int place);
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
    /// The rooms that nobody is in, by the address that made them, and those addresses by what they hold.
    Holdings holdings_;
    std::set<std::pair<size_t, std::string>> holders_;
    std::uint64_t lastEmptyOrder_ = 0;
    size_t emptyRoomBytes_ = 0;
    std::unordered_map<std::string, Misses> misses_;
    Clock::Duration nextMissSweep_{};
};

}  // namespace services
