#pragma once

#include <string>

#include "framework/look/widget.h"

namespace look {

/// A short notice low on the screen, above all else. It replaces the one before, and removes itself.
void Toast(std::string text, float seconds = 2.2f);

/// A hand that keeps tapping the widget's centre. It stops no taps.
Widget<Object> TapHint(Ref<Object> parent);
/// A hand that keeps swiping from the widget's centre by `travel`.
Widget<Object> SwipeHint(Ref<Object> parent, Vec2 travel);

}  // namespace look
