#pragma once

#include <chrono>
#include <functional>
#include <string_view>

namespace services {

/// The game server's waits, and whom it lets in.
struct ArenaSettings {
    /// How long a lobby waits for more players.
    std::chrono::seconds lobbyTime{10};
    /// A logged-in client that sends no PONG for this long is dropped. Longer than any pause that a game
    /// allows.
    std::chrono::seconds pongTimeout{90};
    /// How long a game waits for a player who dropped before it counts that player as gone.
    std::chrono::seconds rejoinTime{30};
    /// How long a finished game keeps its result for players who come back.
    std::chrono::seconds resultTime{120};
    /// Whether a token is that user's. LocalServices fills it, if it is empty, with a check for local
    /// accounts.
    std::function<bool(std::string_view token, std::string_view userId)> acceptsLogin;
};

}  // namespace services
