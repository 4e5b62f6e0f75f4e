#pragma once

#include <span>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/render/sprite.h"
#include "engine/render/text_layout.h"

namespace engine {

enum class Blend { Alpha, Additive };

/// A corner of a painted triangle. `uv` runs from 0,0 at the sprite's bottom left to 1,1.
struct PaintVertex {
    Vec3 position;
    Vec2 uv;
    Color color;
};

/// Takes unlit, see-through shapes in back-to-front order and draws them in as few calls as it can.
/// Positions go through the present transform into the world or, under a canvas, the logical screen.
class Painter {
public:
    virtual void SetTransform(const Mat4& localToWorld) = 0;
    /// Multiplies every colour that follows.
    virtual void SetTint(Color tint) = 0;

    /// An empty sprite paints the plain colour.
    virtual void Quad(const Sprite& sprite, Rect area, Color color, Rect uv = {{0, 0}, {1, 1}},
                      Blend blend = Blend::Alpha) = 0;
    /// Nine-slice: the sprite's borders keep their size, times `borderScale`.
    virtual void Sliced(const Sprite& sprite, Rect area, Color color, float borderScale = 1) = 0;
    /// Three vertices for each triangle.
    virtual void Triangles(const Sprite& sprite, std::span<const PaintVertex> vertices,
                           Blend blend = Blend::Alpha) = 0;
    /// Aligned in `box` as its style says.
    virtual void Text(const TextLayout& text, Rect box, Color color) = 0;

    /// Limits what follows to `area` with rounded corners, within the limit already set. Canvas only.
    virtual void PushClip(Rect area, float cornerRadius) = 0;
    virtual void PopClip() = 0;

    /// The viewer's rotation, for shapes that face it.
    virtual Quat ViewRotation() const = 0;

protected:
    ~Painter() = default;
};

}  // namespace engine
