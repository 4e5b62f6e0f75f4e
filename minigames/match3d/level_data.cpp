/*
 * Puts items in random order and cuts heaps out of such a list as views, which copy nothing and
 * last only as long as the list.
 */
#include "minigames/match3d/level_data.h"

#include <algorithm>

#include "engine/core/random.h"

namespace Match3D {

std::span<const ItemTemplate> SegmentRange::ItemsOf(const std::vector<ItemTemplate>& items) const {
    if (items.empty()) return {};
    const int count = static_cast<int>(items.size());
    const int first = std::clamp(min, 0, count - 1);
    // With 20 items, {16, 28} yields items 16 to 19 and {24, 30} just item 19.
    const int end = std::clamp(max, first + 1, count);
    return {items.begin() + first, items.begin() + end};
}

std::vector<ItemTemplate> ShuffleListExtension::ShuffleIntList(std::vector<ItemTemplate>& list) {
    std::vector<ItemTemplate> shuffled = std::exchange(list, {});
    engine::Random().Shuffle(shuffled);
    return shuffled;
}

}  // namespace Match3D
