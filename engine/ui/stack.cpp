/*
 * Sets child boxes out in lines and can size its own box to hold them. ArrangeChanges picks the
 * children that count, Flow places them from a top left corner at 0,0, FitTo sizes the box, and
 * only then do the places become positions in it. The slots of the last run are kept, so that only
 * children whose slot differs are moved.
 */
#include "engine/ui/stack.h"

#include <algorithm>
#include <span>

namespace engine {
namespace {

/// A share of a rectangle from its bottom left as one from its top left.
Vec2 FromTop(Vec2 share) {
    return {share.x, 1 - share.y};
}

}  // namespace

void Stack::Arrange() {
    for (const auto& child : GetObject().ChildNodes()) {
        // Inner stacks go first, because their sizes may change and this stack's layout depends on
        // them.
        if (const Ref<Stack> inner = child->Get<Stack>()) inner->Arrange();
    }
    // With nothing to compare against, ArrangeChanges places every child again.
    slots_.clear();
    ArrangeChanges();
}

void Stack::ArrangeChanges() {
    std::vector<Slot> slots;
    for (const auto& child : GetObject().ChildNodes()) {
        const Ref<Box> box = child->Get<Box>();
        // In a stack that is doomed itself, nothing should jump for its last frame.
        const bool leaving = child->IsDoomed() && !GetObject().IsDoomed();
        if (box && child->IsActive() && !leaving && !box->IsStretched(MainAxis())) slots.push_back({box, {}});
    }
    const Vec2 contentSize = Flow(slots);
    // Must come before the rectangle is read, as it may resize the box.
    FitTo(contentSize);

    const Rect rect = BoxOf(GetObject()).LocalRect();
    // In a box that changed, equal slots could still mean other positions, so none are skipped.
    if (std::exchange(arrangedIn_, rect) != rect) slots_.clear();
    const Rect inner{rect.min + Vec2{padding.left, padding.bottom},
                     rect.max - Vec2{padding.right, padding.top}};
    // The top left corner of the whole block. With an inner height of 200 from 0, contents of 100
    // and gravity 0.5, its top is at 50 + 100 = 150.
    const Vec2 corner = inner.min + (inner.Size() - contentSize) * gravity + Vec2{0, contentSize.y};
    const int across = 1 - MainAxis();

    for (size_t i = 0; i < slots.size(); ++i) {
        Slot& slot = slots[i];
        slot.position = corner + Vec2{slot.position.x, -slot.position.y};
        // Compared with the last slot, not with where the child is now, so an animated child is
        // not pulled back.
        if (i < slots_.size() && slots_[i] == slot) continue;
        Object& child = slot.box->GetObject();
        Vec3 position{slot.position, child.LocalPosition().z};
        // A stretched child keeps its own coordinate on that axis.
        if (slot.box->IsStretched(across)) position[across] = child.LocalPosition()[across];
        child.SetLocalPosition(position);
    }
    slots_ = std::move(slots);
}

Vec2 Stack::Flow(std::vector<Slot>& slots) const {
    const int along = MainAxis();
    const int across = 1 - along;
    const size_t lineLength = perLine > 0 ? perLine : slots.size();

    Vec2 taken;
    for (size_t first = 0; first < slots.size(); first += lineLength) {
        const auto line = std::span(slots).subspan(first, std::min(lineLength, slots.size() - first));
        float breadth = 0;
        for (const Slot& slot : line) {
            // Stretched children have no say in the breadth, since theirs follows from the box.
            if (!slot.box->IsStretched(across)) breadth = std::max(breadth, slot.box->Size()[across]);
        }
        if (first > 0) taken[across] += spacing;

        float length = 0;
        for (Slot& slot : line) {
            const Vec2 size = slot.box->Size();
            // The way from the child's top left corner to its pivot: for a 100 by 40 box with its
            // pivot at the top centre, 50 across and 0 down.
            slot.position = FromTop(slot.box->Pivot()) * size;
            slot.position[along] += length;
            slot.position[across] += taken[across] + (breadth - size[across]) * FromTop(gravity)[across];
            length += size[along] + spacing;
        }
        // Takes off the spacing after the last child: three of 40, spaced by 10, take 140 and not
        // 150.
        taken[along] = std::max(taken[along], length - spacing);
        taken[across] += breadth;
    }
    return taken;
}

void Stack::FitTo(Vec2 contentSize) {
    Box& box = BoxOf(GetObject());
    const Vec2 needed = contentSize + Vec2{padding.left + padding.right, padding.bottom + padding.top};
    Vec2 size = box.Size();
    for (int axis = 0; axis < 2; ++axis) {
        // A grid grows line by line, which is across its direction.
        const bool isLength = (axis == MainAxis()) == (perLine == 0);
        // In a grid that runs right, `fitsContent` therefore sets the height and `fitsBreadth` the
        // width; in a single row it is the other way round.
        if ((isLength ? fitsContent : fitsBreadth) && !box.IsStretched(axis)) size[axis] = needed[axis];
    }
    box.SetSize(size);
}

}  // namespace engine
