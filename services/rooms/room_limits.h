#pragma once

#include <chrono>
#include <cstddef>

#include "services/common/clock.h"
#include "services/transport/transport_limits.h"

namespace services {

/// What one client may make the room service keep, and how fast it may try names. Far above what a player
/// does; see docs/protocols/rooms.md.
struct RoomLimits {
    /// Live rooms that one identity of one application has made. Past it, its oldest empty room makes way
    /// for the new one, and without an empty one the new one is refused as unavailable.
    int mostRoomsPerCreator = 16;
    /// What the rooms that nobody is in may hold together, across the service: what each would send a
    /// newcomer, its lobby keys and identities, and kEmptyRoomOverheadBytes for the rest. Each counts for
    /// the address of the client that made it. Past it, the address that holds the most lets its room that
    /// has been empty longest make way, and so on.
    std::size_t mostEmptyRoomBytes = 32 * 1024 * 1024;
    /// What the members who sit in one place of a room, one after another, may send the others together,
    /// beside what each may send as itself. A room has at most wire::rooms::kMostPlayers places, so what its
    /// other members can put on the queue of one who is away for the longest absence, each place's last
    /// request included, stays below what may wait for a client.
    Allowance placeAllowance{.burstBytes = 256 * 1024, .bytesPerSecond = 8 * 1024};

    /// An entry by name misses when it does not take the client into a room that was there before. An
    /// address may miss so often without waiting; after each further miss, the next entry by name from any
    /// of its connections waits, first for so long and then twice as long each time, up to the longest.
    int freeMisses = 8;
    Clock::Duration firstMissPause = std::chrono::milliseconds(500);
    Clock::Duration longestMissPause = std::chrono::seconds(8);
    /// After which one miss is forgotten.
    Clock::Duration missForgiven = std::chrono::seconds(20);
    /// Misses on one connection that end it.
    int missesBeforeGoodbye = 24;
};

}  // namespace services
