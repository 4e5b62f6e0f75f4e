/*
 * Makes empty boxes and places widgets, keeping a Stack on the same object in step with its box.
 */
#include "framework/look/widget.h"

#include "engine/ui/stack.h"

namespace look {

void placing::Dock(Ref<Object> object, Vec2 anchor, Vec2 gap) {
    engine::Box& box = engine::BoxOf(object);
    if (const Ref<engine::Stack> stack = object->Get<engine::Stack>()) {
        // It may grow later, and must then grow away from the edge.
        box.SetPivot(anchor);
        // Brings the size up to date before it is used below.
        stack->Arrange();
    }
    const Vec2 inwards{anchor.x > 0.5f ? -1 : 1, anchor.y > 0.5f ? -1 : 1};
    // Docked right with a centred pivot, a width of 200 and a gap of 36 give x = -100 - 36 = -136.
    box.Place(anchor, (box.Pivot() - anchor) * box.Size() + gap * inwards);
}

void placing::Resize(Ref<Object> object, Vec2 size) {
    engine::BoxOf(object).SetSize(size);
    if (const Ref<engine::Stack> stack = object->Get<engine::Stack>()) {
        // Otherwise the next Arrange could fit the box to its children again.
        stack->fitsContent = stack->fitsBreadth = false;
    }
}

Widget<Object> Area(Ref<Object> parent, std::string name, Vec2 size) {
    return engine::AddBox(parent, std::move(name), size);
}

Widget<Object> Layer(Ref<Object> parent, std::string name, Margins margins) {
    return engine::AddFillingBox(parent, std::move(name), margins);
}

}  // namespace look
