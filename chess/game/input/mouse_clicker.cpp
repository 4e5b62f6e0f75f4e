#include "chess/game/input/mouse_clicker.h"

#include "engine/input/input.h"
#include "engine/ui/ui_system.h"

namespace ChessEngine::Game {

namespace Input = engine::Input;

Vec2 MouseClicker::MousePosition() const {
    return Input::PointerPosition();
}

void MouseClicker::OnFrame() {
    // Also over the UI, or a press that ends on a popup would swallow the next one.
    if (Input::PointerReleased()) primaryClickDown = false;
    if (engine::Ui::IsPointerOverUi()) return;

    HoverAt(MousePosition());
    if (Input::PointerPressed() && !std::exchange(primaryClickDown, true)) OnPrimaryClick(MousePosition());
    if (secondaryClickInput != engine::Key::None && Input::KeyPressed(secondaryClickInput)) {
        OnSecondaryClick(MousePosition());
    }
}

}  // namespace ChessEngine::Game
