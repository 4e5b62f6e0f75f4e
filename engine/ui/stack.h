#pragma once

#include "engine/ui/box.h"

namespace engine {

/// Keeps the boxes of its active children in a column, a row or a grid, each at its own size.
class Stack : public Component {
public:
    enum class Direction { Down, Right };

    Direction direction = Direction::Down;
    float spacing = 0;
    Margins padding;
    /// Above 0, a new line begins after this many children.
    int perLine = 0;
    /// Where in the box the children gather.
    Vec2 gravity = anchor::kCenter;
    /// Makes the box as long as its children need, as the content of a list wants.
    bool fitsContent = false;

    /// Arranges now. It happens by itself before each frame is shown.
    void Arrange();
};

}  // namespace engine
