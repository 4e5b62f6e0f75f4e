/*
 * Derives every value from one 64-bit state that each Bits call advances, so the same seed and the
 * same calls repeat the same sequence. An added or dropped draw shifts all that follow.
 */
#include "engine/core/random.h"

namespace engine {

std::uint64_t RandomSource::Bits() {
    // SplitMix64.
    std::uint64_t bits = state_ += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return bits ^ bits >> 31;
}

float RandomSource::Value() {
    // Keeps 24 bits, as many as a float holds exactly, so the largest result is 1 - 2^-24 and
    // rounding cannot reach 1.
    return static_cast<float>(Bits() >> 40) * 0x1p-24f;
}

int RandomSource::Range(int min, int max) {
    if (max <= min) return min;
    // Widened before subtracting, because the full int range has a count of 4294967295, which
    // overflows an int.
    const auto count = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Bits() % count));
}

float RandomSource::Range(float min, float max) {
    return min + (max - min) * Value();
}

Vec2 RandomSource::InsideUnitCircle() {
    while (true) {
        const Vec2 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (glm::dot(point, point) <= 1) return point;
    }
}

Vec3 RandomSource::InsideUnitSphere() {
    while (true) {
        const Vec3 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (glm::dot(point, point) <= 1) return point;
    }
}

Quat RandomSource::Rotation() {
    // Drawn into a local first, since the order in which arguments are evaluated is unspecified.
    const Vec3 forward = InsideUnitSphere();
    return LookRotation(forward, InsideUnitSphere());
}

RandomSource& Random() {
    static RandomSource source(0);
    return source;
}

}  // namespace engine
