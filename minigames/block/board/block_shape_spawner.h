#pragma once

#include <deque>
#include <string>

#include "minigames/block/board/shape_block_list.h"
#include "minigames/block/board/shape_info.h"
#include "minigames/block/singleton.h"

namespace BlockBuilder {

/// Keeps the slots supplied with shapes, and notices when none of them fits any more.
class BlockShapeSpawner : public Singleton<BlockShapeSpawner> {
public:
    static constexpr float kScaleInSlot = 0.6f;

    /// An emptied slot is refilled at once, and not only when all are empty.
    bool keepFilledAlways = false;
    ShapeBlockList shapeBlockList;
    ShapeBlockList shapeBlockList_Plus;
    /// One of the two.
    const ShapeBlockList* ActiveShapeBlockModule = &shapeBlockList;
    engine::Refs<engine::Object> ShapeContainers;
    /// The ids that are still to be dealt, so that no shape stays away for long.
    std::deque<int> shapeBlockProbabilityPool;
    int shapeBlockPoolCount = 1;

    void FillShapeContainer();
    void AddRandomShapeToContainer(engine::Ref<engine::Object> slot);
    void CreateShapeWithID(engine::Ref<engine::Object> slot, int shapeID);
    void createShapeBlockProbabilityList();
    void AddShapeInProbabilityPool(int blockID, int probability);
    /// The fit test. It waits for the board to settle, since a line that is being cleared makes room.
    void CheckOnBoardShapeStatus();
    void SetupPreviousSessionShapes();
    /// The slots' shape ids, separated by commas.
    std::string GetAllOnBoardShapeNames() const;

    /// Empty for an empty slot.
    static engine::Ref<ShapeInfo> ShapeIn(engine::Ref<engine::Object> slot);
    engine::Refs<ShapeInfo> OfferedShapes() const;

private:
    void OnRegistered() override;
    void OnStart() override;
    engine::Routine TestFitOnceSettled();
};

}  // namespace BlockBuilder
