#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/template.h"

namespace Match3D {

inline constexpr int kPairPoints = 100;

/// One kind of item. Two items are a pair when they were made from the very same template.
using ItemTemplate = std::shared_ptr<const engine::Template>;

/// One heap: the items from `min` up to but excluding `max` of the level's shuffled list.
struct SegmentRange {
    int min = 0;
    int max = 0;
    /// The time that it adds to the clock.
    float timerInSec = 0;

    /// A range that is empty or reaches outside the list is clamped, so that there is always something to
    /// collect unless the list itself is empty.
    std::span<const ItemTemplate> ItemsOf(const std::vector<ItemTemplate>& items) const;
};

/// A named list of colours that a level asset may carry. No level has any yet.
struct TotalBottles {
    std::string Name;
    std::vector<int> ColorsInBottle;
};

/// A level: its heaps in order, and the items that they are drawn from.
struct leveldata {
    std::string Levelname;
    std::vector<SegmentRange> segmentRange;
    std::vector<ItemTemplate> TotalObjects;
};

/// A set of levels.
struct leveleditor {
    std::vector<leveldata> LevelData;
};

namespace ShuffleListExtension {

/// Moves the elements of `list` into the result in a random order, which leaves `list` empty.
std::vector<ItemTemplate> ShuffleIntList(std::vector<ItemTemplate>& list);

}  // namespace ShuffleListExtension
}  // namespace Match3D
