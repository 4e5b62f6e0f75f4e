#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace engine {

/// Points of a rectangle, as shares of it from its bottom left.
namespace anchor {
inline const Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
inline const Vec2 kLeft{0, 0.5f}, kCenter{0.5f, 0.5f}, kRight{1, 0.5f};
inline const Vec2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};
}  // namespace anchor

struct Margins {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;

    static Margins All(float margin) { return {margin, margin, margin, margin}; }
};

/// The rectangle of a UI object, tied to its parent's. The object's origin is the box's pivot, so moving,
/// turning or scaling the object does the same to the box; under a canvas, world space is the logical
/// screen. When the parent's box changes, this one keeps its distance from its anchors.
/// A new box is 100 x 100 and centred in its parent. An object without a box passes its own parent's size
/// on to its children.
class Box : public Component {
public:
    /// Ties it to one point of the parent, with its pivot `offset` away from there.
    Box& Place(Vec2 anchor, Vec2 offset = {});
    /// Ties its corners to the parent's.
    Box& Fill(Margins margins = {});
    /// Ties its corners to two points of the parent. Along an axis on which they agree, it keeps its size.
    Box& Stretch(Vec2 anchorMin, Vec2 anchorMax, Margins margins = {});
    /// The rectangle moves, so that the new pivot lies where the old one did.
    Box& SetPivot(Vec2 pivot);
    Box& SetSize(Vec2 size);
    /// Where the pivot is, from the anchor.
    Box& SetOffset(Vec2 offset);

    Vec2 Size() const;
    Vec2 Pivot() const;
    Vec2 Offset() const;
    /// In its object's own space.
    Rect LocalRect() const;
    /// The smallest upright rectangle of the logical screen that holds it.
    Rect ScreenRect() const;
    bool Contains(Vec2 screenPoint) const;
    /// Whether its length along x (0) or y (1) follows the parent's.
    bool IsStretched(int axis) const { return anchorMin_[axis] != anchorMax_[axis]; }

    /// Catches up with a parent's rectangle that is now `parentRect`. For the layout pass.
    void Follow(Rect parentRect);

private:
    void OnAttach() override;
    void OnParentChanged() override;

    Vec2 AnchorSpan() const { return (anchorMax_ - anchorMin_) * parentRect_.Size(); }
    Vec2 AnchorPoint() const;

    // The position is the object's alone, so that tweens and drags need not know about boxes.
    Vec2 anchorMin_{0.5f};
    Vec2 anchorMax_{0.5f};
    Vec2 pivot_{0.5f};
    Vec2 sizeBeyondAnchors_{100};
    Rect parentRect_;
};

/// A new child of `parent` with a box of that size at its centre.
Ref<Object> AddBox(Ref<Object> parent, std::string name, Vec2 size);
/// A new child of `parent` with a box that fills it.
Ref<Object> AddFillingBox(Ref<Object> parent, std::string name, Margins margins = {});
/// The box of `object`, added if it has none.
Box& BoxOf(Ref<Object> object);

}  // namespace engine
