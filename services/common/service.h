#pragma once

#include <string_view>

namespace services {

/// The three stand-ins.
enum class Service { Rooms, Arena, Backend };

/// The name that the journal gives a service.
constexpr std::string_view NameOf(Service service) {
    switch (service) {
        case Service::Rooms: return "rooms";
        case Service::Arena: return "arena";
        case Service::Backend: return "backend";
    }
    return {};
}

}  // namespace services
