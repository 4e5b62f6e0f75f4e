/*
 * Reads the squares of a shape from the names of its descendants and takes the first one found as
 * the source of the picture and the offsets.
 */
#include "minigames/block/board/shape_info.h"

#include "engine/core/split.h"
#include "engine/ui/image.h"
#include "sdk/data/text.h"

namespace BlockBuilder {

void ShapeInfo::CreateBlockList() {
    ShapeBlocks.clear();
    GetObject().Walk(engine::Among::All, [this](engine::Object& object) {
        const std::vector<std::string_view> parts = engine::Split(object.Name(), "-");
        // "Square-1-2" gives row 1 and column 2. The shape's own object is left out even if its
        // name has three parts.
        if (&object == &GetObject() || parts.size() != 3) return;
        ShapeBlocks.push_back({object, KUVSDK::ParseInt(parts[1]), KUVSDK::ParseInt(parts[2])});
    });
    // Throws for a shape without squares.
    firstBlock = ShapeBlocks.at(0);
    blockImage = firstBlock.block->Get<engine::Image>()->sprite;
    startOffsetX = firstBlock.rowID;
    startOffsetY = firstBlock.columnID;
}

}  // namespace BlockBuilder
