/*
 * Places a picture around its object's origin and mirrors it through the transform, so Paint()
 * draws an unmirrored rectangle while LocalBounds() has to swap the pivot's shares itself.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/render/internal/facing.h"

namespace engine {

Rect SpriteRenderer::LocalBounds() const {
    const Vec2 extent = size == Vec2{} ? sprite.Size() / pixelsPerUnit : size;
    // Mirroring happens about the origin: flipped, a pivot.x of 0.25 leaves 0.75 of the width on
    // the left.
    const Vec2 shareBelowOrigin{flipX ? 1 - pivot.x : pivot.x, flipY ? 1 - pivot.y : pivot.y};
    return {-shareBelowOrigin * extent, (1.0f - shareBelowOrigin) * extent};
}

void SpriteRenderer::Paint(Painter& painter) const {
    const Vec3 mirror{flipX ? -1 : 1, flipY ? -1 : 1, 1};
    if (facesCamera || flipX || flipY) {
        const Object& object = GetObject();
        const Mat4 pose =
            facesCamera ? render::FacingViewer(object, painter.ViewRotation()) : object.WorldMatrix();
        painter.SetTransform(glm::scale(pose, mirror));
    }

    const Vec2 extent = LocalBounds().Size();
    // Not LocalBounds() itself, which is mirrored already and would be mirrored twice.
    const Rect area{-pivot * extent, (1.0f - pivot) * extent};
    if (blend == Blend::Alpha) {
        painter.Sliced(sprite, area, color, 1 / pixelsPerUnit);
    } else {
        painter.Quad(sprite, area, color, {{0, 0}, {1, 1}}, blend);
    }
}

}  // namespace engine
