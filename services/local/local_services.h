#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "services/arena/arena_settings.h"
#include "services/backend/backend_settings.h"
#include "services/common/clock.h"
#include "services/common/faults.h"
#include "services/common/journal.h"
#include "services/rooms/room_limits.h"
#include "services/transport/transport_limits.h"

namespace services {

class Backend;
class SocketServer;

struct LocalServicesSettings {
    /// An IP address of this machine. The ports are fixed, so services that run side by side each need their
    /// own.
    std::string address = "127.0.0.1";
    Clock::Mode clock = Clock::Mode::Real;
    Clock::UtcTime startUtc = std::chrono::system_clock::now();
    /// Empty writes none.
    std::filesystem::path journalFile;
    /// For tests: it grows for as long as the services run.
    bool keepJournalInMemory = false;
    ArenaSettings arena;
    /// Of the room service and the game server.
    TransportLimits transport;
    RoomLimits rooms;
    /// Its address is replaced by the one above.
    BackendSettings backend;
};

/// The room service, the game server and the REST backend on one address. They serve from their own threads
/// for as long as this exists; call it from one thread only.
class LocalServices {
public:
    /// Throws std::runtime_error when the address is taken or a file cannot be opened.
    explicit LocalServices(LocalServicesSettings settings = {});
    ~LocalServices();

    /// Whether some program already serves at that address.
    static bool AnswerAt(const std::string& address);

    const std::string& Address() const { return settings_.address; }
    const Clock& GetClock() const { return clock_; }
    /// Serves all that clients have sent so far, moves the clock, and does what has become due. A host that
    /// steps its own clock calls this with the same step before it lets the engine settle.
    void Advance(double seconds);

    /// Holds all that clients have sent to the room service and the game server so far.
    Journal& GetJournal();
    /// Throws std::logic_error while it is stopped.
    Backend& GetBackend();
    /// The REST requests that a fault is holding back until a later time.
    int DelayedRequestCount() const;

    /// Requests are named as in the journal; see docs/protocols.
    void AddFault(Fault fault);
    void ClearFaults();
    /// Closes a player's connection to the room service or the game server without a word. Empty means
    /// everyone.
    void CutConnection(Service service, const std::string& player = {});
    /// As if it were killed: connections end, new ones are refused, and what it held in memory is lost.
    void Stop(Service service);
    /// Does nothing while it runs.
    void Start(Service service);

private:
    void CatchUp();

    LocalServicesSettings settings_;
    Clock clock_;
    /// Kept apart from the clock, whose rounding would otherwise add up over the frames.
    double advancedSeconds_ = 0;
    Journal journal_;
    Faults faults_;
    std::unique_ptr<Backend> backend_;
    std::unique_ptr<SocketServer> rooms_;
    std::unique_ptr<SocketServer> arena_;
};

}  // namespace services
