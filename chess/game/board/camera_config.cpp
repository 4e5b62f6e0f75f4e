/*
 * Puts a camera at a view's stored pose, and picks a field of view from the screen's width divided
 * by its height.
 */
#include "chess/game/board/camera_config.h"

#include "engine/device/screen.h"

namespace ChessEngine::Game {

void CameraConfig::Place(engine::Camera& camera) const {
    camera.GetObject().SetPosition(position);
    camera.GetObject().SetWorldEuler(rotation);
}

void CameraConfig::UpdateCameraAspect(engine::Camera& camera, bool isTwoD, bool isThree3DMode) {
    const Vec2 screen = engine::Screen::Size();
    const float aspect = screen.x / screen.y;
    // Narrow limits are tested first, since 0.45 would also pass the 0.6 test. A 3D view at 0.47
    // misses both narrow cases and gets 70.
    if (aspect <= 0.48f && isTwoD) {
        camera.fieldOfView = 60;
    } else if (aspect <= 0.46f && isThree3DMode) {
        camera.fieldOfView = 75;
    } else if (aspect <= 0.6f) {
        camera.fieldOfView = 70;
    } else if (aspect >= 0.72f) {
        camera.fieldOfView = 58;
    }
}

}  // namespace ChessEngine::Game
