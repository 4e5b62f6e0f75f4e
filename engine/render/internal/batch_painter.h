#pragma once

#include <vector>

#include "engine/render/internal/atlas.h"
#include "engine/render/internal/clip_stack.h"
#include "engine/render/internal/paint_list.h"
#include "engine/render/internal/text_data.h"
#include "engine/render/painter.h"

namespace engine::render {

/// The painter that draws: it turns sprites and text into shapes over the atlas.
class BatchPainter final : public Painter {
public:
    explicit BatchPainter(Atlas& atlas) : atlas_(atlas) {}

    /// For what follows. Also drops the transform, the tint and every clip.
    void SetView(const Mat4& viewProjection, Quat viewRotation, Vec2 screenPixels);
    void Flush() { isDry_ ? list_.Discard() : list_.Flush(); }
    /// A dry painter draws nothing: it only has the atlas see what is wanted.
    void SetDry(bool dry) { isDry_ = dry; }
    bool IsDry() const { return isDry_; }

    void SetTransform(const Mat4& localToWorld) override { toClipSpace_ = viewProjection_ * localToWorld; }
    void SetTint(Color tint) override { tint_ = tint; }
    void Quad(const Sprite& sprite, Rect area, Color color, Rect uv, Blend blend) override;
    void Sliced(const Sprite& sprite, Rect area, Color color, float borderScale) override;
    void Triangles(const Sprite& sprite, std::span<const PaintVertex> vertices, Blend blend) override;
    void Text(const TextLayout& text, Rect box, Color color) override;
    void PushClip(Rect area, float cornerRadius) override { clips_.Push(toClipSpace_, area, cornerRadius); }
    void PopClip() override { clips_.Pop(); }
    Quat ViewRotation() const override { return viewRotation_; }

private:
    /// What a shape is filled with; see BatchVertex for `ramp`.
    struct Fill {
        AtlasRegion region;
        Vec2 ramp;
    };

    /// One drawing of all of a text's glyphs: its shadow, its outline or its face.
    struct TextLayer {
        Vec2 origin;
        Color color;
        /// How far beyond the glyphs' edges it reaches.
        float growth = 0;
        bool takesMarkupColors = false;
    };

    /// How many of the display's pixels a unit covers around a point of the xy plane.
    float PixelsPerUnit(Vec2 point) const;
    float TexelsPerPixel(const Sprite& sprite, std::span<const PaintVertex> triangles) const;
    bool IsOffScreen(Rect area) const;
    /// Empty for a sprite that draws nothing.
    std::optional<Fill> FillWith(const Sprite& sprite, float texelsPerPixel);
    void AddRect(const Fill& fill, Rect area, Rect uv, Color color, Blend blend);
    void AddPolygon(const Fill& fill, std::span<const PaintVertex> corners, Blend blend);
    void AddGlyph(const TextLayout::Data::Glyph& glyph, const TextLayer& layer, float pixelsPerUnit);

    Atlas& atlas_;
    PaintList list_;
    ClipStack clips_;
    std::vector<BatchVertex> polygon_;

    Mat4 viewProjection_{1};
    Mat4 toClipSpace_{1};
    Quat viewRotation_;
    Vec2 halfScreen_;
    Color tint_;
    bool isDry_ = false;
};

}  // namespace engine::render
