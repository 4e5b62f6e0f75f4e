/*
 * Works out a UI rectangle from its parent's and stores the result as the object's local position
 * plus a size relative to the anchors. The setters change anchors, pivot or size and then write
 * the position through SetOffset. A change of size goes down the tree through TellChildren and
 * Follow, and stops at a box whose own size does not depend on its parent. Each box works from its
 * copy in parentRect_, so that copy must be brought up to date before positions are derived from
 * it.
 */
#include "engine/ui/box.h"

#include "engine/ui/internal/tree.h"

namespace engine {
namespace {

void TellChildren(const Object& object, Rect rect) {
    for (const auto& child : object.ChildNodes()) {
        if (const Ref<Box> box = child->Get<Box>()) {
            box->Follow(rect);
        } else {
            // An object without a box has no pivot, so its children see the size centred on its
            // origin.
            TellChildren(*child, Rect::Around({}, rect.Size()));
        }
    }
}

}  // namespace

Box& Box::Place(Vec2 anchor, Vec2 offset) {
    // Read before the anchors meet: from then on their span is zero and this is the whole size.
    sizeBeyondAnchors_ = Size();
    anchorMin_ = anchorMax_ = anchor;
    return SetOffset(offset);
}

Box& Box::Fill(Margins margins) {
    return Stretch(anchor::kBottomLeft, anchor::kTopRight, margins);
}

Box& Box::Stretch(Vec2 anchorMin, Vec2 anchorMax, Margins margins) {
    const Vec2 size = Size();
    const Vec2 before{margins.left, margins.bottom};
    const Vec2 after{margins.right, margins.top};
    anchorMin_ = anchorMin;
    anchorMax_ = anchorMax;

    Vec2 offset;
    for (int axis = 0; axis < 2; ++axis) {
        if (IsStretched(axis)) {
            // In a parent 300 wide, margins of 10 and 20 give -30, so a width of 270. With a
            // central pivot the offset is -5, which puts the left edge 10 inside.
            sizeBeyondAnchors_[axis] = -before[axis] - after[axis];
            offset[axis] = before[axis] + sizeBeyondAnchors_[axis] * pivot_[axis];
        } else {
            // Tied to an edge, it lies inside that edge whatever its pivot.
            const float share = anchorMin[axis];
            sizeBeyondAnchors_[axis] = size[axis];
            // Tied to the right edge (share 1) with a central pivot, width 100 and right margin
            // 20, this gives -50 - 20 = -70, so the box ends 20 short of that edge.
            offset[axis] = (pivot_[axis] - share) * size[axis] + Lerp(before[axis], -after[axis], share);
        }
    }
    TellChildren(GetObject(), LocalRect());
    return SetOffset(offset);
}

Box& Box::SetPivot(Vec2 pivot) {
    // Taken before pivot_ changes, because the anchor point of a stretched axis depends on the
    // pivot.
    const Vec2 offset = Offset();
    const Vec2 shift = (pivot - pivot_) * sizeBeyondAnchors_;
    pivot_ = pivot;
    TellChildren(GetObject(), LocalRect());
    // Along a stretched axis the edges are tied, so there it is the pivot that moves.
    return SetOffset(offset + Vec2{IsStretched(0) ? shift.x : 0, IsStretched(1) ? shift.y : 0});
}

Box& Box::SetSize(Vec2 size) {
    if (size == Size()) return *this;
    sizeBeyondAnchors_ = size - AnchorSpan();
    TellChildren(GetObject(), LocalRect());
    return *this;
}

Box& Box::SetOffset(Vec2 offset) {
    GetObject().SetLocalPosition({AnchorPoint() + offset, GetObject().LocalPosition().z});
    return *this;
}

Vec2 Box::Size() const {
    // Margins wider than the parent give a size of zero, not a negative one.
    return glm::max(AnchorSpan() + sizeBeyondAnchors_, 0.0f);
}

Vec2 Box::Pivot() const {
    return pivot_;
}

Vec2 Box::Offset() const {
    return Vec2(GetObject().LocalPosition()) - AnchorPoint();
}

Rect Box::LocalRect() const {
    const Vec2 size = Size();
    return {-pivot_ * size, (1.0f - pivot_) * size};
}

Rect Box::ScreenRect() const {
    return ui_tree::ToScreen(GetObject(), LocalRect());
}

bool Box::Contains(Vec2 screenPoint) const {
    // The first test also rules out a box scaled to nothing, in whose space every point is the origin.
    const Rect bounds = ScreenRect();
    if (!ui_tree::HasArea(bounds) || !bounds.Contains(screenPoint)) return false;
    return LocalRect().Contains(GetObject().ToLocal({screenPoint, GetObject().Position().z}));
}

void Box::Follow(Rect parentRect) {
    if (parentRect == parentRect_) return;
    // Measured against the old parent rectangle and applied to the new one, which is what keeps
    // the distance from the anchors.
    const Vec2 offset = Offset();
    parentRect_ = parentRect;
    SetOffset(offset);
    if (IsStretched(0) || IsStretched(1)) TellChildren(GetObject(), LocalRect());
}

void Box::OnAttach() {
    const Vec2 position = GetObject().LocalPosition();
    parentRect_ = ui_tree::RectFor(GetObject().Parent());
    SetOffset(position);
    TellChildren(GetObject(), LocalRect());
}

void Box::OnParentChanged() {
    const Rect parentRect = ui_tree::RectFor(GetObject().Parent());
    // A stretched box, or one whose parent had no area so far, keeps its offset from the anchors
    // instead.
    const bool wasPlaced = ui_tree::HasArea(parentRect_) && !IsStretched(0) && !IsStretched(1);
    if (wasPlaced) {
        // Whoever moved the object has chosen where it lies now.
        parentRect_ = parentRect;
    } else {
        Follow(parentRect);
    }
}

Vec2 Box::AnchorPoint() const {
    return parentRect_.min + parentRect_.Size() * glm::mix(anchorMin_, anchorMax_, pivot_);
}

Ref<Object> AddBox(Ref<Object> parent, std::string name, Vec2 size) {
    const Ref<Object> object = Object::Create(std::move(name), parent);
    BoxOf(object).SetSize(size);
    return object;
}

Ref<Object> AddFillingBox(Ref<Object> parent, std::string name, Margins margins) {
    const Ref<Object> object = Object::Create(std::move(name), parent);
    BoxOf(object).Fill(margins);
    return object;
}

Box& BoxOf(Ref<Object> object) {
    return *object->GetOrAdd<Box>();
}

}  // namespace engine
