#pragma once

#include <string>

#include <fmt/core.h>
#include <unistd.h>

namespace support {

/// A loopback address that no other running process derives, so that tests with fixed ports run side by side.
inline std::string OwnLoopbackAddress() {
    // A process id has at most 22 bits. Addresses below 127.128.0.0 are left to people.
    const auto id = static_cast<unsigned>(getpid());
    return fmt::format("127.{}.{}.{}", 128 + (id >> 16), (id >> 8) & 0xff, id & 0xff);
}

}  // namespace support
