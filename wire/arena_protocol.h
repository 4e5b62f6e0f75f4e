#pragma once

#include <cstdint>

#include "wire/link_protocol.h"

/// The game server's messages; see docs/protocols/arena.md.
namespace wire::arena {

inline constexpr std::uint16_t kPort = 9933;
inline constexpr int kVersion = 1;

/// From the client.
enum class Request : Byte {
    /// [int version, string zone]
    Hello = link::kFirstServiceOperation,
    /// [string login name, string password, string zone, table parameters]
    Login,
    /// []
    Logout,
    /// [string room]
    JoinRoom,
    /// []
    LeaveRoom,
    /// [string command, table parameters, string room or empty for the zone]
    Command,
};

/// From the server.
enum class Notice : Byte {
    /// []
    Welcome = link::kFirstServiceOperation,
    /// [string user]
    LoggedIn,
    /// [string message]
    LoginRefused,
    /// [string room]
    RoomJoined,
    /// [string message]
    RoomJoinRefused,
    /// [string user, string room]
    UserEntered,
    /// [string user, string room]
    UserLeft,
    /// [string command, table parameters]
    Reply,
    /// [string room]
    RoomAdded,
    /// [string message]
    RoomCreationRefused,
    /// [string user, table changed variables]
    UserVariablesChanged,
    /// [table message]
    ObjectMessage,
};

}  // namespace wire::arena
