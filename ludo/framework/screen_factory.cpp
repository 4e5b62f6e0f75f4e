/*
 * Puts the default screen up when the factory starts, and on each frame passes a released Escape
 * key to the current screen, as long as that screen's object is active.
 */
#include "ludo/framework/screen_factory.h"

#include "engine/input/input.h"

namespace qo::ludo {

void ScreenFactory::Init() {
    instance = this;
    if (!defaultScreen) return;
    defaultScreen->Activate();
    currentScreen = defaultScreen;
}

void ScreenFactory::Notify(engine::Key keyCode) {
    if (keyCode != engine::Key::Escape || !currentScreen || !currentScreen->GetObject().IsActive()) return;
    engine::Log::Info("Current Screen{}", currentScreen->GetObject().Name());
    currentScreen->OnBackKeyPressed();
}

void ScreenFactory::OnFrame() {
    if (engine::Input::KeyReleased(engine::Key::Escape)) Notify(engine::Key::Escape);
}

}  // namespace qo::ludo
