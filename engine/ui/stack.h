#pragma once

#include "engine/ui/box.h"

namespace engine {

/// Keeps the boxes of its active children in a column, a row or a grid, each at its own size.
/// A child that is stretched along the direction, such as a background, is left alone.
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
    /// The same across its direction. Neither applies along an axis on which the box is stretched.
    bool fitsBreadth = false;

    /// Arranges now.
    void Arrange();
    /// Moves only the children whose place has changed, so that the others can be shaken or slid about.
    /// It happens by itself before each frame is shown.
    void ArrangeChanges();

private:
    /// Where a child's pivot belongs.
    struct Slot {
        Ref<Box> box;
        Vec2 position;

        bool operator==(const Slot&) const = default;
    };

    void OnAttach() override { BoxOf(GetObject()); }
    int MainAxis() const { return direction == Direction::Right ? 0 : 1; }
    /// Lays the children out from 0,0 rightwards and downwards, and gives what they take up.
    Vec2 Flow(std::vector<Slot>& slots) const;
    void FitTo(Vec2 contentSize);

    std::vector<Slot> slots_;
    Rect arrangedIn_;
};

}  // namespace engine
