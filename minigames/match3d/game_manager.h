#pragma once

#include <functional>

#include "minigames/match3d/level_data.h"

namespace Match3D {

class item;

/// Puts a level on the table, one heap after the other.
class GameManager : public engine::Component {
public:
    static inline engine::Ref<GameManager> instance;

    leveleditor levels;
    /// For asynchronous battles.
    leveleditor endlesslevels;
    /// Counts from 1.
    int levelvalue = 1;
    engine::Ref<engine::Object> Spawnpoint;
    /// Covers the slot until the first heap has come down.
    engine::Ref<engine::Object> holdercube;
    std::function<void(float seconds)> AddSessionTime;

    /// One of each pair that is still to be collected from this heap.
    engine::Refs<item> spawnedItems;
    int lvlSegmentIndex = 0;

    void OnGameStarted();
    /// Drops the present segment's items twice.
    void CreateLevel();
    /// Drops them once. Only the first copies count towards the end of the segment.
    void SpawnObjects(bool isfirstSpawn);
    void OnMatchItem(item& collected);

private:
    void OnCreate() override;

    const SegmentRange& Segment() const { return level_.segmentRange.at(lvlSegmentIndex); }
    void AnnounceSegment(bool addsTime) const;

    leveldata level_;
    std::vector<ItemTemplate> allItems;
};

}  // namespace Match3D
