// What the room client makes of the service's messages. Any handler may destroy the client.

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/net/internal/link.h"
#include "engine/net/network_view.h"
#include "engine/net/room_client.h"

namespace engine {

using wire::Byte;
using wire::Message;
using wire::Table;
using wire::rooms::EntryKind;
using wire::rooms::Notice;

void RoomClient::Dispatch() {
    // Without a measurement from this link the former offset stays, so the shared clock does not
    // jump back to the local one.
    serverOffsetMilliseconds_ = link_->ServerOffsetMilliseconds().value_or(serverOffsetMilliseconds_);
    // Tells whether the client still exists after a handler has run. No member may be touched
    // before asking it.
    const Ref<RoomClient> alive(this);
    // The link stays valid throughout the loop: a handler's `Disconnect` merely closes it, and it
    // is released in `ReportEnd`, after the loop.
    while (const std::optional<Message> message = link_->Receive()) {
        try {
            Deliver(*message);
        } catch (const wire::Error& error) {
            Log::Warning("The room service sent a malformed message: {}", error.what());
            // The error may come after a handler has destroyed the client, hence the question
            // before the link is used.
            if (alive) link_->Close(DisconnectCause::ConnectionLost);
        }
        if (!alive) return;
    }
    // Asked after the queue is empty, so messages that came before the end are still delivered
    // ahead of Disconnected.
    if (link_->EndCause()) ReportEnd();
}

void RoomClient::ReportEnd() {
    // Copied, because the next line destroys the link that holds it.
    const DisconnectCause cause = *link_->EndCause();
    link_.reset();
    state_ = PeerState::Disconnected;
    ForgetRoom();
    // Comes last, with the state already Disconnected and the room gone, so a handler may call
    // `Connect` at once or destroy the client.
    Disconnected.Raise(cause);
}

void RoomClient::Deliver(const Message& message) {
    switch (static_cast<Notice>(message.operation)) {
        case Notice::Welcome: return OnWelcome();
        case Notice::Entered: return OnEntered(message);
        case Notice::EntryRefused: return OnEntryRefused(message);
        // The room is forgotten first, so a handler of LeftRoom finds itself outside and can enter
        // another room directly.
        case Notice::Left: ForgetRoom(); return LeftRoom.Raise();
        default:
            if (!room_) throw wire::Error("news of a room that the client is not in");
            // News sent before the service handled the leave can still arrive. It is dropped
            // without an error, and the room keeps the state it had.
            if (!leaving_) DeliverInRoom(message);
    }
}

void RoomClient::DeliverInRoom(const Message& message) {
    const auto number = [&message](size_t index) { return message.Get<int>(index); };
    switch (static_cast<Notice>(message.operation)) {
        case Notice::PlayerEntered: {
            const RoomPlayer player = RoomPlayer::FromTable(message.Get<Table>(0));
            // Also replaces the entry of a player who comes back to a kept seat. The event gets
            // the local copy, which remains valid whatever a handler does to the room.
            room_->players[player.actor] = player;
            return PlayerEntered.Raise(player);
        }
        case Notice::PlayerLeft: return OnPlayerLeft(number(0), message.Get<bool>(1));
        // Stored before the event, so `IsMaster` already gives the new answer in the handlers.
        case Notice::MasterChanged: room_->masterActor = number(0); return MasterChanged.Raise(number(0));
        case Notice::Event: return EventReceived.Raise({message.Get<Byte>(1), number(0), message.Field(2)});
        case Notice::PropertiesChanged:
            return OnPropertiesChanged(number(0), number(1), message.Get<Table>(2));
        case Notice::OpenChanged:
            if (number(0) == localActor_) --unconfirmedOpenWrites_;
            // After closing and reopening at once the count is 2. The echo of the close makes it 1
            // and is skipped, and that of the reopening makes it 0 and is applied. A change by
            // someone else in between is skipped too.
            if (unconfirmedOpenWrites_ <= 0) room_->open = message.Get<bool>(1);
            return;
        case Notice::Instantiated:
            BuildObject({number(0), number(1)}, message.Get<std::string>(2), message.Get<wire::Array>(3));
            return;
        case Notice::Destroyed: return DestroyObject({number(0), number(1)});
        case Notice::Called: return OnCalled(message);
        default: throw wire::Error("unknown operation");
    }
}

void RoomClient::OnWelcome() {
    if (state_ != PeerState::Connecting) throw wire::Error("a second welcome");
    // Must precede the rejoin, as `Enter` refuses unless connected.
    state_ = PeerState::Connected;
    const bool rejoining = rejoinOnWelcome_;
    // Sent before Connected is raised, so an entry that a handler tries is refused instead of
    // getting in ahead of the rejoin.
    if (rejoining) RejoinRoom(lastRoomName_);

    const Ref<RoomClient> alive(this);
    Connected.Raise();
    // The handlers of Connected may have destroyed the client or disconnected it. `rejoining` is a
    // local copy, so reading it needs no living client.
    if (alive && IsConnected() && !rejoining) Ready.Raise();
}

void RoomClient::OnEntered(const Message& message) {
    const int actor = message.Get<int>(0);
    Room room = Room::FromTable(message.Get<Table>(1));
    // Checked before the old state is touched. Other code relies on the local actor having a seat,
    // such as the write of its own properties.
    if (!room.players.contains(actor)) throw wire::Error("a room without this client's seat");

    // Also clears `entering_`, which ends the entry that `Enter` began.
    ForgetRoom();
    localActor_ = actor;
    lastRoomName_ = room.name;
    room_ = std::move(room);
    JoinedRoom.Raise();
}

void RoomClient::OnEntryRefused(const Message& message) {
    const EntryKind kind{message.Get<Byte>(0)};
    const auto failure = static_cast<RoomFailure>(message.Get<int>(1));
    const std::string& text = message.Get<std::string>(2);
    // Cleared before the event, so a handler can try again at once, for example by creating a room
    // after JoinRandomFailed.
    entering_ = false;
    switch (kind) {
        case EntryKind::Random: return JoinRandomFailed.Raise(failure, text);
        case EntryKind::Create: return CreateFailed.Raise(failure, text);
        // Join, JoinOrCreate and Rejoin share this event.
        default: return JoinFailed.Raise(failure, text);
    }
}

void RoomClient::OnPlayerLeft(int actor, bool keepsSeat) {
    // A kept seat remains in the room, so the second notice, when the seat runs out, still finds
    // its player and passes this check.
    if (actor == localActor_ || !FindPlayer(actor)) throw wire::Error("the leaver is not another player");
    room_->players[actor].inactive = keepsSeat;
    // A copy, since the entry may be erased on the next line and the handlers still need the
    // player.
    const RoomPlayer leaver = room_->players[actor];
    if (!keepsSeat) room_->players.erase(actor);
    PlayerLeft.Raise(leaver);
}

void RoomClient::OnPropertiesChanged(int writer, int target, const Table& properties) {
    Table& stored = PropertiesOf(target);
    for (const auto& [key, value] : properties) {
        const auto unconfirmed = unconfirmedWrites_.find({target, key});
        if (unconfirmed != unconfirmedWrites_.end()) {
            // A write of ours that is still on its way comes after this one in the service's order, so
            // applying this one would only turn the value back for a moment.
            if (writer != localActor_ || --unconfirmed->second > 0) continue;
            unconfirmedWrites_.erase(unconfirmed);
        }
        stored[key] = value;
    }
    // Listeners get the properties as the service sent them, including those skipped above, so the
    // stored value of a key can be newer than the one in the event.
    if (target != wire::rooms::kWholeRoom) return PlayerPropertiesChanged.Raise(target, properties);

    const Ref<RoomClient> alive(this);
    RoomPropertiesWritten.Raise(writer, properties);
    if (alive) RoomPropertiesChanged.Raise(properties);
}

void RoomClient::OnCalled(const Message& message) {
    const auto view = views_.find({message.Get<int>(1), message.Get<int>(2)});
    // A call can arrive for an object that is already gone or was never built here. It is dropped.
    if (view == views_.end() || !view->second) return;
    view->second->Receive(message.Get<std::string>(3), {message.Get<int>(0), message.Get<wire::Array>(4)});
}

}  // namespace engine
