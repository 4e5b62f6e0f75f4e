#pragma once

#include <functional>
#include <string>

#include "engine/ui/control.h"
#include "framework/look/widget.h"

/// Small pieces that several widgets are made with.
namespace look {

/// The name by which CaptionOf finds a control's label.
inline constexpr const char* kCaptionName = "Caption";

engine::TextStyle IconStyle(float side);
/// Plain text on one line.
engine::TextStyle LineStyle(float size, engine::Align align = engine::Align::Center);

Widget<engine::Label> AddLabel(Ref<Object> object, std::string text, const engine::TextStyle& style,
                               Color color = kText);

/// Has `control` click when it is tapped, and fade while it is disabled.
void AddFeedback(Ref<engine::Control> control);

/// Calls `show` with a share that glides between 0 and 1 as `isOn` changes, and jumps there when shown.
void FollowState(Ref<Object> object, std::function<bool()> isOn, std::function<void(float)> show);

/// Turns `object` clockwise for as long as it is active.
void KeepTurning(Ref<Object> object, float degreesPerSecond);

}  // namespace look
