/*
 * Speaks the arena protocol over a Link and turns the server's notices into events. Connect opens
 * the link and sends Hello, and the first Welcome opens the way for the other requests. Incoming
 * messages wait in the link until ProcessEvents hands them to Deliver; once none is left and the
 * link has ended, ReportEnd clears the state and tells the owner. Handlers may destroy the client,
 * so members are not touched after an event is raised unless a Ref has been checked.
 */
#include "engine/net/arena_client.h"

#include <fmt/core.h>

#include "engine/net/internal/link.h"

namespace engine {

using wire::Message;
using wire::Table;
using wire::arena::Notice;
using wire::arena::Request;

ArenaClient::ArenaClient() = default;
ArenaClient::~ArenaClient() = default;

std::string ArenaClient::Version() {
    return std::to_string(wire::arena::kVersion);
}

void ArenaClient::Connect(const ArenaSettings& settings) {
    if (link_ && link_->IsOpen()) return;
    connected_ = welcomed_ = false;
    link_ = std::make_unique<Link>(settings.host, settings.port);
    // Goes to the link directly, because Send refuses everything until Welcome has set connected_.
    link_->Send(Message(Request::Hello, wire::arena::kVersion, settings.zone));
}

void ArenaClient::Disconnect() {
    connected_ = false;
    room_.clear();
    // Before Welcome the link is dropped, and with it any report of its end. After Welcome it is
    // closed but kept, so that ProcessEvents can find the end cause and raise ConnectionLost.
    if (!welcomed_) link_.reset();
    if (link_) link_->Close(DisconnectCause::ByClient);
}

void ArenaClient::ProcessEvents() {
    const Ref<ArenaClient> alive(this);
    // alive is tested first: once a handler has destroyed the client, even reading link_ would be
    // invalid.
    while (alive && link_) {
        const std::optional<Message> message = link_->Receive();
        if (!message) {
            // The end is looked at only when no message is left, so what arrived before it is
            // delivered first.
            if (link_->EndCause()) ReportEnd();
            return;
        }
        try {
            Deliver(*message);
        } catch (const wire::Error& error) {
            // Closed before the event is raised, since a LogError handler may destroy the client.
            link_->Close(DisconnectCause::ConnectionLost);
            LogError.Raise(fmt::format("The game server sent a malformed message: {}", error.what()));
        }
    }
}

void ArenaClient::RemoveAllHandlers() {
    for (EventBase* event : std::initializer_list<EventBase*>{
             &ConnectionResult, &ConnectionLost, &LoggedIn, &LoginError, &RoomJoined, &RoomJoinError,
             &UserEnteredRoom, &UserLeftRoom, &RoomAdded, &RoomCreationError, &Reply, &UserVariablesChanged,
             &ObjectMessage, &ConnectionRetry, &ConnectionResumed, &UdpInitialised, &LogInfo, &LogWarning,
             &LogError}) {
        event->Clear();
    }
}

bool ArenaClient::Login(const std::string& loginName, const std::string& password, const std::string& zone,
                        Table parameters) {
    return Send(Message(Request::Login, loginName, password, zone, std::move(parameters)));
}

bool ArenaClient::Logout() {
    // Forgotten without waiting for an answer, so SendToRoom refuses from here on.
    room_.clear();
    return Send(Message(Request::Logout));
}

bool ArenaClient::JoinRoom(const std::string& room) {
    return Send(Message(Request::JoinRoom, room));
}

bool ArenaClient::LeaveRoom() {
    room_.clear();
    return Send(Message(Request::LeaveRoom));
}

bool ArenaClient::SendToZone(const std::string& command, Table parameters) {
    // The last field names the room; SendToRoom fills it where this leaves it empty.
    return Send(Message(Request::Command, command, std::move(parameters), ""));
}

bool ArenaClient::SendToRoom(const std::string& command, Table parameters) {
    return !room_.empty() && Send(Message(Request::Command, command, std::move(parameters), room_));
}

bool ArenaClient::Send(const Message& message) {
    // connected_ is only true while link_ exists, so testing it first also guards the pointer.
    return connected_ && link_->Send(message);
}

void ArenaClient::Deliver(const Message& message) {
    const auto text = [&message](size_t index) -> const std::string& {
        return message.Get<std::string>(index);
    };
    switch (static_cast<Notice>(message.operation)) {
        case Notice::Welcome:
            // A second Welcome on the same link leaves the switch and is treated like an unknown
            // operation, by the throw below.
            if (std::exchange(welcomed_, true)) break;
            connected_ = true;
            return ConnectionResult.Raise(true);
        case Notice::LoggedIn: return LoggedIn.Raise(text(0));
        case Notice::LoginRefused: return LoginError.Raise(text(0));
        // room_ is set first, so that a handler can already call SendToRoom. The event carries the
        // message's own string, because a handler may change room_ or destroy the client.
        case Notice::RoomJoined: room_ = text(0); return RoomJoined.Raise(text(0));
        case Notice::RoomJoinRefused: return RoomJoinError.Raise(text(0));
        case Notice::UserEntered: return UserEnteredRoom.Raise(text(0), text(1));
        case Notice::UserLeft: return UserLeftRoom.Raise(text(0), text(1));
        case Notice::Reply: return Reply.Raise(text(0), message.Get<Table>(1));
        case Notice::RoomAdded: return RoomAdded.Raise(text(0));
        case Notice::RoomCreationRefused: return RoomCreationError.Raise(text(0));
        case Notice::UserVariablesChanged: return UserVariablesChanged.Raise(text(0), message.Get<Table>(1));
        case Notice::ObjectMessage: return ObjectMessage.Raise(message.Get<Table>(0));
    }
    throw wire::Error("unexpected operation");
}

void ArenaClient::ReportEnd() {
    const std::string reason(NameOf(*link_->EndCause()));
    // Everything is reset before the first event, so a handler finds the client unconnected and
    // can call Connect at once. The reason was copied above because the link goes here.
    link_.reset();
    room_.clear();
    connected_ = false;
    const bool wasConnected = std::exchange(welcomed_, false);

    const Ref<ArenaClient> alive(this);
    LogInfo.Raise(fmt::format("The connection to the game server ended: {}", reason));
    if (!alive) return;
    // A link that was welcomed reports a loss; one that never got that far reports a failed
    // attempt.
    if (wasConnected) return ConnectionLost.Raise(reason);
    ConnectionResult.Raise(false);
}

}  // namespace engine
