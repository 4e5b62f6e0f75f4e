#pragma once

#include "chess/game/board/camera_handler.h"
#include "chess/game/names.h"
#include "engine/render/camera.h"
#include "framework/look/look.h"
#include "framework/ui/screen_factory.h"

namespace ReDuzur {

/// The root of a scene's UI: the canvas with the screen and popup factories and the back key.
Ref<Object> AddScreenCanvas();

/// Makes `root`, which lies under that canvas, a screen that is hidden until it is activated.
template <class Screen>
Ref<Screen> AddScreen(Ref<Object> root) {
    const Ref<Screen> screen = root->Add<Screen>();
    root->GetInParents<VTools::UI::ScreenFactory>()->allPanels.push_back(screen);
    root->SetActive(false);
    return screen;
}

// In the order in which they are to cover each other.
void AddMenuScreens(Ref<Object> canvas);
/// Also tells the camera what the screen's controls take of the screen.
void AddGameScreen(Ref<Object> canvas, Ref<ChessEngine::Game::CameraHandler> cameras);
void AddPromotionChooser(Ref<Object> canvas);
void AddPauseScreen(Ref<Object> canvas);
void AddToast(Ref<Object> canvas);
void AddPopup(Ref<Object> canvas, Ref<ChessEngine::Game::CameraHandler> cameras);

}  // namespace ReDuzur
