#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/net/disconnect_cause.h"
#include "wire/message.h"
#include "wire/room_protocol.h"

namespace engine {

class Link;
class NetworkView;
class Object;

using wire::rooms::Receivers;
using wire::rooms::RoomOptions;
using Room = wire::rooms::Room;
using RoomPlayer = wire::rooms::Player;
using RoomFailure = wire::rooms::Failure;

enum class PeerState { Disconnected = 0, Connecting = 1, Connected = 3, Disconnecting = 4 };
std::string_view NameOf(PeerState state);

struct RoomSettings {
    /// Clients meet only those with the same id, so each game has its own.
    std::string applicationId;
    /// What the service's journal calls this client, such as the account number. Peers never see it.
    std::string label;
    /// What a seat is kept for. Empty means the device's id.
    std::string identity;
    /// Empty means the address that the host gave the module.
    std::string host;
    int port = wire::rooms::kPort;
};

/// An event as it arrives.
struct RoomEvent {
    wire::Byte code = 0;
    /// Stamped by the service, so it can be trusted; the payload cannot.
    int sender = 0;
    wire::Value payload;
};

/// The client of the room service (docs/protocols/rooms.md). Its events come only from the network phase of a
/// frame, never from inside the call that asked, and in the one order that all members of a room see. So
/// `MasterActor()` during an event is who was master when the service passed that event on.
/// A request that cannot start gives false and does nothing. Requests leave at the end of the frame.
class RoomClient : public Tracked {
public:
    RoomClient();
    ~RoomClient() override;

    // The connection.

    /// Only while disconnected. Ready or Disconnected follows.
    bool Connect(RoomSettings settings);
    /// Only while disconnected, and after having been in a room. JoinedRoom, JoinFailed or Disconnected
    /// follows; Ready does not.
    bool ReconnectAndRejoin();
    /// Sends what is queued first. A seat in a room is kept. Disconnected follows.
    void Disconnect();
    /// Sends what is queued now.
    void Flush();

    PeerState State() const { return state_; }
    bool IsConnected() const { return state_ == PeerState::Connected; }
    /// The latest round trip, measured once a second.
    int PingMilliseconds() const;
    /// The clock that all clients share, in milliseconds. It wraps; see MillisecondsSince.
    std::int32_t ServerTime() const;
    std::int32_t MillisecondsSince(std::int32_t serverTime) const;

    // Getting into a room and out of it. JoinedRoom or the named failure follows.

    /// JoinRandomFailed.
    bool JoinRandomRoom(wire::Table expectedProperties);
    /// CreateFailed.
    bool CreateRoom(const std::string& name, const RoomOptions& options);
    /// JoinFailed, as for the next two.
    bool JoinRoom(const std::string& name);
    bool JoinOrCreateRoom(const std::string& name, const RoomOptions& options);
    /// Takes back a kept seat as the same actor, even in a closed room.
    bool RejoinRoom(const std::string& name);
    /// The room stays readable until LeftRoom, but nothing more is sent to it or heard from it.
    bool LeaveRoom(bool keepSeat = true);

    // The room.

    /// Null outside a room.
    const Room* CurrentRoom() const { return room_ ? &*room_ : nullptr; }
    bool IsInRoom() const { return room_.has_value(); }
    bool IsLeavingRoom() const { return leaving_; }
    /// Null outside a room, or when it has no such player.
    const RoomPlayer* FindPlayer(int actor) const;
    /// Of the present room or else the last one; -1 before the first.
    int LocalActor() const { return localActor_; }
    /// 0 outside a room.
    int MasterActor() const { return room_ ? room_->masterActor : 0; }
    bool IsMaster() const { return room_ && room_->masterActor == localActor_; }

    /// Every event is delivered reliably. Receivers::All includes the sender.
    bool RaiseEvent(wire::Byte code, wire::Value payload = {}, Receivers receivers = Receivers::All);
    bool RaiseEventFor(wire::IntArray actors, wire::Byte code, wire::Value payload = {});
    /// This client sees its own writes at once, and gets the change event later like everyone else.
    bool SetRoomProperties(const wire::Table& properties);
    bool SetPlayerProperties(const wire::Table& properties);
    bool SetRoomOpen(bool open);
    /// Any member may ask. It takes effect with MasterChanged, and not at all for an inactive player.
    bool SetMaster(int actor);
    /// Only the master's request counts. The player loses the seat and the connection.
    bool Kick(int actor);

    /// Builds the registered template of that name, with a NetworkView, here at once and on every client
    /// that is in the room or joins later. All copies go when the owner leaves. Empty on failure.
    Ref<Object> Instantiate(const std::string& templateName, Vec3 position = {}, Quat rotation = {});

    /// The service has accepted the connection, whatever it was made for.
    Event<> Connected;
    /// Follows Connected after Connect: the client may now look for a room.
    Event<> Ready;
    /// Also ends a stay in a room, without LeftRoom.
    Event<DisconnectCause> Disconnected;
    Event<> JoinedRoom;
    Event<> LeftRoom;
    Event<RoomFailure, const std::string&> JoinRandomFailed;
    Event<RoomFailure, const std::string&> JoinFailed;
    Event<RoomFailure, const std::string&> CreateFailed;
    /// Another player has joined or rejoined.
    Event<const RoomPlayer&> PlayerEntered;
    /// At once, with `inactive` set if the seat is kept; then again without it, should the seat run out.
    Event<const RoomPlayer&> PlayerLeft;
    /// With the new master. When the master leaves, this comes before PlayerLeft.
    Event<int> MasterChanged;
    Event<const wire::Table&> RoomPropertiesChanged;
    /// The same with the actor who wrote them, for values that only some may set. It comes first.
    Event<int, const wire::Table&> RoomPropertiesWritten;
    /// With the actor and what changed.
    Event<int, const wire::Table&> PlayerPropertiesChanged;
    Event<const RoomEvent&> EventReceived;

private:
    friend class NetworkView;
    /// A networked object's owner and its number among that owner's.
    using ObjectKey = std::pair<int, int>;
    /// kWholeRoom or an actor, and a key.
    using PropertyKey = std::pair<int, std::string>;

    void OpenLink();
    bool Enter(wire::rooms::EntryKind kind, const std::string& name, wire::Table details);
    bool SendToRoom(const wire::Message& message);
    bool WriteProperties(int target, const wire::Table& properties);
    wire::Table& PropertiesOf(int target);
    void ForgetRoom();

    void Dispatch();
    void ReportEnd();
    void Deliver(const wire::Message& message);
    void DeliverInRoom(const wire::Message& message);
    void OnWelcome();
    void OnEntered(const wire::Message& message);
    void OnEntryRefused(const wire::Message& message);
    void OnPlayerLeft(int actor, bool keepsSeat);
    void OnPropertiesChanged(int writer, int target, const wire::Table& properties);
    void OnCalled(const wire::Message& message);

    Ref<Object> BuildObject(ObjectKey key, const std::string& templateName, const wire::Array& pose);
    void DestroyObject(ObjectKey key);

    RoomSettings settings_;
    std::unique_ptr<Link> link_;
    PeerState state_ = PeerState::Disconnected;
    std::int64_t serverOffsetMilliseconds_ = 0;
    bool rejoinOnWelcome_ = false;
    bool entering_ = false;
    bool leaving_ = false;

    std::optional<Room> room_;
    std::string lastRoomName_;
    int localActor_ = -1;
    /// This client's writes that the service has yet to echo.
    std::map<PropertyKey, int> unconfirmedWrites_;
    int unconfirmedOpenWrites_ = 0;
    std::map<ObjectKey, Ref<NetworkView>> views_;
    int lastSerial_ = 0;
};

}  // namespace engine
