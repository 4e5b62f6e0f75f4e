#pragma once

#include "engine/core/object.h"

namespace engine {
class Label;
class Speaker;
}  // namespace engine

namespace qo::ludo {

/// Shows for a moment, and then loads the menu scene.
class SplashScreen : public engine::Component {
public:
    static constexpr char kMenuScene[] = "MainMenu";

    engine::Ref<engine::Label> loadingText;
    engine::Ref<engine::Speaker> bgMusic;

    void LoadMenuScene();

private:
    void OnCreate() override;
    void OnStart() override;
};

}  // namespace qo::ludo
