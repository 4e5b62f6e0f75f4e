#pragma once

#include <string>

#include "engine/render/text_layout.h"
#include "engine/render/visual.h"

namespace engine {

/// Literal text in the world, around its object's origin in the xy plane.
class WorldText : public Visual {
public:
    std::string text;
    TextStyle style;
    float pixelsPerUnit = 100;
    bool facesCamera = false;

    void Paint(Painter& painter) const override;

private:
    mutable TextLayout layout_;
    mutable std::string laidOutText_;
    mutable TextStyle laidOutStyle_;
};

}  // namespace engine
