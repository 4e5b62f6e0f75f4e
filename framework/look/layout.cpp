/*
 * Builds objects that carry a Stack and moves the given items under them. Column, Row and Grid
 * differ in the name, direction and count per line they hand to Gather. ScrollList nests such a
 * stack in a ScrollView as its content, and RowsOf gets back to it through that content.
 */
#include "framework/look/layout.h"

namespace look {
namespace {

using engine::Stack;

Widget<Stack> Gather(Ref<Object> object, Stack::Direction direction, int perLine, const Refs<Object>& items,
                     float spacing) {
    const Ref<Stack> stack = object->Add<Stack>();
    stack->direction = direction;
    stack->perLine = perLine;
    stack->spacing = spacing;
    stack->fitsContent = stack->fitsBreadth = true;
    // The items have to be children before Arrange runs below, or the first layout would not count
    // them.
    for (const Ref<Object>& item : items) item->SetParent(object, engine::Keep::LocalPose);
    stack->Arrange();
    return stack;
}

}  // namespace

Widget<Stack> Column(Ref<Object> parent, const Refs<Object>& items, float spacing) {
    return Gather(Object::Create("Column", parent), Stack::Direction::Down, 0, items, spacing);
}

Widget<Stack> Row(Ref<Object> parent, const Refs<Object>& items, float spacing) {
    return Gather(Object::Create("Row", parent), Stack::Direction::Right, 0, items, spacing);
}

Widget<Stack> Grid(Ref<Object> parent, int columns, const Refs<Object>& items, float spacing) {
    return Gather(Object::Create("Grid", parent), Stack::Direction::Right, columns, items, spacing);
}

Widget<engine::ScrollView> ScrollList(Ref<Object> parent, std::string name, Vec2 size, float spacing,
                                      Stack::Direction direction) {
    const Ref<Object> root = Area(parent, std::move(name), size);
    const Ref<engine::ScrollView> list = root->Add<engine::ScrollView>();
    // Any direction other than Right gives a vertical list.
    list->horizontal = direction == Stack::Direction::Right;

    const Widget<Stack> rows = Gather(Object::Create("Rows", root), direction, 0, {}, spacing);
    // The first and last rows keep their shadows and badges inside the mask.
    rows->padding = list->horizontal ? Margins{.left = spacing, .right = spacing}
                                     : Margins{.bottom = spacing, .top = spacing};
    // A downward list is held along the top edge from corner to corner, a sideways one along the
    // left edge, so the list spans its view across the scrolling direction.
    list->content = engine::BoxOf(rows).Stretch(list->horizontal ? anchor::kBottomLeft : anchor::kTopLeft,
                                                list->horizontal ? anchor::kTopLeft : anchor::kTopRight);
    return list;
}

Ref<Object> RowsOf(Ref<engine::ScrollView> list) {
    return list->content->GetObject();
}

}  // namespace look
