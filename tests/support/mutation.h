#pragma once

#include <random>

#include "wire/bytes.h"

namespace support {

/// A copy of `bytes` with one to three faults of the kinds that break parsers.
inline wire::Bytes Mutated(wire::Bytes bytes, std::mt19937& random) {
    constexpr std::uint8_t kEdgeBytes[] = {0x00, 0x01, 0x7f, 0x80, 0xff};
    for (auto faults = 1 + random() % 3; faults > 0 && !bytes.empty(); --faults) {
        const auto at = bytes.begin() + random() % bytes.size();
        switch (random() % 6) {
            case 0: *at ^= 1 << random() % 8; break;
            case 1: *at = kEdgeBytes[random() % std::size(kEdgeBytes)]; break;
            case 2: *at = random() % 16; break;
            case 3: bytes.insert(at, static_cast<std::uint8_t>(random())); break;
            case 4: bytes.erase(at); break;
            default: bytes.erase(at, bytes.end());
        }
    }
    return bytes;
}

}  // namespace support
