#pragma once

#include "engine/core/scene.h"
#include "minigames/soccer/vocabulary.h"

namespace SoccerStrike {

/// Lets a button load a scene.
class LoadScene : public engine::Component {
public:
    void LoadSceneName(const std::string& sceneName) { engine::Scene::Load(sceneName); }
};

}  // namespace SoccerStrike
