#include "services/common/faults.h"

#include <algorithm>

namespace services {

void Faults::Add(Fault fault) {
    const std::lock_guard lock(mutex_);
    pending_.push_back(std::move(fault));
}

void Faults::Clear() {
    const std::lock_guard lock(mutex_);
    pending_.clear();
}

std::optional<Fault> Faults::Take(Service service, std::string_view player, std::string_view name) {
    const std::lock_guard lock(mutex_);
    const auto match = std::ranges::find_if(pending_, [&](const Fault& fault) {
        return fault.service == service && (fault.name.empty() || fault.name == name) &&
               (fault.player.empty() || fault.player == player);
    });
    if (match == pending_.end()) return std::nullopt;

    const Fault fault = *match;
    if (match->times != Fault::kAlways && --match->times <= 0) pending_.erase(match);
    return fault;
}

}  // namespace services
