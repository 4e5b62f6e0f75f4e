#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "services/common/clock.h"
#include "services/transport/protocol.h"
#include "wire/room_protocol.h"

namespace services {

/// One room of the room service: its seats, properties and objects, and the one order in which its members
/// hear of everything. A method that throws wire::Error has changed nothing.
class LiveRoom {
public:
    /// Throws wire::Error for properties too large to tell a newcomer, or too many lobby keys. `onChanged`
    /// hears of every change to what the accessors below tell, other than to the size of a room that
    /// somebody is in.
    LiveRoom(std::string name, std::string creator, wire::rooms::RoomOptions options, const Clock& clock,
             std::function<void()> onChanged = {});

    const std::string& Name() const { return state_.name; }
    /// The identity of the client that made it.
    const std::string& Creator() const { return creator_; }
    /// Since when it has had no active player, if it has none.
    std::optional<Clock::Duration> EmptySince() const { return emptySince_; }
    bool IsOpen() const { return state_.open; }
    bool IsVisible() const { return options_.visible; }
    bool IsFull() const;
    /// When Tick has something to do, or the room expires, if ever.
    std::optional<Clock::Duration> NextDue() const;
    /// Roughly what it keeps in memory, its seats and objects aside.
    size_t HeldBytes() const;

    /// Those of its lobby keys that its properties hold, with their values: what a random join matches.
    wire::Table LobbyValues() const;
    /// Why that client may not take a new seat, if it may not.
    std::optional<wire::rooms::Failure> JoinObstacle(const std::string& identity) const;
    /// 0 when that client has no seat.
    int ActorOf(const std::string& identity) const;
    /// Null for an inactive or unknown actor.
    Connection* ConnectionOf(int actor) const;
    /// Which of the room's places, from 0, that actor's seat is: a seat that is freed leaves its place to
    /// the next newcomer. -1 for an unknown actor.
    int PlaceOf(int actor) const;
    /// The place that client's entry would take: that of its seat, or else the lowest free one.
    int PlaceFor(const std::string& identity) const;
    int MasterActor() const { return state_.masterActor; }

    /// Seats a client: as its inactive actor if it has one, or else as a new one. Returns the actor. Throws
    /// wire::Error, and keeps nothing of the entry, where the room cannot be described to it.
    int Enter(Connection& client, const std::string& identity);
    void Leave(int actor, bool keepSeat);

    /// Carries out an active member's request, other than one that makes somebody enter or leave.
    void Serve(int actor, const wire::Message& request);
    /// Tells the sender of a write that it did not take place, by echoing what is stored.
    void Refuse(int actor, const wire::Message& request);

    /// Frees the seats whose time is up.
    void Tick();
    bool HasExpired() const;

private:
    struct Seat {
        std::string identity;
        Connection* client = nullptr;
        int place = 0;
        /// While inactive.
        Clock::Duration keptUntil{};
    };
    /// An object's owner and its number among that owner's.
    using ObjectKey = std::pair<int, int>;

    /// The lowest place that no seat takes.
    int FreePlace() const;
    wire::Table& PropertiesOf(int actor, int target);
    void SetProperties(int actor, int target, const wire::Table& properties);
    void SetMaster(int actor);
    void Instantiate(int actor, const wire::Message& request);
    void DestroyObject(ObjectKey key);
    void Broadcast(const wire::Message& notice, int exceptActor = 0) const;
    void Relay(int sender, const wire::Message& notice, wire::Byte receivers,
               const wire::IntArray& listed) const;

    const Clock& clock_;
    const std::string creator_;
    wire::rooms::Room state_;
    /// Without the properties, which state_ holds.
    const wire::rooms::RoomOptions options_;
    std::map<int, Seat> seats_;
    /// The frames that replay the objects to a client who enters.
    std::map<ObjectKey, wire::Bytes> objects_;
    int lastActor_ = 0;
    std::optional<Clock::Duration> emptySince_;
    const std::function<void()> onChanged_;
};

}  // namespace services
