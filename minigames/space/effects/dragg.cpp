/*
 * Moves a dragged object to the pointer while reusing its present depth from the camera, so that
 * the drag does not bring it nearer or farther.
 */
#include "minigames/space/effects/dragg.h"

#include "engine/core/object.h"
#include "engine/render/camera.h"

namespace SpaceShooter {

void Dragg::OnDrag(const engine::PointerEvent& event) {
    const engine::Camera& camera = *engine::Camera::Main();
    const float distance = camera.WorldToScreen(GetObject().Position()).z;
    GetObject().SetPosition(camera.ScreenToWorld(event.position, distance));
}

}  // namespace SpaceShooter
