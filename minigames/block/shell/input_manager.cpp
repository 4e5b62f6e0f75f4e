/*
 * Keeps one shared flag that says whether input is accepted, and mirrors it to the pointer
 * dispatcher when there is one. By default, asking canInput also takes the lock, which a delayed
 * job opens again.
 */
#include "minigames/block/shell/input_manager.h"

#include "minigames/block/shell/audio_manager.h"

namespace BlockBuilder {

bool InputManager::canInput(float delay, bool disableOnAvailable) {
    const bool wasAvailable = isTouchAvailable;
    if (wasAvailable && disableOnAvailable) DisableTouchForDelay(delay);
    return wasAvailable;
}

void InputManager::DisableTouchForDelay(float delay) {
    SetTouchAvailable(false);
    // An unlock still pending from an earlier call would end this newer lock too soon.
    unlock_.Stop();
    unlock_ = After(delay, [this] { EnableTouch(); });
}

void InputManager::SetTouchAvailable(bool available) {
    isTouchAvailable = available;
    if (pointerDispatcher) pointerDispatcher->takesTaps = available;
}

bool AcceptButtonPress() {
    if (!InputManager::Instance()->canInput()) return false;
    AudioManager::Instance()->PlayButtonClickSound();
    return true;
}

}  // namespace BlockBuilder
