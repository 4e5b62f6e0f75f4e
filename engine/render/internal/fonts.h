#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/render/internal/bitmap.h"

struct FT_FaceRec_;

namespace engine::render {

/// The typefaces, in the order in which they are asked for a character.
enum class Face : std::uint8_t { Latin, Arabic, OtherScripts, Icons };
inline constexpr Face kFaces[] = {Face::Latin, Face::Arabic, Face::OtherScripts, Face::Icons};

struct GlyphId {
    Face face = Face::Latin;
    std::uint32_t index = 0;
};

/// The size that every face is set to. Text is measured there, and scaled.
inline constexpr int kFacePixelsPerEm = 168;
/// Pixels of a rasterised glyph to a texel of its field. Odd, so that a texel's centre is a pixel's.
inline constexpr int kFieldOversampling = 3;
/// How far a glyph's distance field reaches to either side of its edge.
inline constexpr float kFieldReachEms = 10.0f / 56;

/// Loaded when first asked for. Null if its file is missing or corrupt, which is logged once.
FT_FaceRec_* LoadFace(Face face);
/// From the first face that has `character`; index 0 if none does.
GlyphId FindGlyph(char32_t character);
float AdvanceEms(GlyphId glyph);

/// A glyph as distances from its edge, in every channel: 0.5 on the edge, 1 at kFieldReachEms inside.
struct GlyphField {
    Bitmap bitmap;
    /// In ems from the pen.
    Rect bounds;
};

/// A glyph rasterised far finer than its field, with room around it for the field's reach.
struct GlyphInk {
    std::vector<std::uint8_t> coverage;
    glm::ivec2 size{0};
    Rect bounds;
};

/// Empty for a glyph without ink.
std::optional<GlyphField> RenderGlyph(GlyphId glyph);
/// RenderGlyph in two halves: the font library's part, which must stay on one thread, and the field,
/// which can be made on any.
std::optional<GlyphInk> RenderInk(GlyphId glyph);
GlyphField FieldOf(const GlyphInk& ink);

}  // namespace engine::render
