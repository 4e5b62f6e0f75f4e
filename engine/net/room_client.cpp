// The room client's requests. What it makes of the service's messages is in room_client_dispatch.cpp.

#include "engine/net/room_client.h"

#include "engine/core/log.h"
#include "engine/core/loop.h"
#include "engine/core/template.h"
#include "engine/device/device.h"
#include "engine/net/internal/link.h"
#include "engine/net/network_view.h"

namespace engine {

using wire::Byte;
using wire::Message;
using wire::Table;
using wire::rooms::EntryKind;
using wire::rooms::kWholeRoom;
using wire::rooms::Request;

std::string_view NameOf(PeerState state) {
    switch (state) {
        case PeerState::Disconnected: return "Disconnected";
        case PeerState::Connecting: return "Connecting";
        case PeerState::Connected: return "Connected";
        case PeerState::Disconnecting: return "Disconnecting";
    }
    return {};
}

// Defined here, where `Link` is a complete type, as the `unique_ptr` to it requires.
RoomClient::RoomClient() = default;
RoomClient::~RoomClient() = default;

bool RoomClient::Connect(RoomSettings settings) {
    if (state_ != PeerState::Disconnected) return false;
    // The settings are kept with their defaults filled in, because `ReconnectAndRejoin` opens its
    // link from them without asking again.
    settings_ = std::move(settings);
    if (settings_.identity.empty()) settings_.identity = Device::UniqueId();
    if (settings_.host.empty()) settings_.host = Device::Option("RoomServiceHost", "127.0.0.1");
    // An earlier `ReconnectAndRejoin` leaves this set. `OnWelcome` would then go back to the old
    // room and hold Ready back.
    rejoinOnWelcome_ = false;
    OpenLink();
    return true;
}

bool RoomClient::ReconnectAndRejoin() {
    // `OnEntered` records the name and `ForgetRoom` leaves it alone, so it outlasts both the room
    // and the connection.
    if (state_ != PeerState::Disconnected || lastRoomName_.empty()) return false;
    rejoinOnWelcome_ = true;
    OpenLink();
    return true;
}

void RoomClient::OpenLink() {
    state_ = PeerState::Connecting;
    link_ = std::make_unique<Link>(settings_.host, settings_.port);
    // Hello is the first message on each link: `Enter` and `SendToRoom` refuse until the welcome
    // has made the state Connected.
    link_->Send(Message(Request::Hello, wire::rooms::kVersion, settings_.applicationId, settings_.identity,
                        settings_.label));
    // Owned by the link: it comes after the link's own poll, and an unconnected client costs a frame nothing.
    Loop::Network.Listen(*link_, [this] { Dispatch(); });
}

void RoomClient::Disconnect() {
    if (!link_) return;
    // From here on new requests are refused. The link itself stays until `Dispatch` sees that it
    // has ended, and `ReportEnd` then frees it and raises Disconnected.
    state_ = PeerState::Disconnecting;
    link_->Close(DisconnectCause::ByClient);
}

void RoomClient::Flush() {
    if (link_) link_->Flush();
}

int RoomClient::PingMilliseconds() const {
    return link_ ? link_->PingMilliseconds() : 0;
}

std::int32_t RoomClient::ServerTime() const {
    // The sum is cut to 32 bits, which is why the clock wraps. Compare two times with
    // `MillisecondsSince`, not with a plain less-than.
    return static_cast<std::int32_t>(Link::RealMilliseconds() + serverOffsetMilliseconds_);
}

std::int32_t RoomClient::MillisecondsSince(std::int32_t serverTime) const {
    // Subtracting in 64 bits avoids signed overflow, and the cut back to 32 bits undoes a wrap.
    // From 2147483600 to -2147483600 the difference is -4294967200, which becomes 96. This holds
    // for spans below 2^31 milliseconds, about 24 days.
    return static_cast<std::int32_t>(static_cast<std::int64_t>(ServerTime()) - serverTime);
}

bool RoomClient::JoinRandomRoom(Table expectedProperties) {
    return Enter(EntryKind::Random, "", std::move(expectedProperties));
}

bool RoomClient::CreateRoom(const std::string& name, const RoomOptions& options) {
    return Enter(EntryKind::Create, name, options.ToTable());
}

bool RoomClient::JoinRoom(const std::string& name) {
    return Enter(EntryKind::Join, name, {});
}

bool RoomClient::JoinOrCreateRoom(const std::string& name, const RoomOptions& options) {
    return Enter(EntryKind::JoinOrCreate, name, options.ToTable());
}

bool RoomClient::RejoinRoom(const std::string& name) {
    return Enter(EntryKind::Rejoin, name, {});
}

bool RoomClient::Enter(EntryKind kind, const std::string& name, Table details) {
    // One entry at a time. A room that is being left still counts as a room, so the next entry has
    // to wait for LeftRoom.
    if (!IsConnected() || entering_ || room_) return false;
    // Stays set until the room is entered, the entry is refused or the connection ends. If the
    // send fails it stays false, and another try is possible.
    entering_ = link_->Send(Message(Request::Enter, static_cast<Byte>(kind), name, std::move(details)));
    return entering_;
}

bool RoomClient::LeaveRoom(bool keepSeat) {
    // The flag is set after the send because `SendToRoom` refuses once it is set. For the same
    // reason a second leave returns false.
    if (!SendToRoom(Message(Request::Leave, keepSeat))) return false;
    leaving_ = true;
    return true;
}

const RoomPlayer* RoomClient::FindPlayer(int actor) const {
    if (!room_) return nullptr;
    const auto found = room_->players.find(actor);
    return found == room_->players.end() ? nullptr : &found->second;
}

bool RoomClient::RaiseEvent(Byte code, wire::Value payload, Receivers receivers) {
    return SendToRoom(
        Message(Request::Event, code, std::move(payload), static_cast<Byte>(receivers), wire::IntArray{}));
}

bool RoomClient::RaiseEventFor(wire::IntArray actors, Byte code, wire::Value payload) {
    const auto listed = static_cast<Byte>(Receivers::Listed);
    return SendToRoom(Message(Request::Event, code, std::move(payload), listed, std::move(actors)));
}

bool RoomClient::SetRoomProperties(const Table& properties) {
    return WriteProperties(kWholeRoom, properties);
}

bool RoomClient::SetPlayerProperties(const Table& properties) {
    return WriteProperties(localActor_, properties);
}

// Applies a write here before the service has confirmed it. The count for each target and key
// tells `OnPropertiesChanged` how many echoes are due, so that older values do not overwrite this
// one. Writing a key twice in a row makes its count 2. If the request cannot be sent, neither the
// values nor the counts change.
bool RoomClient::WriteProperties(int target, const Table& properties) {
    if (!SendToRoom(Message(Request::SetProperties, target, properties))) return false;
    for (const auto& [key, value] : properties) {
        PropertiesOf(target)[key] = value;
        ++unconfirmedWrites_[{target, key}];
    }
    return true;
}

Table& RoomClient::PropertiesOf(int target) {
    if (target == kWholeRoom) return room_->properties;
    // Checked first, because the index operator of the map would add an empty player. The caller
    // must have made sure that there is a room.
    if (!room_->players.contains(target)) throw wire::Error("properties of a player who is not in the room");
    return room_->players[target].properties;
}

bool RoomClient::SetRoomOpen(bool open) {
    if (!SendToRoom(Message(Request::SetOpen, open))) return false;
    room_->open = open;
    // Counted like the property writes, so that `OpenChanged` does not turn the flag back while an
    // echo is due.
    ++unconfirmedOpenWrites_;
    return true;
}

bool RoomClient::SetMaster(int actor) {
    // `FindPlayer` gives null outside a room too, so the request needs a present target. The local
    // `masterActor` is left as it is until the service's notice.
    return FindPlayer(actor) && SendToRoom(Message(Request::SetMaster, actor));
}

bool RoomClient::Kick(int actor) {
    return FindPlayer(actor) && SendToRoom(Message(Request::Kick, actor));
}

bool RoomClient::SendToRoom(const Message& message) {
    // The gate for all requests about the room. The order matters: the link exists whenever the
    // state is Connected, so it is not touched before that is known.
    return IsConnected() && room_ && !leaving_ && link_->Send(message);
}

Ref<Object> RoomClient::Instantiate(const std::string& templateName, Vec3 position, Quat rotation) {
    // Checked before anything is sent, so that the others are not told of an object that this
    // client cannot build.
    if (!FindTemplate(templateName)) {
        Log::Error("No template named {} is registered", templateName);
        return {};
    }
    const wire::Array pose{position.x, position.y, position.z, rotation.x,
                           rotation.y, rotation.z, rotation.w};
    // Together with the actor this identifies the object. A failed send uses up a number, and a
    // new room does not start the count again, so this client does not give the same number twice
    // until the int runs out.
    const int serial = ++lastSerial_;
    if (!SendToRoom(Message(Request::Instantiate, serial, templateName, pose))) return {};
    return BuildObject({localActor_, serial}, templateName, pose);
}

Ref<Object> RoomClient::BuildObject(ObjectKey key, const std::string& templateName, const wire::Array& pose) {
    const Template recipe = FindTemplate(templateName);
    Vec3 position;
    Quat rotation;
    // A pose must unpack into its seven numbers, three for the position and four for the rotation.
    // Otherwise nothing is built and the reference is empty.
    if (!recipe || !wire::Unpack(pose, position.x, position.y, position.z, rotation.x, rotation.y, rotation.z,
                                 rotation.w)) {
        Log::Warning("Actor {} made an object that cannot be built here", key.first);
        return {};
    }
    const auto build = [&](Ref<Object> object) {
        // The view is added and registered before the recipe runs, so what the recipe builds can
        // already find it on the object.
        views_[key] = object->Add<NetworkView>(this, key.first, key.second, key.first == localActor_);
        recipe.build(object);
    };
    return engine::Instantiate({recipe.name, build}, position, rotation);
}

void RoomClient::DestroyObject(ObjectKey key) {
    // Taken out of the map before anything else, even if the reference turns out empty. The loop
    // in `ForgetRoom` relies on this to come to an end. An unknown key does nothing.
    const auto entry = views_.extract(key);
    if (!entry || !entry.mapped()) return;
    // The object lasts until the end of the frame, and must not speak in a room that it is no part of.
    entry.mapped()->client_ = nullptr;
    entry.mapped()->GetObject().Destroy();
}

// Common to leaving, losing the connection and entering a room. Write counts must go with the
// room, since their echoes will not come and would block changes in the next one. `localActor_`
// and `lastRoomName_` stay for later use.
void RoomClient::ForgetRoom() {
    while (!views_.empty()) DestroyObject(views_.begin()->first);
    room_.reset();
    unconfirmedWrites_.clear();
    unconfirmedOpenWrites_ = 0;
    entering_ = leaving_ = false;
}

}  // namespace engine
