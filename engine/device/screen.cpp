/*
 * Keeps one record of orientation, window pixels and insets, and works out the logical size and
 * safe area from it on request, so no derived number can go stale. SetWindow and TurnScreen both
 * go through Change, which stores the record and tells listeners. ResetScreen restores the
 * defaults without raising the event.
 */
#include "engine/device/screen.h"

#include "engine/device/internal/lifecycle.h"

namespace engine {
namespace {

constexpr float kShortSide = 1080;
constexpr float kLongSide = 1920;

/// What the logical screen is worked out from.
struct Display {
    Orientation orientation = Orientation::Portrait;
    glm::ivec2 pixelSize{540, 960};
    glm::ivec4 safeInsets{0};

    bool operator==(const Display&) const = default;
};

Display display;

// The larger ratio wins, so neither axis falls below its minimum. A portrait window of 600 x 800
// needs 1.8 and 2.4; taking 2.4 gives a screen of 1440 x 1920.
float LogicalPerPixel() {
    const bool upright = display.orientation == Orientation::Portrait;
    const Vec2 smallest = upright ? Vec2{kShortSide, kLongSide} : Vec2{kLongSide, kShortSide};
    const Vec2 needed = smallest / Vec2(display.pixelSize);
    return std::max(needed.x, needed.y);
}

// The new state is in place before the event, so a listener that calls Size() gets the new one. An
// equal state raises nothing.
void Change(const Display& changed) {
    if (std::exchange(display, changed) != changed) Screen::Resized.Raise();
}

}  // namespace

void device_lifecycle::TurnScreen(Orientation orientation) {
    if (orientation == display.orientation) return;
    // The window follows later, but the scene that is built next must already see its new shape.
    const int shortSide = std::min(display.pixelSize.x, display.pixelSize.y);
    const int longSide = std::max(display.pixelSize.x, display.pixelSize.y);
    const bool upright = orientation == Orientation::Portrait;
    Change({orientation, upright ? glm::ivec2{shortSide, longSide} : glm::ivec2{longSide, shortSide},
            display.safeInsets});
}

void device_lifecycle::ResetScreen() {
    display = {};
}

Vec2 Screen::Size() {
    return glm::round(Vec2(display.pixelSize) * LogicalPerPixel());
}

Orientation Screen::CurrentOrientation() {
    return display.orientation;
}

Rect Screen::SafeArea() {
    const Vec4 insets = Vec4(display.safeInsets) * LogicalPerPixel();
    return {{insets.x, insets.y}, Size() - Vec2{insets.z, insets.w}};
}

glm::ivec2 Screen::PixelSize() {
    return display.pixelSize;
}

// Keeps the orientation that TurnScreen set, whatever the window's shape. A zero side must not get
// through, as LogicalPerPixel divides by both.
void Screen::SetWindow(glm::ivec2 pixelSize, glm::ivec4 safeInsets) {
    // A minimised window may report no size at all.
    if (pixelSize.x > 0 && pixelSize.y > 0) Change({display.orientation, pixelSize, safeInsets});
}

}  // namespace engine
