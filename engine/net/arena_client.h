#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "wire/arena_protocol.h"
#include "wire/message.h"

namespace engine {

class Link;

struct ArenaSettings {
    std::string host;
    int port = wire::arena::kPort;
    std::string zone;
};

/// One connection to the game server of the mini-games' battles and tournaments (docs/protocols/arena.md).
/// Its events wait until the owner calls ProcessEvents. A handler may do anything, even destroy the client.
/// Destroying it closes the connection, after sending what is queued, and raises nothing.
class ArenaClient : public Tracked {
public:
    ArenaClient();
    ~ArenaClient() override;

    /// ConnectionResult follows. Does nothing while a connection exists or is being made.
    void Connect(const ArenaSettings& settings);
    /// ConnectionLost follows if it was connected; an attempt is given up silently.
    void Disconnect();
    /// True from ConnectionResult(true) until Disconnect or ConnectionLost.
    bool IsConnected() const { return connected_; }
    /// Raises the events that have arrived. Call it once a frame.
    void ProcessEvents();
    void RemoveAllHandlers();

    static std::string Version();
    static std::string ConnectionMode() { return "Socket"; }
    /// Empty outside a room. The server may put the client into one by itself.
    const std::string& LastJoinedRoom() const { return room_; }

    // Each request gives false, and is dropped, when there is no connection.

    bool Login(const std::string& loginName, const std::string& password, const std::string& zone,
               wire::Table parameters);
    bool Logout();
    bool JoinRoom(const std::string& room);
    bool LeaveRoom();
    /// Parameters keep their types: bool, int, int64_t, double, std::string and wire::Text.
    bool SendToZone(const std::string& command, wire::Table parameters = {});
    /// To the last joined room; false also when there is none.
    bool SendToRoom(const std::string& command, wire::Table parameters = {});

    Event<bool> ConnectionResult;
    /// With the name of the DisconnectCause.
    Event<const std::string&> ConnectionLost;
    /// With the user's public name. No event ever carries a login name.
    Event<const std::string&> LoggedIn;
    Event<const std::string&> LoginError;
    Event<const std::string&> RoomJoined;
    Event<const std::string&> RoomJoinError;
    /// With the user and the room.
    Event<const std::string&, const std::string&> UserEnteredRoom;
    Event<const std::string&, const std::string&> UserLeftRoom;
    Event<const std::string&> RoomAdded;
    Event<const std::string&> RoomCreationError;
    /// With the command and its parameters; read them with wire::Find.
    Event<const std::string&, const wire::Table&> Reply;
    /// With the user and the variables that changed.
    Event<const std::string&, const wire::Table&> UserVariablesChanged;
    Event<const wire::Table&> ObjectMessage;

    // For transports that resume a connection by themselves or open a UDP channel. TCP raises none of them.

    Event<> ConnectionRetry;
    Event<> ConnectionResumed;
    Event<bool> UdpInitialised;

    // The client's own diagnostics.

    Event<const std::string&> LogInfo;
    Event<const std::string&> LogWarning;
    Event<const std::string&> LogError;

private:
    bool Send(const wire::Message& message);
    void Deliver(const wire::Message& message);
    void ReportEnd();

    std::unique_ptr<Link> link_;
    bool connected_ = false;
    /// Whether the present link got as far as ConnectionResult(true).
    bool welcomed_ = false;
    std::string room_;
};

}  // namespace engine
