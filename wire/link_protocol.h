#pragma once

#include "wire/value.h"

/// What the connections to the room service and to the game server have in common; see
/// docs/protocols/link.md.
namespace wire::link {

enum class Operation : Byte {
    /// Client: [long stamp].
    Ping = 1,
    /// Server: [long the ping's stamp, long server milliseconds].
    Pong = 2,
    /// Client: []. Asks to be told when the server has sent all that it owes so far.
    Barrier = 3,
    /// Server: [].
    BarrierReached = 4,
    /// Client: [int milliseconds]. It will be silent for up to that long; its next ping ends the absence.
    Away = 5,
    /// Server: [byte GoodbyeReason], before it closes the connection.
    Goodbye = 6,
};

/// Operations from this one on belong to the service.
inline constexpr Byte kFirstServiceOperation = 16;

enum class GoodbyeReason : Byte { Dismissed = 0, TimedOut = 1, Malformed = 2 };

inline constexpr int kPingIntervalMilliseconds = 1000;
/// Either side gives the other up after this much silence.
inline constexpr int kSilenceLimitMilliseconds = 10'000;
inline constexpr int kLongestAbsenceMilliseconds = 60'000;

}  // namespace wire::link
