/*
 * A plain colour value with arithmetic on all four channels, opacity included. Nothing is clamped,
 * so sums and differences can leave the range 0..1; the blends below rely on negative differences.
 */
#pragma once

#include <cstdint>

namespace engine {

/// Red, green, blue and opacity, each 0..1, as the screen shows them.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    /// From 0xRRGGBB.
    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
        // 0xFF8000 gives red 255 / 255 = 1, green 128 / 255 = about 0.5 and blue 0.
        const auto channel = [rgb](int shift) { return static_cast<float>(rgb >> shift & 0xFF) / 255; };
        return {channel(16), channel(8), channel(0), alpha};
    }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    // Moves that share of the way to black: 0.8 darkened by 0.25 becomes 0.6. The target has the
    // same opacity, so opacity stays as it is.
    constexpr Color Darker(float share) const { return *this + (Color{0, 0, 0, a} - *this) * share; }
    // The same towards white: 0.2 lightened by 0.25 becomes 0.4.
    constexpr Color Lighter(float share) const { return *this + (Color{1, 1, 1, a} - *this) * share; }

    constexpr Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(const Color& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
    bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

}  // namespace engine
