#pragma once

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/device/device.h"

/// The logical screen: 1080 x 1920 (1920 x 1080 in landscape), made larger along one axis to match the
/// window's shape. All layout and every pointer position is in its pixels, origin bottom left.
namespace engine::Screen {

Vec2 Size();
Orientation CurrentOrientation();
/// The part that no notch or system bar covers.
Rect SafeArea();
/// Raised when the size or the safe area has changed.
inline Event<> Resized;

/// The size of the picture in the display's own pixels.
glm::ivec2 PixelSize();
/// For the host. `safeInsets` is left, bottom, right, top, in the display's pixels.
void SetWindow(glm::ivec2 pixelSize, glm::ivec4 safeInsets = {});

}  // namespace engine::Screen
