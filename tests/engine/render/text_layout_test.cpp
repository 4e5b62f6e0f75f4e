/*
 * Checks which glyphs a text turns into, in what order, and how they fit a box. Most tests lay out
 * a text and compare its glyphs with those of a hand-written string of the expected characters,
 * looked up one by one without shaping. Nothing is drawn, as the layout's own data and size are
 * enough. Arabic expectations are written from left to right as seen, in the joined forms that
 * Unicode has as separate characters.
 */
#include "engine/render/text_layout.h"

#include <gmock/gmock.h>

#include "engine/render/internal/text_data.h"
#include "tests/support/bare_engine.h"

namespace engine {
namespace {

using GlyphKeys = std::vector<std::pair<render::Face, std::uint32_t>>;

GlyphKeys GlyphsOf(const TextLayout& layout) {
    GlyphKeys keys;
    // The face goes with the index, as the same index means another glyph in another face.
    for (const auto& glyph : layout.GetData()->glyphs) keys.emplace_back(glyph.id.face, glyph.id.index);
    return keys;
}

/// The characters' own glyphs, unshaped.
GlyphKeys GlyphsOf(std::u32string_view characters) {
    GlyphKeys keys;
    for (const char32_t character : characters)
        keys.emplace_back(render::FindGlyph(character).face, render::FindGlyph(character).index);
    return keys;
}

class Text : public testing::Test {
    support::BareEngine engine_;
};

TEST_F(Text, ShowsTheseGlyphsFromLeftToRight) {
    // In the first case the three letters are stored in reading order. On screen the last one
    // stands leftmost, so the expected string begins with its final form and ends with the first
    // letter's initial form. In the broken ones, each damaged sequence gives one replacement
    // character, however many bytes it has.
    const struct {
        const char* name;
        std::string_view text;
        Markup markup;
        std::u32string_view shown;
    } cases[] = {
        {"Arabic joins and runs leftwards", "\u0633\u0639\u062F", Markup::Literal, U"\uFEAA\uFECC\uFEB3"},
        {"digits within Arabic", "\u062F 12", Markup::Literal, U"12 \u062F"},
        {"Arabic within Latin", "a \u0633\u062F b", Markup::Literal, U"a \uFEAA\uFEB3 b"},
        {"display order stays", "\uFEAA\uFECC\uFEB3 12", Markup::DisplayOrder, U"\uFEAA\uFECC\uFEB3 12"},
        {"another script", "a\u0416", Markup::Literal, U"a\u0416"},
        {"tags are read", "<b>a</b><color=red>b</color>", Markup::Rich, U"ab"},
        {"a peer's tags are not", "<b>a", Markup::Literal, U"<b>a"},
        {"unknown tags stay", "</b><u>a<size=x><", Markup::Rich, U"</b><u>a<size=x><"},
        {"stray bytes", "\x80z\xFF", Markup::Literal, U"\uFFFDz\uFFFD"},
        {"cut sequences", "\xE2\x82z\xF0", Markup::Rich, U"\uFFFDz\uFFFD"},
        {"overlong and surrogate", "\xC0\xAF\xED\xA0\x80", Markup::Literal, U"\uFFFD\uFFFD"},
        {"nothing", "", Markup::Literal, U""},
    };
    for (const auto& [name, text, markup, shown] : cases) {
        const GlyphKeys glyphs = GlyphsOf(TextLayout(text, markup, {}, {}));
        EXPECT_EQ(glyphs, GlyphsOf(shown)) << name;
        // Glyph 0 is a font's sign for a missing character. Two missing characters would compare
        // equal, so it must not turn up at all.
        EXPECT_THAT(glyphs, testing::Each(testing::Pair(testing::_, testing::Ne(0u)))) << name;
    }
}

TEST_F(Text, AnIconsNameIsOneGlyphOfItsSize) {
    const TextLayout icon("settings", Markup::Literal, {.size = 80, .font = Font::Icons}, {80, 80});
    // The eight letters must merge into a single glyph; spelled out they would give eight.
    EXPECT_EQ(GlyphsOf(icon).size(), 1u);
    EXPECT_LT(glm::distance(icon.Size(), Vec2{80}), 0.1f);
}

TEST_F(Text, TagsNestAndEnd) {
    const TextLayout text("<color=#00ff00>a<size=90><color=#0000ff>b</color>c</size></color>d", Markup::Rich,
                          {}, {});
    const auto& glyphs = text.GetData()->glyphs;
    ASSERT_EQ(glyphs.size(), 4u);
    // The inner colour ends after b, so c goes back to the outer green but keeps the size of 90,
    // which is still open. After d's tags have all closed it has no colour of its own and the
    // default size.
    EXPECT_EQ(glyphs[1].style.color, Color::Hex(0x0000FF));
    EXPECT_EQ(glyphs[2].style.color, Color::Hex(0x00FF00));
    EXPECT_EQ(glyphs[2].style.size, 90);
    EXPECT_EQ(glyphs[3].style.color, std::nullopt);
    EXPECT_EQ(glyphs[3].style.size, TextStyle{}.size);
}

TEST_F(Text, WrapsThenShrinksThenCuts) {
    const auto lay = [](Vec2 box) { return TextLayout("one two nine", Markup::Literal, {}, box); };
    // An empty box sets no limit, so this is the size of the text on one line. A box of just that
    // size must change nothing.
    const Vec2 natural = lay({}).Size();
    EXPECT_EQ(lay(natural).Size(), natural);

    // One unit too narrow with no limit on height, so the last word moves down. The space at the
    // break leaves no glyph.
    const TextLayout wrapped = lay({natural.x - 1, 0});
    EXPECT_EQ(GlyphsOf(wrapped), GlyphsOf(U"one twonine"));
    EXPECT_FLOAT_EQ(wrapped.Size().y, 2 * natural.y);

    // There is room for one line only, so the text has to shrink. Its width may end between about
    // 0.76 and 0.80 of the natural one, which leaves room for shrinking in steps.
    const TextLayout shrunk = lay({natural.x * 0.8f, natural.y});
    EXPECT_FALSE(shrunk.IsCut());
    EXPECT_NEAR(shrunk.Size().x, natural.x * 0.78f, natural.x * 0.021f);

    // Too narrow even for shrinking, so the end is dropped and an ellipsis stands last, itself
    // within the width.
    const TextLayout cut = lay({natural.x * 0.4f, natural.y});
    EXPECT_TRUE(cut.IsCut());
    EXPECT_LE(cut.Size().x, natural.x * 0.4f);
    EXPECT_EQ(GlyphsOf(cut).back(), GlyphsOf(U"\u2026").front());
    EXPECT_TRUE(lay({1, 1}).IsCut());
}

TEST_F(Text, ArabicWrapsWithItsFirstWordOnTop) {
    // Both entries are the same two words, first in reading order and then already turned round
    // for display. One unit too narrow, each must put the word that is read first on the upper
    // line, whose glyphs come first.
    for (const auto& [text, markup] :
         {std::pair{"\u062F \u0631", Markup::Literal}, {"\u0631 \u062F", Markup::DisplayOrder}}) {
        const float width = TextLayout(text, markup, {}, {}).Size().x;
        EXPECT_EQ(GlyphsOf(TextLayout(text, markup, {}, {width - 1, 0})), GlyphsOf(U"\u062F\u0631"));
    }
}

}  // namespace
}  // namespace engine
