#pragma once

#include <optional>

#include "engine/ui/label.h"

namespace KunaiThrow {

/// Answers the back key and shows the player's apples, from scene to scene.
class GeneralFunction : public engine::Component {
public:
    static inline engine::Ref<GeneralFunction> intance;

    engine::Ref<engine::Label> appleLbl;
    /// Game time of the last press of the back key.
    std::optional<double> EscTime;

    static void LoadSceneByName(const std::string& sceneName);
    /// Always fades to the lobby.
    static void LoadSceneWithLoadingScreen(const std::string& sceneName);
    static const std::string& LoadedSceneName();

private:
    void OnCreate() override;
    void OnFrame() override;
};

}  // namespace KunaiThrow
