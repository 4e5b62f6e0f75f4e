/*
 * Closes a share of the remaining gap each frame, rate times frame time: at a rate of 14 and 0.02
 * seconds, 28 percent.
 */
#include "minigames/colorsroad/show/chase_camera.h"

#include "engine/core/time.h"

namespace ColorsRoad {

void CameraMount::OnLateFrame() {
    engine::Object& mount = GetObject();
    const float seconds = engine::Time::Delta();
    // Without its y part the runner's direction is level, so slopes don't tilt the camera.
    const engine::Quat heading = engine::LookRotation(runner->Forward() * engine::Vec3{1, 0, 1});
    mount.SetPosition(engine::Lerp(mount.Position(), runner->Position(), followRate * seconds));
    mount.SetRotation(engine::Slerp(mount.Rotation(), heading, turnRate * seconds));
}

void CameraRig::OnFrame() {
    engine::Vec3 position = GetObject().LocalPosition();
    position.x =
        engine::Lerp(position.x, player->LocalPosition().y * followShare, followRate * engine::Time::Delta());
    GetObject().SetLocalPosition(position);
}

}  // namespace ColorsRoad
