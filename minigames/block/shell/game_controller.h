#pragma once

#include "engine/device/device.h"
#include "minigames/block/rules/game_mode.h"
#include "minigames/block/singleton.h"

namespace BlockBuilder {

inline constexpr int kFramesPerSecond = 60;

/// What all windows have in common: their parent and the mode that is played.
class GameController : public Singleton<GameController> {
public:
    static inline GameMode gameMode = GameMode::CLASSIC;

    engine::Ref<engine::Object> UICanvas;

    void QuitGame() { After(kQuitDelaySeconds, engine::Device::ExitApplication); }
    static bool isInternetAvailable() { return engine::Device::IsReachable(); }

private:
    static constexpr double kQuitDelaySeconds = 0.5;
};

}  // namespace BlockBuilder
