#pragma once

#include "engine/render/visual.h"
#include "engine/ui/box.h"

namespace engine {

/// Base of what is painted into a box. It adds a box to an object that has none.
class Graphic : public Visual {
public:
    /// Whether it stops a tap, even where it is clear. Controls set it on the graphic of their own object.
    bool takesTaps = false;

    Box& GetBox() const;
};

}  // namespace engine
