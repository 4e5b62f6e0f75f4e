#pragma once

#include "chess/app/session/game_kinds.h"
#include "chess/game/board/camera_config.h"
#include "engine/ui/box.h"

namespace ChessEngine::Game {

/// A box that each view keeps whole on the screen, in the space of `CameraHandler::board`.
struct FramedBox {
    Vec3 center{0};
    Vec3 halfSize{0};
    /// The top-down view shows flat pictures, and frames only the boxes that it shows.
    bool isInTopDownView = true;
};

/// Moves the board's camera between its four views. Each view keeps its angle of view and its direction,
/// and the camera stands as close to the board as the whole board allows, on whatever screen.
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
    /// What the views frame; without it the camera stays where its view puts it.
    Ref<Object> board;
    std::vector<FramedBox> framedBoxes;
    /// Where, in the space of `board`, the first rank ends and the second begins.
    Vec3 firstRankEdge{0};
    /// Logical pixels at the edges of the safe area that the board leaves to the controls over it.
    engine::Margins keepClear;

    void UpdateCameraMode(bool topDown);
    void UpdateSideViewCameraMode(ReDuzur::CameraViewMode mode);
    /// Where the framed boxes' corners lie on the screen, in logical pixels.
    engine::Rect BoardOnScreen() const;
    /// The height on the screen of the far edge of the rank nearest to the camera, the player's first.
    float FirstRankTop() const;

private:
    void OnEnable() override;
    void OnDisable() override;
    // Late, since the board may be moved by the same change of view that moved the camera.
    void OnLateFrame() override { KeepBoardInView(); }
    void ShowThirdPersonView();
    void ShowFixedView(const CameraConfig& view);
    void KeepBoardInView();
    std::vector<Vec3> FramedCorners() const;
};

}  // namespace ChessEngine::Game
