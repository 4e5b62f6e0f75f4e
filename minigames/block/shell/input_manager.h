#pragma once

#include "engine/ui/canvas.h"
#include "minigames/block/singleton.h"

namespace BlockBuilder {

/// Shuts input off for a moment after each button, so that a double tap acts once.
class InputManager : public Singleton<InputManager> {
public:
    static constexpr float kButtonLockSeconds = 0.25f;
    static inline bool isTouchAvailable = true;

    /// Lets presses through to the windows.
    engine::Ref<engine::Group> pointerDispatcher;

    /// Whether input was available.
    bool canInput(float delay = kButtonLockSeconds, bool disableOnAvailable = true);
    void DisableTouchForDelay(float delay = kButtonLockSeconds);
    void EnableTouch() { SetTouchAvailable(true); }

private:
    /// The last scene may have ended while it was locked.
    void OnRegistered() override { EnableTouch(); }
    void SetTouchAvailable(bool available);

    engine::Job unlock_;
};

/// What every button does first: passes the lock and clicks. False when it is to do nothing.
bool AcceptButtonPress();

}  // namespace BlockBuilder
