/*
 * Casts two opposite screen corners, moved by the margins, into the world and returns the
 * rectangle between them, shifted by the offsets.
 */
#include "minigames/match3d/screen_bounds.h"

#include "engine/device/screen.h"
#include "engine/render/camera.h"

namespace Match3D {

engine::Rect ScreenBounds::OnTable() const {
    const engine::Ref<engine::Camera> camera = engine::Camera::Main();
    // The players' strip hangs from the top of the safe area.
    const engine::Vec2 corner{engine::Screen::Size().x, engine::Screen::SafeArea().max.y};
    const engine::Vec3 min = camera->ScreenToWorld({clampMarginMinX, clampMarginMinY}, 0);
    const engine::Vec3 max =
        camera->ScreenToWorld(corner + engine::Vec2{-clampMarginMaxX, clampMarginMaxY}, 0);
    // World z becomes the rectangle's y; by default it starts 0.8 further up and ends 0.25 lower.
    return {{min.x + offsetxminvalue, min.z + offsetyminvalue},
            {max.x + offsetxmaxvalue, max.z + offsetymaxvalue}};
}

}  // namespace Match3D
