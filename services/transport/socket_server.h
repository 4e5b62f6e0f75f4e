#pragma once

#include <memory>
#include <string>

#include "services/transport/transport_limits.h"

namespace services {

class Clock;
class Faults;
class Journal;
class Protocol;

/// Serves a protocol over TCP from a thread of its own, and does all that the socket services share: frames,
/// pings, barriers, time-outs, the journal and ordered faults. Any thread may call it.
class SocketServer {
public:
    /// Throws std::runtime_error when it cannot listen there.
    SocketServer(std::unique_ptr<Protocol> protocol, const std::string& address, int port, const Clock& clock,
                 Journal& journal, Faults& faults, const TransportLimits& limits = {});
    /// Closes every connection without a word.
    ~SocketServer();

    /// Whether something accepts connections there within a moment.
    static bool Answers(const std::string& address, int port);

    /// Serves, on the calling thread, all that has arrived and all that the clock has made due.
    void CatchUp();
    /// Closes that player's connections without a word; everyone's for an empty name.
    void Cut(const std::string& player);

private:
    class Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace services
