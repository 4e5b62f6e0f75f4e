#pragma once

#include <cstdint>
#include <iterator>
#include <stdexcept>
#include <utility>

#include "engine/core/math.h"

namespace engine {

/// A seedable stream of chance that gives the same values on every platform.
class RandomSource {
public:
    explicit constexpr RandomSource(std::uint64_t seed) : state_(seed) {}

    std::uint64_t Bits();
    /// Uniform in [0, 1).
    float Value();
    /// Uniform from `min` up to but excluding `max`; `min` when the range is empty.
    int Range(int min, int max);
    /// Uniform between the two, whichever is larger.
    float Range(float min, float max);
    bool Chance(float probability) { return Value() < probability; }
    Vec2 InsideUnitCircle();
    Vec3 InsideUnitSphere();
    Quat Rotation();

    /// One element of `items`; throws when there is none.
    template <class Items>
    decltype(auto) Pick(Items& items) {
        if (std::empty(items)) throw std::out_of_range("Picked from an empty list");
        return items[Range(0, static_cast<int>(std::size(items)))];
    }

    template <class Items>
    void Shuffle(Items& items) {
        for (int last = static_cast<int>(std::size(items)) - 1; last > 0; --last) {
            std::swap(items[last], items[Range(0, last + 1)]);
        }
    }

    /// An independent stream, for another thread or for effects that must not disturb the game's.
    RandomSource Fork() { return RandomSource(Bits()); }

private:
    std::uint64_t state_;
};

/// The game's one source of chance, seeded by the host. Main thread only.
RandomSource& Random();

}  // namespace engine
