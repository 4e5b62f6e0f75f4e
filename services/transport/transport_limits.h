#pragma once

#include <cstddef>

namespace services {

/// What a payer may put on the other clients' queues: a burst, and then so much a second.
struct Allowance {
    std::size_t burstBytes = 0;
    std::size_t bytesPerSecond = 0;
};

/// What one client of a socket service may cost the others. The defaults lie far above the traffic of any
/// game, so that only a client that floods on purpose meets them; docs/protocols/link.md has the reasons.
struct TransportLimits {
    /// What may wait to be written to one client before it is dropped. What the others may send it is
    /// limited by their allowances, so only a client that reads nothing for far longer than an absence
    /// comes near it.
    std::size_t mostUnsentBytes = 16 * 1024 * 1024;
    /// What one client's requests may put on the other clients' queues, shared by all the connections
    /// that a protocol gives one payer. A client past it, or past the allowance of any other payer that
    /// the protocol names for it, is held: its further requests wait until it is back within.
    Allowance relay{.burstBytes = 1024 * 1024, .bytesPerSecond = 64 * 1024};
    /// The requests that may wait behind a hold; one more drops the client.
    std::size_t mostHeldRequests = 32;
    /// The messages taken from one client at one turn before the others get theirs.
    int mostMessagesPerTurn = 64;
    /// Connections from one IP address at once. A further one is told goodbye and closed.
    int mostConnectionsPerAddress = 64;
};

}  // namespace services
