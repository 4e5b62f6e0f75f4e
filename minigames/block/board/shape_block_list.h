#pragma once

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "engine/core/template.h"
#include "engine/render/sprite.h"

namespace BlockBuilder {

/// A shape that can be offered, and how often.
struct ShapeBlockSpawn {
    int BlockID = 0;
    engine::Template shapeBlock;
    int spawnProbability = 1;
    /// The picture of the template's squares.
    engine::Sprite square;
};

/// The shapes of a mode.
struct ShapeBlockList {
    std::vector<ShapeBlockSpawn> ShapeBlocks;

    /// Throws for an unknown id.
    const ShapeBlockSpawn& Find(int blockID) const {
        const auto found = std::ranges::find(ShapeBlocks, blockID, &ShapeBlockSpawn::BlockID);
        if (found == ShapeBlocks.end()) throw std::out_of_range("No shape " + std::to_string(blockID));
        return *found;
    }
};

}  // namespace BlockBuilder
