#pragma once

#include <map>
#include <memory>
#include <string>
#include <unordered_map>

#include "services/rooms/live_room.h"
#include "services/rooms/room_limits.h"

namespace services {

/// The stand-in for the realtime room service (docs/protocols/rooms.md): who is connected, and how they get
/// into rooms and out of them.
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

    void Greet(Connection& client, const wire::Message& hello);
    /// Makes the address's next entry by name wait once it has missed too often, and dismisses a client that
    /// goes on.
    void OnMiss(Session& session);
    /// Count and time, as of now.
    Misses MissesOf(const std::string& address) const;
    /// Whether that client may make another room, which may take one of its empty ones away.
    bool MakeRoomFor(const Session& session);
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
    std::map<RoomKey, LiveRoom> rooms_;
    std::unordered_map<std::string, Misses> misses_;
};

}  // namespace services
