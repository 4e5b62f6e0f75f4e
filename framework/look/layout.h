#pragma once

#include <string>

#include "engine/ui/scroll_view.h"
#include "engine/ui/stack.h"
#include "framework/look/widget.h"

// These take `items` from wherever they were made, and also arrange children that are added later.
// Inactive children leave no gap. Each is as large as its children, unless it is Sized or made to Fill.
namespace look {

Widget<engine::Stack> Column(Ref<Object> parent, const Refs<Object>& items = {}, float spacing = kSpacing);
Widget<engine::Stack> Row(Ref<Object> parent, const Refs<Object>& items = {}, float spacing = kSpacing);
Widget<engine::Stack> Grid(Ref<Object> parent, int columns, const Refs<Object>& items = {},
                           float spacing = kSpacing);

/// A list that scrolls down, or with Direction::Right sideways. Make its rows children of RowsOf(list).
Widget<engine::ScrollView> ScrollList(Ref<Object> parent, std::string name, Vec2 size, float spacing = 16,
                                      engine::Stack::Direction direction = engine::Stack::Direction::Down);
Ref<Object> RowsOf(Ref<engine::ScrollView> list);

}  // namespace look
