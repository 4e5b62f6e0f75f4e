#pragma once

#include <array>
#include <vector>

#include "engine/core/random.h"
#include "engine/render/mesh_renderer.h"

namespace HelixJump {

inline constexpr int kPartsPerRing = 12;

enum class HelixPartType { Normal, Death, Gap };

/// How a tower looks, and how its rings are drawn by chance.
struct Stage {
    /// A ring laid out by hand. Towers draw theirs instead.
    struct Level {
        int partCount = 11;
        int deathPartCount = 1;
    };

    engine::Color stageBackgroundColor;
    engine::Color stageLevelPartColor;
    engine::Color stageBallColor;
    engine::Material stagePartMat;
    engine::Material deathPartMat;
    engine::Material ballMat;
    // Both ends are included.
    int minParts = 0;
    int maxParts = 0;
    int minDeathParts = 0;
    int maxDeathParts = 0;
    /// The rings that stand at any time.
    int levelCount = 0;
    std::vector<Level> levels;

    /// Whatever the numbers above say, a ring has a gap, and no more death parts than parts.
    std::array<HelixPartType, kPartsPerRing> DrawRing(engine::RandomSource& random) const;
};

}  // namespace HelixJump
