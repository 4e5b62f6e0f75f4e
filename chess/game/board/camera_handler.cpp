#include "chess/game/board/camera_handler.h"

#include "chess/app/session/reduzur_events.h"
#include "engine/device/screen.h"

namespace ChessEngine::Game {

using ReDuzur::CameraViewMode;
using ReDuzur::ReDuzurEvents;

void CameraHandler::UpdateCameraMode(bool topDown) {
    isTopDownMode = topDown;
    boardCamera->layers = topDown ? topDownlayerMask : threeDLayerMask;
    if (!topDown) return ShowThirdPersonView();
    topDownCameraMode.Place(*boardCamera);
    CameraConfig::UpdateCameraAspect(*boardCamera, /*isTwoD=*/true, /*isThree3DMode=*/false);
    KeepBoardInView();
}

void CameraHandler::UpdateSideViewCameraMode(CameraViewMode mode) {
    switch (mode) {
        case CameraViewMode::ThreeD: Log::Info("ThreeDView"); return ShowThirdPersonView();
        case CameraViewMode::CornerView: Log::Info("CornerVIew"); return ShowFixedView(cornerViewCameraMode);
        case CameraViewMode::SideView: Log::Info("Sideview"); return ShowFixedView(sideViewCameraMode);
    }
}

void CameraHandler::OnEnable() {
    ReDuzurEvents::OnChangedCameraMode.Listen(*this, &CameraHandler::UpdateCameraMode);
    ReDuzurEvents::OnChangedCameraSideViewMode.Listen(*this, &CameraHandler::UpdateSideViewCameraMode);
    engine::Screen::Resized.Listen(*this, &CameraHandler::KeepBoardInView);
}

void CameraHandler::OnDisable() {
    ReDuzurEvents::OnChangedCameraMode.Remove(*this);
    ReDuzurEvents::OnChangedCameraSideViewMode.Remove(*this);
    engine::Screen::Resized.Remove(*this);
}

void CameraHandler::ShowThirdPersonView() {
    thirdPersonCameraMode.Place(*boardCamera);
    CameraConfig::UpdateCameraAspect(*boardCamera, /*isTwoD=*/false, /*isThree3DMode=*/true);
    KeepBoardInView();
}

void CameraHandler::ShowFixedView(const CameraConfig& view) {
    view.Place(*boardCamera);
    boardCamera->fieldOfView = view.fieldOfView;
    KeepBoardInView();
}

void CameraHandler::KeepBoardInView() {
    const Vec2 screen = engine::Screen::Size();
    const float halfWidth = std::max(leastHalfExtent.x, leastHalfExtent.y * screen.x / screen.y);
    boardCamera->minAspect = halfWidth / std::tan(glm::radians(boardCamera->fieldOfView / 2));
}

}  // namespace ChessEngine::Game
