/*
 * Settles at construction who provides the services, and own_ alone records the outcome
 * afterwards. With own_ set, Step moves its clock by one frame and the HTTP layer asks it how many
 * requests it is delaying. With own_ null, Step does nothing and no hook is installed.
 */
#include "host/service_link.h"

#include <fmt/core.h>

#include "engine/core/time.h"
#include "engine/net/http_settling.h"
#include "host/errors.h"

namespace host {
namespace {

using services::LocalServices;

/// A run that is to be repeatable cannot start at the machine's time.
engine::UtcTime StartUtc(const Options& options) {
    using namespace std::chrono;
    return options.headless && options.seed ? sys_days(2025y / January / 6) + 12h : system_clock::now();
}

}  // namespace

ServiceLink::ServiceLink(const Options& options, services::LocalServicesSettings settings)
    : startUtc_(StartUtc(options)) {
    const std::string& address = options.servicesAddress;
    // The address is asked for an answer last, so a lockstep run or an address outside 127.* never
    // waits on it.
    if (options.lockstep || !address.starts_with("127.") || LocalServices::AnswerAt(address)) {
        if (options.journalFile.empty()) return;
        throw StartError(
            fmt::format("The services at {} are another program's; give --journal to that one", address));
    }
    settings.address = address;
    settings.clock = options.headless ? services::Clock::Mode::Stepped : services::Clock::Mode::Real;
    settings.startUtc = startUtc_;
    settings.journalFile = options.journalFile;
    try {
        own_ = std::make_unique<LocalServices>(std::move(settings));
    } catch (const std::runtime_error& error) {
        throw StartError(
            fmt::format("Cannot run the services ({}); check --services and --journal", error.what()));
    }
    engine::Http::heldBackCount = [this] { return own_->DelayedRequestCount(); };
}

ServiceLink::~ServiceLink() {
    // Members are destroyed after this body, so the hook, which reads own_ through this, is gone
    // before own_ is.
    if (own_) engine::Http::heldBackCount = nullptr;
}

void ServiceLink::Step() {
    if (own_) own_->Advance(engine::Time::kFrameSeconds);
}

}  // namespace host
