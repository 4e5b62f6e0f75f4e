#pragma once

#include <span>
#include <string>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/input/key.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// One finger, or the mouse while its primary button is held. In logical pixels, origin bottom left.
struct Touch {
    int id = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;
    /// Since the frame before.
    Vec2 delta;
};

/// Turns what the host reports into each frame's Input. A press and its release are never put into one
/// frame, so even the quickest tap is seen going down and then coming up.
class InputSystem : public Tracked {
public:
    InputSystem();
    ~InputSystem() override;

    /// `phase` is Began, Moved, Ended or Canceled; Moved for an id that is not down is a hovering mouse.
    void ReportTouch(int id, TouchPhase phase, Vec2 position);
    void ReportKey(Key key, bool down);
    void ReportText(const std::string& utf8);
    void ReportWheel(float notches);
};

/// What the player is doing in this frame.
namespace Input {

/// In the order they began. A touch is listed for the last time in the frame in which it ends.
std::span<const Touch> Touches();

// The pointer is the mouse, or the finger that came down first.
Vec2 PointerPosition();
bool PointerPressed();
bool PointerHeld();
bool PointerReleased();

bool KeyPressed(Key key);
bool KeyHeld(Key key);
bool KeyReleased(Key key);
const std::string& TypedText();
/// Positive away from the player.
float Wheel();

}  // namespace Input
}  // namespace engine
