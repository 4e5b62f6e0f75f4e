#pragma once

#include <string>
#include <vector>

#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "engine/ui/slider.h"
#include "framework/look/widget.h"

namespace look {

/// Runs from 0 to 1 until its range is changed.
Widget<engine::Slider> Slider(Ref<Object> parent, std::string name, float width = 600, float value = 0);
Widget<engine::InputField> TextField(Ref<Object> parent, std::string name, std::string placeholder,
                                     Vec2 size = {720, kTouchSize});
/// The rows of its open list are named after their text.
Widget<engine::Dropdown> Dropdown(Ref<Object> parent, std::string name, std::vector<std::string> options,
                                  Vec2 size = {720, kTouchSize});

}  // namespace look
