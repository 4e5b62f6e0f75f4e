#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "services/common/clock.h"
#include "services/common/service.h"

namespace services {

/// An order to mishandle chosen requests, so that tests can see how the module copes.
struct Fault {
    enum class Kind {
        /// Holds the request for `delay` of the services' clock, then serves it.
        Delay,
        /// Refuses the request with the service's own kind of error.
        Fail,
        /// Closes the connection without serving the request.
        Cut,
        /// Serves the request, but closes the connection in place of the reply.
        CutReply,
    };
    static constexpr int kAlways = -1;

    Service service;
    /// The request's name in the journal; empty matches every request.
    std::string name;
    Kind kind = Kind::Fail;
    Clock::Duration delay{};
    /// The player's name in the journal; empty matches everyone.
    std::string player;
    /// How many requests it strikes, or kAlways.
    int times = 1;
};

/// The faults that have been ordered and have yet to strike. Any thread may use it.
class Faults {
public:
    void Add(Fault fault);
    void Clear();

    /// The oldest fault that matches this request, which is thereby used once.
    std::optional<Fault> Take(Service service, std::string_view player, std::string_view name);

private:
    std::mutex mutex_;
    std::vector<Fault> pending_;
};

}  // namespace services
