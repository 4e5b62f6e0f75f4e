#pragma once

#include <cstddef>

namespace services {

/// What one client of a socket service may cost the others. The defaults lie far above the traffic of any
/// game, so that only a client that floods on purpose meets them.
struct TransportLimits {
    /// What may wait to be written to one client before it is dropped. The others' sending is limited
    /// below, so only a client that is sent far more than this, and reads none of it, comes near it.
    std::size_t mostUnsentBytes = 16 * 1024 * 1024;
    /// What one client's requests may put on the other clients' queues: a burst, and then so much a second.
    /// A client past it is held: its further requests wait until it is back within it.
    std::size_t relayBurstBytes = 1024 * 1024;
    std::size_t relayBytesPerSecond = 64 * 1024;
    /// The requests that may wait behind a hold; one more drops the client.
    std::size_t mostHeldRequests = 32;
    /// What may wait for a client that does not read, while the others go on: from any one sender, and from
    /// all of them. A sender past either is held until that client has read all that waits for it, or is
    /// gone, so that a client who is away is dropped for its own silence and never for what others sent.
    std::size_t mostUnreadFromOneSender = 1024 * 1024;
    std::size_t mostUnreadFromOthers = 4 * 1024 * 1024;
};

}  // namespace services
