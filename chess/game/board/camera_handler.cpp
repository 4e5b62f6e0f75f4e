#include "chess/game/board/camera_handler.h"

#include <algorithm>
#include <limits>

#include "chess/app/session/reduzur_events.h"
#include "engine/device/screen.h"

namespace ChessEngine::Game {
namespace {

using engine::Quat;
using ReDuzur::CameraViewMode;
using ReDuzur::ReDuzurEvents;

/// How far in front of the near plane the nearest corner stays.
constexpr float kNearGap = 0.5f;

/// The camera's offset across one axis and its distance, for points in the camera's axes relative to the
/// board's middle, such that each point lies between `low` and `high` of the half view at that distance.
struct AxisFit {
    float offset = 0;
    float distance = 0;
};

/// `across` and `along` are the points' coordinates across the axis and along the view, `slope` the
/// tangent of half the angle of view across that axis. A point at offset c and distance d is in view when
/// low * slope * (along + d) <= across - c <= high * slope * (along + d).
struct AxisLimits {
    float low = -1;
    float high = 1;
    float slope = 1;
    // The offset must be at least `floor` - high * slope * d and at most `ceiling` - low * slope * d.
    float floor = -std::numeric_limits<float>::infinity();
    float ceiling = std::numeric_limits<float>::infinity();

    void Add(float across, float along) {
        floor = std::max(floor, across - high * slope * along);
        ceiling = std::min(ceiling, across - low * slope * along);
    }
    float LeastDistance() const { return (floor - ceiling) / ((high - low) * slope); }
    /// The middle of the offsets that a distance leaves.
    float Offset(float distance) const {
        return (floor - high * slope * distance + ceiling - low * slope * distance) / 2;
    }
};

}  // namespace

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
}

void CameraHandler::OnDisable() {
    ReDuzurEvents::OnChangedCameraMode.Remove(*this);
    ReDuzurEvents::OnChangedCameraSideViewMode.Remove(*this);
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

std::vector<Vec3> CameraHandler::FramedCorners() const {
    std::vector<Vec3> corners;
    if (!board) return corners;
    for (const FramedBox& box : framedBoxes) {
        if (isTopDownMode && !box.isInTopDownView) continue;
        for (const float x : {-1.0f, 1.0f}) {
            for (const float y : {-1.0f, 1.0f}) {
                for (const float z : {-1.0f, 1.0f}) {
                    corners.push_back(board->ToWorld(box.center + box.halfSize * Vec3{x, y, z}));
                }
            }
        }
    }
    return corners;
}

void CameraHandler::KeepBoardInView() {
    const std::vector<Vec3> corners = FramedCorners();
    if (corners.empty()) return;
    engine::Camera& camera = *boardCamera;
    // The angle of view is the one chosen for the view, whatever the screen.
    camera.minAspect = 0;

    const Vec2 screen = engine::Screen::Size();
    const engine::Rect safe = engine::Screen::SafeArea();
    const auto share = [](float pixels, float side) { return pixels / side * 2 - 1; };
    const float slopeY = std::tan(glm::radians(camera.fieldOfView) / 2);
    AxisLimits across{share(safe.min.x + keepClear.left, screen.x),
                      share(safe.max.x - keepClear.right, screen.x), slopeY * screen.x / screen.y};
    AxisLimits up{share(safe.min.y + keepClear.bottom, screen.y), share(safe.max.y - keepClear.top, screen.y),
                  slopeY};

    const Quat rotation = camera.GetObject().Rotation();
    const Quat toCamera = glm::inverse(rotation);
    const Vec3 middle = board->Position();
    float nearest = std::numeric_limits<float>::infinity();
    for (const Vec3& corner : corners) {
        const Vec3 seen = toCamera * (corner - middle);
        across.Add(seen.x, seen.z);
        up.Add(seen.y, seen.z);
        nearest = std::min(nearest, seen.z);
    }
    const float distance =
        std::max({across.LeastDistance(), up.LeastDistance(), camera.nearPlane + kNearGap - nearest});
    camera.GetObject().SetPosition(middle +
                                   rotation * Vec3{across.Offset(distance), up.Offset(distance), -distance});
}

engine::Rect CameraHandler::BoardOnScreen() const {
    engine::Rect area{Vec2{std::numeric_limits<float>::infinity()},
                      Vec2{-std::numeric_limits<float>::infinity()}};
    for (const Vec3& corner : FramedCorners()) {
        const Vec2 point = boardCamera->WorldToScreen(corner);
        area.min = glm::min(area.min, point);
        area.max = glm::max(area.max, point);
    }
    return area;
}

float CameraHandler::FirstRankTop() const {
    return board ? boardCamera->WorldToScreen(board->ToWorld(firstRankEdge)).y : 0;
}

}  // namespace ChessEngine::Game
