#pragma once

#include "chess/game/names.h"
#include "engine/render/camera.h"

namespace ChessEngine::Game {

/// One view of the board.
struct CameraConfig {
    Vec3 position{0};
    Vec3 rotation{0};
    float fieldOfView = 60;

    void Place(engine::Camera& camera) const;
    /// Chooses the field of view by the screen's shape; between a phone's and a tablet's it stays as it is.
    static void UpdateCameraAspect(engine::Camera& camera, bool isTwoD, bool isThree3DMode);
};

}  // namespace ChessEngine::Game
