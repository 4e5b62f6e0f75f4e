#pragma once

#include "engine/render/painter.h"
#include "engine/render/visual.h"

namespace engine {

/// A picture in the world, in its object's xy plane.
class SpriteRenderer : public Visual {
public:
    Sprite sprite;
    float pixelsPerUnit = 100;
    /// In units; zero means the sprite's own. A sprite with borders is nine-sliced to it.
    Vec2 size;
    /// The point of the picture that lies at the object's origin, 0..1 from its bottom left.
    Vec2 pivot{0.5f, 0.5f};
    bool flipX = false;
    bool flipY = false;
    bool facesCamera = false;
    Blend blend = Blend::Alpha;

    SpriteRenderer() = default;
    explicit SpriteRenderer(Sprite picture, int order = 0) : sprite(std::move(picture)) { sortOrder = order; }

    /// What it covers, in its object's space.
    Rect LocalBounds() const;
    void Paint(Painter& painter) const override;
};

}  // namespace engine
