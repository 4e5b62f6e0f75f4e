#pragma once

#include "chess/app/session/game_kinds.h"
#include "chess/game/board/camera_config.h"

namespace ChessEngine::Game {

/// Moves the board's camera between its four views.
class CameraHandler : public Component {
public:
    Ref<engine::Camera> boardCamera;
    CameraConfig topDownCameraMode;
    CameraConfig thirdPersonCameraMode;
    CameraConfig sideViewCameraMode;
    CameraConfig cornerViewCameraMode;
    engine::LayerMask topDownlayerMask = engine::kAllLayers;
    engine::LayerMask threeDLayerMask = engine::kAllLayers;
    bool isTopDownMode = false;
    /// Half of what must stay in view at a distance of 1, whatever the screen and the field of view.
    Vec2 leastHalfExtent{0};

    void UpdateCameraMode(bool topDown);
    void UpdateSideViewCameraMode(ReDuzur::CameraViewMode mode);

private:
    void OnEnable() override;
    void OnDisable() override;
    void ShowThirdPersonView();
    void ShowFixedView(const CameraConfig& view);
    void KeepBoardInView();
};

}  // namespace ChessEngine::Game
