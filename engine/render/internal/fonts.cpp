/*
 * Opens fonts with FreeType when they are first needed and turns their glyphs into advances,
 * coverage images and distance fields. All glyph loading goes through one shared store of faces.
 * FreeType loads each glyph into its face's single slot, which the next load overwrites, so
 * callers take what they need from the slot at once. A font that cannot be opened yields no glyphs
 * rather than an error for the caller.
 */
#include "engine/render/internal/fonts.h"

#include <array>

#include <ft2build.h>
#include FT_FREETYPE_H

#include "engine/core/log.h"
#include "engine/device/resources.h"
#include "engine/render/internal/distance_field.h"

namespace engine::render {
namespace {

// Indexed by the value of Face, so the order must match that enum.
constexpr std::array kFontFiles{"fonts/Quicksand-Bold.ttf", "fonts/NotoSansArabic-Bold.ttf",
                                "fonts/NotoSans-Bold.ttf", "fonts/MaterialIcons-Regular.ttf"};
constexpr int kReachPixels = static_cast<int>(kFieldReachEms * kFacePixelsPerEm + 0.5f);

/// The font library and the faces that it has opened.
class FaceStore {
public:
    FaceStore() { FT_Init_FreeType(&library_); }
    // Also closes the faces. This body runs before entries_ is destroyed, so the bytes that the
    // faces read from are still there.
    ~FaceStore() { FT_Done_FreeType(library_); }
    FaceStore(const FaceStore&) = delete;
    FaceStore& operator=(const FaceStore&) = delete;

    FT_Face Get(Face face) {
        Entry& entry = entries_[static_cast<size_t>(face)];
        // A font that failed is tried again only once the resources have changed, not for every
        // glyph that asks for it.
        if (!entry.face && entry.triedRevision != Resources::Revision())
            Open(entry, kFontFiles[static_cast<size_t>(face)]);
        return entry.face;
    }

private:
    struct Entry {
        std::string bytes;
        FT_Face face = nullptr;
        std::optional<int> triedRevision;
    };

    void Open(Entry& entry, const char* file) {
        // Set before anything can fail, so that a failure counts as a try.
        entry.triedRevision = Resources::Revision();
        auto bytes = Resources::Read(file);
        if (!bytes) return;
        // FreeType does not copy the bytes but reads them for as long as the face is open, so the
        // entry must own them and they must not change afterwards.
        entry.bytes = std::move(*bytes);
        const auto* start = reinterpret_cast<const FT_Byte*>(entry.bytes.data());
        if (FT_New_Memory_Face(library_, start, std::ssize(entry.bytes), 0, &entry.face) != 0) {
            Log::Error("The font \"{}\" is corrupt", file);
            return;
        }
        FT_Set_Pixel_Sizes(entry.face, 0, kFacePixelsPerEm);
    }

    FT_Library library_ = nullptr;
    std::array<Entry, kFontFiles.size()> entries_;
};

FT_GlyphSlot LoadGlyph(GlyphId glyph, FT_Int32 flags) {
    const FT_Face face = LoadFace(glyph.face);
    // Hinting would bend outlines and advances to the pixel grid, while these glyphs are measured
    // in ems and drawn at other sizes.
    return face && FT_Load_Glyph(face, glyph.index, flags | FT_LOAD_NO_HINTING) == 0 ? face->glyph : nullptr;
}

}  // namespace

FT_Face LoadFace(Face face) {
    static FaceStore store;
    return store.Get(face);
}

GlyphId FindGlyph(char32_t character) {
    for (const Face face : kFaces) {
        // FreeType gives index 0 for a character that the face lacks, so the first face in kFaces
        // that has it wins. If none does, the result is glyph 0, the sign for a missing character.
        if (const FT_UInt index = FT_Get_Char_Index(LoadFace(face), character)) return {face, index};
    }
    return {Face::OtherScripts, 0};
}

float AdvanceEms(GlyphId glyph) {
    const FT_GlyphSlot slot = LoadGlyph(glyph, FT_LOAD_DEFAULT);
    // FreeType counts advances in 64ths of a pixel: 1280 is 20 pixels.
    return slot ? static_cast<float>(slot->advance.x) / (64 * kFacePixelsPerEm) : 0;
}

std::optional<GlyphInk> RenderInk(GlyphId glyph) {
    const FT_GlyphSlot slot = LoadGlyph(glyph, FT_LOAD_RENDER);
    // A space, for one, has an advance but no ink.
    if (!slot || slot->bitmap.width == 0 || slot->bitmap.rows == 0) return std::nullopt;

    const glm::ivec2 inkSize(slot->bitmap.width, slot->bitmap.rows);
    // Rounds up to whole texels. If the reach were 8 and the oversampling 4, ink 21 wide would
    // need 37 pixels, so (37 + 3) / 4 = 10 texels, or 40 pixels.
    const glm::ivec2 texels = (inkSize + 2 * kReachPixels + kFieldOversampling - 1) / kFieldOversampling;
    GlyphInk ink{.size = texels * kFieldOversampling};
    ink.coverage.resize(ink.size.x * ink.size.y);
    for (int y = 0; y < inkSize.y; ++y) {
        // FreeType has the top row first, the ink the bottom row first. The margin around the
        // copied rows stays 0, which keeps the shape off the border as DistanceField requires.
        const std::uint8_t* row = slot->bitmap.buffer + (inkSize.y - 1 - y) * slot->bitmap.pitch;
        std::copy_n(row, inkSize.x, &ink.coverage[(y + kReachPixels) * ink.size.x + kReachPixels]);
    }

    // The slot gives the height of the ink's top above the baseline. A top of 15 with 20 rows puts
    // the bottom at -5, and the margin lowers it further.
    const Vec2 corner = glm::ivec2(slot->bitmap_left, slot->bitmap_top - inkSize.y) - kReachPixels;
    const Vec2 em(kFacePixelsPerEm);
    // Uses the padded size, so that the bounds match the field's texels exactly.
    ink.bounds = {corner / em, (corner + Vec2(ink.size)) / em};
    return ink;
}

GlyphField FieldOf(const GlyphInk& ink) {
    // Needs nothing but the ink, so it does not depend on what the face's slot holds by now.
    return {DistanceField(ink.coverage, ink.size, kFieldOversampling, kReachPixels), ink.bounds};
}

std::optional<GlyphField> RenderGlyph(GlyphId glyph) {
    const auto ink = RenderInk(glyph);
    return ink ? std::optional(FieldOf(*ink)) : std::nullopt;
}

}  // namespace engine::render
