/*
 * Draws the parts of a ring by chance: first how many are solid and deadly, then where they go.
 */
#include "minigames/helix/stage.h"

#include <algorithm>

namespace HelixJump {

std::array<HelixPartType, kPartsPerRing> Stage::DrawRing(engine::RandomSource& random) const {
    // Range excludes its upper end, hence the + 1. The cap of 11 keeps one gap even if maxParts is
    // 12.
    const int visible = std::clamp(random.Range(minParts, maxParts + 1), 0, kPartsPerRing - 1);
    const int deadly = std::clamp(random.Range(minDeathParts, maxDeathParts + 1), 0, visible);

    std::array<HelixPartType, kPartsPerRing> parts;
    parts.fill(HelixPartType::Gap);
    std::fill_n(parts.begin(), visible, HelixPartType::Normal);
    // Overwrites the first of the solid parts: 8 visible and 2 deadly give 2 Death, 6 Normal and 4
    // Gap.
    std::fill_n(parts.begin(), deadly, HelixPartType::Death);
    random.Shuffle(parts);
    return parts;
}

}  // namespace HelixJump
