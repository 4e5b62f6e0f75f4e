#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/render/sprite.h"

namespace BlockBuilder {

/// One square of a shape.
struct ShapeBlock {
    engine::Ref<engine::Object> block;
    int rowID = 0;
    int columnID = 0;
};

/// A shape on offer. Its squares are the descendants that are named like "Square-ROW-COLUMN".
class ShapeInfo : public engine::Component {
public:
    int ShapeID = 0;
    std::vector<ShapeBlock> ShapeBlocks;
    /// The square by which the shape is aimed.
    ShapeBlock firstBlock;
    engine::Sprite blockImage;
    /// The row and the column of the first square.
    int startOffsetX = 0;
    int startOffsetY = 0;

    void CreateBlockList();

private:
    void OnCreate() override { CreateBlockList(); }
};

}  // namespace BlockBuilder
