#pragma once

#include <string_view>

namespace engine {

/// Why a connection to a service ended, or never began.
enum class DisconnectCause {
    /// This client asked for it.
    ByClient,
    /// The server sent this client away: it was kicked, replaced, refused or not understood.
    ByServer,
    /// One side heard nothing of the other for too long.
    TimedOut,
    ConnectFailed,
    /// The network or the server went away.
    ConnectionLost,
};

constexpr std::string_view NameOf(DisconnectCause cause) {
    switch (cause) {
        case DisconnectCause::ByClient: return "ByClient";
        case DisconnectCause::ByServer: return "ByServer";
        case DisconnectCause::TimedOut: return "TimedOut";
        case DisconnectCause::ConnectFailed: return "ConnectFailed";
        case DisconnectCause::ConnectionLost: return "ConnectionLost";
    }
    return {};
}

}  // namespace engine
