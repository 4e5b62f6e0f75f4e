#pragma once

#include "engine/core/template.h"
#include "ludo/framework/auto_singleton_manager.h"

namespace qo::ludo {

/// One of the two things that the Ludo scene can show.
struct CustomSceneManager {
    engine::Template sceneTemplate;
};

/// Keeps either the menus or the table in the scene. What it replaces goes at the end of the frame.
class SceneHandler : public AutoSingletonManager<SceneHandler> {
public:
    /// A developer scene leaves it empty, and so stays in view when the host's configuration arrives.
    CustomSceneManager _mainScene;
    CustomSceneManager _gamePlayScene;

    void ActivateMainScene();
    /// Starts the game of the session's game type; without one it does nothing.
    void ActivateGameScene();
    bool IsShowingGame() const { return static_cast<bool>(_gameplaySceneClone); }

private:
    void RemoveClones();

    engine::Ref<engine::Object> _mainSceneClone;
    engine::Ref<engine::Object> _gameplaySceneClone;
};

}  // namespace qo::ludo
