#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace ColorsRoad {

/// From the mildest up; each is also the name of its animation.
inline constexpr std::array<std::string_view, 4> kPraises{"Nice", "Amazing", "Stunning", "Marvelous"};

/// Decides which scores earn a word of praise.
struct Praise {
    static constexpr int kFirstScore = 500;
    /// Each word covers this many points.
    static constexpr int kPointsPerWord = 500;
    static constexpr int kPointsBetweenPraises = 200;
    /// A score may have passed its mark by this much.
    static constexpr int kLeeway = 30;

    /// The next mark.
    int animationScore = kFirstScore;

    /// The word for a new total, if it earns one; the mark then moves on.
    std::optional<std::string_view> For(int score) {
        if (score < kFirstScore || score % animationScore > kLeeway) return std::nullopt;
        const auto word = static_cast<size_t>((score - kFirstScore) / kPointsPerWord);
        if (word >= kPraises.size()) return std::nullopt;
        animationScore += kPointsBetweenPraises;
        return kPraises[word];
    }
};

}  // namespace ColorsRoad
