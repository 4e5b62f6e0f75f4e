/*
 * Turns a paragraph of characters into glyphs with advances in ems, in one of two ways. ShapeText
 * chooses a face for each character, lets raqm join and order them, and remembers the results.
 * KeepDisplayOrder leaves raqm out and takes the characters as already ordered for display. The
 * first goes by the first letter to tell the direction of reading, the second by the majority of
 * letters.
 */
#include "engine/render/internal/shaping.h"

#include <algorithm>
#include <map>
#include <memory>

#include <fribidi.h>
#include <raqm.h>

namespace engine::render {
namespace {

constexpr size_t kMostRememberedTexts = 512;
// Glyph positions come in 64ths of a pixel, at kFacePixelsPerEm pixels to the em.
constexpr float kUnitsPerEm = 64 * kFacePixelsPerEm;

bool IsRightToLeftLetter(char32_t character) {
    const FriBidiCharType type = fribidi_get_bidi_type(character);
    return FRIBIDI_IS_LETTER(type) && FRIBIDI_IS_RTL(type);
}

bool IsLetter(char32_t character) {
    return FRIBIDI_IS_LETTER(fribidi_get_bidi_type(character));
}

/// Marks and joiners must be shaped in one run with the letter that they belong to.
bool LeansOnPrevious(char32_t character) {
    const FriBidiCharType type = fribidi_get_bidi_type(character);
    return type == FRIBIDI_TYPE_NSM || type == FRIBIDI_TYPE_BN;
}

// A mark keeps the face of the character before it, even if another face would be found for it
// alone: an "e" and a combining accent stay together. A mark at the very start has nothing to lean
// on and is looked up itself. One face that fails to load fails the whole paragraph.
bool AssignFaces(raqm_t* shaper, const std::u32string& characters, Font font) {
    Face face = Face::Icons;
    for (size_t i = 0; i < characters.size(); ++i) {
        if (font == Font::Text && (i == 0 || !LeansOnPrevious(characters[i])))
            face = FindGlyph(characters[i]).face;
        const FT_Face loaded = LoadFace(face);
        if (!loaded || !raqm_set_freetype_face_range(shaper, loaded, i, 1)) return false;
    }
    return true;
}

Face FaceOf(FT_Face loaded, Font font) {
    if (font == Font::Icons) return Face::Icons;
    // Finds the face by comparing handles, which relies on LoadFace giving the same handle each
    // time and on kFaces listing each face that FindGlyph can choose.
    return *std::ranges::find(kFaces, loaded, LoadFace);
}

ShapedParagraph ShapeAfresh(const std::u32string& characters, Font font) {
    ShapedParagraph shaped;
    // Digits and punctuation are passed over, so "123" before a Hebrew word still reads from right
    // to left. Without any letter it is left to right.
    const auto firstLetter = std::ranges::find_if(characters, IsLetter);
    shaped.rightToLeft = firstLetter != characters.end() && IsRightToLeftLetter(*firstLetter);

    const std::unique_ptr<raqm_t, decltype(&raqm_destroy)> owner(raqm_create(), raqm_destroy);
    raqm_t* shaper = owner.get();
    const std::vector<std::uint32_t> text(characters.begin(), characters.end());
    const bool laidOut =
        raqm_set_text(shaper, text.data(), text.size()) &&
        raqm_set_par_direction(shaper, shaped.rightToLeft ? RAQM_DIRECTION_RTL : RAQM_DIRECTION_LTR) &&
        raqm_set_freetype_load_flags(shaper, FT_LOAD_NO_HINTING) && AssignFaces(shaper, characters, font) &&
        raqm_layout(shaper);
    // The direction is still valid here, but there are no glyphs; ShapeText does not remember such
    // a result, so the next call tries again.
    if (!laidOut) return shaped;

    size_t count = 0;
    const raqm_glyph_t* glyphs = raqm_get_glyphs(shaper, &count);
    for (const raqm_glyph_t& glyph : std::span(glyphs, count)) {
        shaped.glyphs.push_back({.id = {FaceOf(glyph.ftface, font), glyph.index},
                                 .cluster = glyph.cluster,
                                 .advance = static_cast<float>(glyph.x_advance) / kUnitsPerEm,
                                 .offset = Vec2(glyph.x_offset, glyph.y_offset) / kUnitsPerEm});
    }
    return shaped;
}

}  // namespace

ShapedParagraph ShapeText(const std::u32string& characters, Font font) {
    // The shaper reads a font's tables anew for every text, and the same few texts come again and again.
    static std::map<std::pair<Font, std::u32string>, ShapedParagraph> remembered;
    if (characters.empty()) return {};
    if (const auto known = remembered.find({font, characters}); known != remembered.end())
        return known->second;

    ShapedParagraph shaped = ShapeAfresh(characters, font);
    // Drops everything at once when full. `shaped` is a separate copy and is not affected.
    if (remembered.size() >= kMostRememberedTexts) remembered.clear();
    if (!shaped.glyphs.empty()) remembered[{font, characters}] = shaped;
    return shaped;
}

ShapedParagraph KeepDisplayOrder(std::u32string& characters) {
    ShapedParagraph shaped;
    // Takes more than half of the letters: 3 of 5 gives 6 > 5 and counts as right to left, while 2
    // of 4 gives 4 > 4 and does not.
    shaped.rightToLeft = 2 * std::ranges::count_if(characters, IsRightToLeftLetter) >
                         std::ranges::count_if(characters, IsLetter);
    for (size_t i = 0; i < characters.size(); ++i) {
        // Invisible joiners and the like get no glyph, but they still count in the cluster
        // numbers.
        if (fribidi_get_bidi_type(characters[i]) == FRIBIDI_TYPE_BN) continue;
        const GlyphId glyph = FindGlyph(characters[i]);
        // Points to where the character will stand once the text is turned round below: of five
        // characters, the first gets cluster 4. The turning has to wait until this loop has read
        // them in display order.
        const size_t cluster = shaped.rightToLeft ? characters.size() - 1 - i : i;
        shaped.glyphs.push_back({.id = glyph, .cluster = cluster, .advance = AdvanceEms(glyph)});
    }
    if (shaped.rightToLeft) std::ranges::reverse(characters);
    return shaped;
}

}  // namespace engine::render
