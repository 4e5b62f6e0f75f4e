#include "minigames/colorsroad/player/input_manager.h"

#include "engine/device/screen.h"
#include "engine/input/input.h"
#include "minigames/colorsroad/singletons.h"

namespace ColorsRoad {

void InputManager::OnFrame() {
    Singletons& game = *Singletons::instance;
    const engine::Vec2 pointer = engine::Input::PointerPosition();
    // A finger that was already down when the run began steers from where it then is.
    if (!game.isPlay || engine::Input::PointerPressed()) {
        lastPosition = pointer;
        lastDeltaX = {};
    }
    if (!game.isPlay) return;

    if (engine::Input::PointerHeld()) {
        const engine::Vec2 drag = (pointer - lastPosition) / engine::Screen::Size();
        mouseOrigin = lastDeltaX = engine::Lerp(lastDeltaX, drag, game.snappiness);
        lastPosition = pointer;
    } else {
        mouseOrigin = {};
    }
    game.direction = mouseOrigin * movementSpeed;
}

}  // namespace ColorsRoad
