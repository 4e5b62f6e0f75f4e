#pragma once

#include <memory>

#include "engine/core/clock.h"
#include "host/options.h"
#include "services/local/local_services.h"

namespace host {

/// The services at the address that the options name: another program's if they answer or the address is
/// not this machine's own, and otherwise ones that run in this process for as long as this lives.
class ServiceLink {
public:
    /// The options decide the address, clock and journal file of `settings`. Throws StartError.
    explicit ServiceLink(const Options& options, services::LocalServicesSettings settings = {});
    ~ServiceLink();

    /// Null when the services are another program's.
    services::LocalServices* Own() const { return own_.get(); }
    /// For a headless run: moves the clock of its own services on by one frame.
    void Step();
    engine::UtcTime UtcNow() const { return own_ ? own_->GetClock().UtcNow() : startUtc_; }

private:
    const engine::UtcTime startUtc_;
    std::unique_ptr<services::LocalServices> own_;
};

}  // namespace host
