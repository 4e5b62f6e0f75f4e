/*
 * Turns sprites, meshes and text into clip-space polygons for the draw list. Each painting method
 * skips what is transparent, works out how large its picture appears on screen, and has FillWith
 * fetch a fitting atlas region; AddPolygon then applies transform, tint and clips. SetView has to
 * come first, as it sets the matrix and screen size that all of this relies on. When the atlas
 * returns no region, nothing is added, which is also how a gathering pass runs through the same
 * code without painting.
 */
#include "engine/render/internal/batch_painter.h"

#include <algorithm>
#include <array>

#include "engine/render/internal/culling.h"

namespace engine::render {
namespace {

// A ramp is a factor and an offset for the sampled value: 1 and 0 keep it, while 0 and 1 give full
// white whatever is sampled.
constexpr Vec2 kTexelAsItIs{1, 0};
constexpr Vec2 kPlainWhite{0, 1};
constexpr float kBoldGrowthEms = 0.018f;
constexpr float kItalicSlant = 0.2f;
/// Keeps what lies at or behind the viewer from dividing by zero.
constexpr float kSmallestDepth = 1e-3f;

// The absolute value makes winding and mirroring irrelevant. For two edges of a triangle this is
// twice its area.
float ParallelogramArea(Vec2 a, Vec2 b) {
    return std::abs(a.x * b.y - a.y * b.x);
}

// The corners run around the rectangle's edge, as AddPolygon takes them for an outline; diagonal
// order would make the shape cross itself.
std::array<PaintVertex, 4> Corners(Rect area, Rect uv, Color color) {
    return {{{{area.min, 0}, uv.min, color},
             {{area.min.x, area.max.y, 0}, {uv.min.x, uv.max.y}, color},
             {{area.max, 0}, uv.max, color},
             {{area.max.x, area.min.y, 0}, {uv.max.x, uv.min.y}, color}}};
}

}  // namespace

// Also drops the tint and clips of the previous view, so those are to be set after this call.
void BatchPainter::SetView(const Mat4& viewProjection, Quat viewRotation, Vec2 screenPixels) {
    viewProjection_ = toClipSpace_ = viewProjection;
    viewRotation_ = viewRotation;
    halfScreen_ = screenPixels / 2.0f;
    tint_ = kWhite;
    clips_.Reset(screenPixels);
}

// Takes the matrix's x and y columns as unit steps and differentiates the perspective division at
// the point. The root of the area they span averages both axes: steps of 4 and 9 pixels at right
// angles give 6.
float BatchPainter::PixelsPerUnit(Vec2 point) const {
    const Vec4 center = toClipSpace_ * Vec4(point, 0, 1);
    const float depth = std::max(center.w, kSmallestDepth);
    const auto onScreen = [&](Vec4 axis) {
        return (Vec2(axis) - Vec2(center) * axis.w / depth) / depth * halfScreen_;
    };
    return std::sqrt(ParallelogramArea(onScreen(toClipSpace_[0]), onScreen(toClipSpace_[1])));
}

float BatchPainter::TexelsPerPixel(const Sprite& sprite, std::span<const PaintVertex> triangles) const {
    const auto onScreen = [this](const PaintVertex& vertex) {
        const Vec4 position = toClipSpace_ * Vec4(vertex.position, 1);
        return Vec2(position) / std::max(position.w, kSmallestDepth) * halfScreen_;
    };
    float uvArea = 0;
    float pixelArea = 0;
    for (; triangles.size() >= 3; triangles = triangles.subspan(3)) {
        const Vec2 first = onScreen(triangles[0]);
        uvArea += ParallelogramArea(triangles[1].uv - triangles[0].uv, triangles[2].uv - triangles[0].uv);
        pixelArea += ParallelogramArea(onScreen(triangles[1]) - first, onScreen(triangles[2]) - first);
    }
    const Vec2 size = sprite.Size();
    // Both areas are doubled alike, so the factor cancels. A 64 by 64 sprite shown on 32 by 32
    // pixels gives the root of 4096 / 1024, which is 2. The floor of one pixel keeps edge-on
    // shapes from dividing by zero.
    return std::sqrt(uvArea * size.x * size.y / std::max(pixelArea, 1.0f));
}

bool BatchPainter::IsOffScreen(Rect area) const {
    return IsOutOfView(toClipSpace_, {area.min, 0}, {area.max, 0});
}

std::optional<BatchPainter::Fill> BatchPainter::FillWith(const Sprite& sprite, float texelsPerPixel) {
    if (!sprite) return Fill{{}, kPlainWhite};
    const AtlasRegion* region = atlas_.Find(sprite, texelsPerPixel);
    return region ? std::optional(Fill{*region, kTexelAsItIs}) : std::nullopt;
}

void BatchPainter::AddPolygon(const Fill& fill, std::span<const PaintVertex> corners, Blend blend) {
    polygon_.clear();
    for (const PaintVertex& corner : corners) {
        const Color color = corner.color * tint_;
        const float alpha = Clamp01(color.a);
        polygon_.push_back(
            {.position = toClipSpace_ * Vec4(corner.position, 1),
             .uv = {fill.region.uv.min + corner.uv * fill.region.uv.Size(), fill.region.layer},
             .ramp = fill.ramp,
             .color = {Vec3{color.r, color.g, color.b} * alpha, blend == Blend::Alpha ? alpha : 0}});
    }
    // Clipping works on clip-space positions and changes the polygon in place, so it comes after
    // the transform and before the list.
    const bool isRounded = clips_.Apply(polygon_);
    list_.Add(polygon_, fill.region.texture, isRounded);
}

void BatchPainter::AddRect(const Fill& fill, Rect area, Rect uv, Color color, Blend blend) {
    // Tests for inequality rather than order, so an area with swapped edges still paints,
    // mirrored. Empty cells, as Sliced makes for a missing border, are dropped.
    if (area.min.x != area.max.x && area.min.y != area.max.y)
        AddPolygon(fill, Corners(area, uv, color), blend);
}

void BatchPainter::Quad(const Sprite& sprite, Rect area, Color color, Rect uv, Blend blend) {
    if (color.a * tint_.a <= 0 || IsOffScreen(area)) return;
    // The four corners hold one whole triangle, half the quad, which is enough to measure the
    // scale.
    if (const auto fill = FillWith(sprite, TexelsPerPixel(sprite, Corners(area, uv, color)))) {
        AddRect(*fill, area, uv, color, blend);
    }
}

void BatchPainter::Sliced(const Sprite& sprite, Rect area, Color color, float borderScale) {
    const Vec4 border = sprite.Border();
    if (border == Vec4{}) return Quad(sprite, area, color, {{0, 0}, {1, 1}}, Blend::Alpha);
    if (color.a * tint_.a <= 0 || area.Size().x <= 0 || area.Size().y <= 0 || IsOffScreen(area)) return;

    const Vec2 lower{border.x, border.y};
    const Vec2 upper{border.z, border.w};
    // Borders that do not fit shrink along both axes, so that round corners stay round.
    const Vec2 room = area.Size() / glm::max(lower + upper, 1e-3f);
    // With borders of 10 on each side and an area 10 wide, room.x is 0.5, so each border shrinks
    // to 5 and they just meet.
    const float scale = std::min({borderScale, room.x, room.y});
    // A border texel covers `scale` units, so the inverse of its size in pixels is the texels per
    // pixel. The stretched middle shares this fill.
    const auto fill = FillWith(sprite, 1 / std::max(scale * PixelsPerUnit(area.Center()), 1e-3f));
    if (!fill) return;

    const Vec2 cuts[] = {area.min, area.min + lower * scale, area.max - upper * scale, area.max};
    const Vec2 uvCuts[] = {{0, 0}, lower / sprite.Size(), 1.0f - upper / sprite.Size(), {1, 1}};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const auto cell = [&](const Vec2* at) {
                return Rect{{at[column].x, at[row].y}, {at[column + 1].x, at[row + 1].y}};
            };
            AddRect(*fill, cell(cuts), cell(uvCuts), color, Blend::Alpha);
        }
    }
}

void BatchPainter::Triangles(const Sprite& sprite, std::span<const PaintVertex> vertices, Blend blend) {
    if (tint_.a <= 0 || vertices.empty()) return;
    const auto fill = FillWith(sprite, TexelsPerPixel(sprite, vertices));
    // One fill serves the whole mesh; one or two vertices left over at the end are ignored.
    for (; fill && vertices.size() >= 3; vertices = vertices.subspan(3))
        AddPolygon(*fill, vertices.first(3), blend);
}

void BatchPainter::Text(const TextLayout& text, Rect box, Color color) {
    const TextLayout::Data* data = text.GetData();
    if (!data || color.a * tint_.a <= 0) return;
    const TextStyle& style = data->style;
    const Vec2 origin = data->OriginIn(box);
    // The origin is the block's top left corner, and the lines run down from it.
    const Rect block{origin - Vec2{0, data->size.y}, origin + Vec2{data->size.x, 0}};
    const float pixelsPerUnit = PixelsPerUnit(block.Center());
    if (pixelsPerUnit <= 0 || IsOffScreen({block.min - style.size, block.max + style.size})) return;

    // What lies under the face shows through it as it fades, so that fades faster.
    const Color underneath = kWhite.WithAlpha(color.a * Clamp01(color.a * tint_.a));
    const float outline = style.outlineWidth * data->scale;
    // Painted from back to front, each layer for all glyphs before the next, so that no glyph's
    // outline covers its neighbour's face.
    const TextLayer layers[] = {
        {origin + style.shadowOffset * data->scale, style.shadowColor * underneath, outline},
        {origin, outline > 0 ? style.outlineColor * underneath : kClear, outline},
        {origin, color, 0, true},
    };
    for (const TextLayer& layer : layers) {
        if (layer.color.a <= 0) continue;
        for (const TextLayout::Data::Glyph& glyph : data->glyphs) AddGlyph(glyph, layer, pixelsPerUnit);
    }
}

void BatchPainter::AddGlyph(const TextLayout::Data::Glyph& glyph, const TextLayer& layer,
                            float pixelsPerUnit) {
    const CharacterStyle& style = glyph.style;
    const AtlasGlyph* packed = style.size > 0 ? atlas_.Find(glyph.id) : nullptr;
    if (!packed) return;

    // The width of one screen pixel in ems: size 32 at one pixel per unit gives 1/32.
    const float pixelEms = std::min(1 / (style.size * pixelsPerUnit), kFieldReachEms);
    const float wantedGrowthEms = layer.growth / style.size + (style.bold ? kBoldGrowthEms : 0);
    // Leaves a pixel of the field beyond the grown edge for the fade, which also keeps the trim
    // below from going negative.
    const float growthEms = std::min(wantedGrowthEms, kFieldReachEms - pixelEms);
    // Opacity climbs from 0 to 1 over the one pixel that the grown edge runs through.
    const float steepness = 2 * kFieldReachEms / pixelEms;
    // A field value of 0.5 marks the glyph's own edge. The offset moves the point of half opacity
    // outward by growthEms: without growth, 0.5 maps to 0.5.
    const Fill fill{packed->region, {steepness, 0.5f + growthEms / pixelEms - steepness / 2}};

    // The field's margin is mostly clear, and painting it would double the cost of text.
    const float trimEms = kFieldReachEms - growthEms - pixelEms;
    const Vec2 uvTrim = trimEms / packed->bounds.Size();
    const bool isMarked = layer.takesMarkupColors && style.color;
    auto corners =
        Corners({packed->bounds.min + trimEms, packed->bounds.max - trimEms}, {uvTrim, 1.0f - uvTrim},
                isMarked ? *style.color * kWhite.WithAlpha(layer.color.a) : layer.color);
    for (PaintVertex& corner : corners) {
        // Slants in ems before scaling and moving to the pen, so points on the baseline stay put
        // and higher ones lean right.
        if (style.italic) corner.position.x += corner.position.y * kItalicSlant;
        corner.position = corner.position * style.size + Vec3(layer.origin + glyph.pen, 0);
    }
    AddPolygon(fill, corners, Blend::Alpha);
}

}  // namespace engine::render
