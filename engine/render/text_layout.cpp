/*
 * Turns a text into placed glyphs. Its paragraphs are shaped and measured once, then broken into
 * lines again and again at a falling scale until they fit the box or the smallest scale is
 * reached. What still overflows is cut, and only then are glyphs placed. Lines are measured at
 * full size throughout: the box is divided by the scale instead, and the scale is applied to
 * lengths at the very end. Positions count from the top left corner of the text, with y going up.
 */
#include "engine/render/text_layout.h"

#include <algorithm>
#include <limits>
#include <numeric>

#include "engine/render/internal/shaping.h"
#include "engine/render/internal/text_data.h"

namespace engine {
namespace {

constexpr float kUnlimited = std::numeric_limits<float>::infinity();
/// A box that was made from a text's own size must hold that text despite rounding.
constexpr float kSlack = 0.05f;
constexpr float kShrinkStep = 0.04f;
constexpr char32_t kEllipsis = U'…';

/// Heights in ems. A line of text has its capitals in the middle; an icon fills its em.
struct LineMetrics {
    float height;
    // From the top of the line down to the baseline.
    float baseline;
};
constexpr LineMetrics kTextLine{1.2f, 0.95f};
constexpr LineMetrics kIconLine{1, 1};
/// Arabic reaches further below the baseline.
constexpr float kArabicLineSpacing = 1.2f;

struct Paragraph {
    render::StyledParagraph text;
    render::ShapedParagraph shaped;
    /// For each character, the width of the glyphs that start at it.
    std::vector<float> widths;

    bool IsSpace(size_t index) const { return text.characters[index] == ' '; }
    float Width(size_t begin, size_t end) const {
        return std::accumulate(widths.begin() + begin, widths.begin() + end, 0.0f);
    }
};

/// A stretch of a paragraph's characters. Lengths are those before any shrinking.
struct Line {
    // Points into the typesetter's `paragraphs_`, which must not change while lines exist.
    const Paragraph* paragraph = nullptr;
    size_t begin = 0;
    size_t end = 0;
    float width = 0;
    float largestSize = 0;
    float top = 0;
    // Set when not even one whole word fitted. Fits() refuses such a line, so shrinking is tried
    // before a word is left broken.
    bool splitsWord = false;
    bool endsInEllipsis = false;
};

Paragraph ShapeParagraph(render::StyledParagraph text, Markup markup, Font font) {
    Paragraph paragraph{std::move(text)};
    std::u32string& characters = paragraph.text.characters;
    paragraph.shaped = markup == Markup::DisplayOrder ? render::KeepDisplayOrder(characters)
                                                      : render::ShapeText(characters, font);
    paragraph.widths.resize(characters.size());
    for (const render::ShapedGlyph& glyph : paragraph.shaped.glyphs) {
        // Advances are in ems. Glyphs of one cluster add up, and a character that was merged into
        // an earlier glyph keeps a width of 0.
        paragraph.widths[glyph.cluster] += glyph.advance * paragraph.text.styles[glyph.cluster].size;
    }
    return paragraph;
}

/// As much of the paragraph from `begin` on as fits, in whole words if it can.
Line TakeLine(const Paragraph& paragraph, size_t begin, float maxWidth) {
    Line line{.paragraph = &paragraph, .begin = begin, .end = paragraph.widths.size()};
    size_t lastWordEnd = begin;
    float width = 0;
    for (size_t i = begin; i < line.end; ++i) {
        // The end of a word is the first space after it, so the spaces at a break do not count
        // towards the line's width.
        if (i > begin && paragraph.IsSpace(i) && !paragraph.IsSpace(i - 1)) lastWordEnd = i;
        width += paragraph.widths[i];
        // Taking at least one character keeps BreakLines() moving forward in a box narrower than
        // any glyph. Characters without width never start a line, as they belong to a glyph before
        // them.
        if (width > maxWidth && i > begin && paragraph.widths[i] > 0) {
            line.splitsWord = lastWordEnd == begin;
            // This also ends the loop. With widths of 1 and a limit of 4, "ab cd" overflows at the
            // d and ends after "ab".
            line.end = line.splitsWord ? i : lastWordEnd;
        }
    }
    line.width = paragraph.Width(begin, line.end);
    return line;
}

/// Fits the paragraphs of one text into one box.
class Typesetter {
public:
    // Needs at least one paragraph, because Set() reads the last line.
    Typesetter(std::vector<Paragraph> paragraphs, const TextStyle& style, Vec2 box)
        : paragraphs_(std::move(paragraphs)),
          style_(style),
          metrics_(style.font == Font::Icons ? kIconLine : kTextLine),
          box_(box.x > 0 ? box.x + kSlack : kUnlimited, box.y > 0 ? box.y + kSlack : kUnlimited) {}

    TextLayout::Data Set() {
        // Stays above zero even for a `shrinkTo` of 0, since Room() divides by the scale.
        const float smallestScale = std::clamp(style_.shrinkTo, kShrinkStep, 1.0f);
        BreakLines();
        while (!Fits() && scale_ > smallestScale) {
            scale_ = std::max(scale_ - kShrinkStep, smallestScale);
            BreakLines();
        }

        // CutOverflow() has to run before the size is taken, because it drops and shortens lines.
        TextLayout::Data data{.style = style_, .scale = scale_, .cut = CutOverflow()};
        data.size = Vec2{std::ranges::max(lines_, {}, &Line::width).width, Bottom(lines_.back())} * scale_;
        for (const Line& line : lines_) Place(line, data);
        return data;
    }

private:
    // The box in unshrunk lengths: a side of 100 at a scale of 0.8 has room for 125.
    Vec2 Room() const { return box_ / scale_; }
    float Bottom(const Line& line) const { return line.top + line.largestSize * metrics_.height; }

    void BreakLines() {
        lines_.clear();
        float top = 0;
        for (const Paragraph& paragraph : paragraphs_) {
            const float spacing =
                style_.lineSpacing * (paragraph.shaped.rightToLeft ? kArabicLineSpacing : 1);
            size_t begin = 0;
            do {
                Line& line =
                    lines_.emplace_back(TakeLine(paragraph, begin, style_.wrap ? Room().x : kUnlimited));
                // An empty paragraph still makes a line, as high as the text's basic size.
                line.largestSize = line.begin == line.end ? style_.size : 0;
                for (size_t i = line.begin; i < line.end; ++i) {
                    line.largestSize = std::max(line.largestSize, paragraph.text.styles[i].size);
                }
                line.top = top;
                // Spacing only moves the next line down; Bottom() leaves it out. At size 44 the
                // step is 52.8, or 63.36 for right-to-left text.
                top += line.largestSize * metrics_.height * spacing;
                begin = line.end;
                while (begin < paragraph.widths.size() && paragraph.IsSpace(begin)) ++begin;
            } while (begin < paragraph.widths.size());
        }
    }

    bool Fits() const {
        // A lone line needs no room between itself and others.
        const float height = lines_.size() == 1 ? lines_.front().largestSize : Bottom(lines_.back());
        const auto isTooWide = [this](const Line& line) { return line.splitsWord || line.width > Room().x; };
        return height <= Room().y && std::ranges::none_of(lines_, isTooWide);
    }

    bool CutOverflow() {
        const size_t lineCount = lines_.size();
        while (lines_.size() > 1 && Bottom(lines_.back()) > Room().y) lines_.pop_back();
        if (lines_.size() < lineCount) {
            // Takes back the words that had wrapped, so that the ellipsis comes where the room
            // ends and not after the last whole word. It is added even if this paragraph is
            // complete, as later ones were dropped.
            lines_.back().end = lines_.back().paragraph->widths.size();
            EndInEllipsis(lines_.back());
        }
        // Lines can still be too wide without wrapping, or when one character exceeds the room.
        // Icon text is left to overflow here.
        for (Line& line : lines_) {
            if (!line.endsInEllipsis && line.width > Room().x && style_.font == Font::Text)
                EndInEllipsis(line);
        }
        return std::ranges::any_of(lines_, &Line::endsInEllipsis);
    }

    // Reserves the ellipsis first, then adds characters while they fit. With room for 100, an
    // ellipsis of 10 and characters of 20, four stay and the width is 90. If none fits, the
    // ellipsis stands alone.
    void EndInEllipsis(Line& line) const {
        const Paragraph& paragraph = *line.paragraph;
        const float ellipsisWidth = render::AdvanceEms(render::FindGlyph(kEllipsis)) * line.largestSize;
        size_t end = line.begin;
        for (float width = ellipsisWidth; end < line.end && width + paragraph.widths[end] <= Room().x;
             ++end) {
            width += paragraph.widths[end];
        }
        while (end > line.begin && paragraph.IsSpace(end - 1)) --end;
        line.end = end;
        line.width = paragraph.Width(line.begin, end) + ellipsisWidth;
        line.endsInEllipsis = true;
    }

    void Place(const Line& line, TextLayout::Data& data) const {
        // Lines are aligned within the widest one; OriginIn() aligns the whole block in its box.
        // The enum's 0, 1 and 2 become shares of 0, 0.5 and 1.
        const float spareWidth = data.size.x - line.width * scale_;
        Vec2 pen{spareWidth * static_cast<float>(style_.align) / 2,
                 -(line.top + line.largestSize * metrics_.baseline) * scale_};
        // Takes the style by value, so that scaling it leaves the paragraph's own untouched. The
        // offset shifts this glyph without moving the pen.
        const auto put = [&](const render::ShapedGlyph& glyph, render::CharacterStyle style) {
            style.size *= scale_;
            data.glyphs.push_back({glyph.id, pen + glyph.offset * style.size, style});
            pen.x += glyph.advance * style.size;
        };
        const auto putEllipsis = [&] {
            const render::GlyphId ellipsis = render::FindGlyph(kEllipsis);
            put({.id = ellipsis, .advance = render::AdvanceEms(ellipsis)}, {.size = line.largestSize});
        };

        const Paragraph& paragraph = *line.paragraph;
        // The pen runs from left to right, so the end of right-to-left text is on the left and its
        // ellipsis goes first.
        if (line.endsInEllipsis && paragraph.shaped.rightToLeft) putEllipsis();
        // The glyphs of a line keep the order that they have in their whole paragraph.
        for (const render::ShapedGlyph& glyph : paragraph.shaped.glyphs) {
            // Leaves out the spaces skipped at breaks and whatever was cut.
            if (glyph.cluster >= line.begin && glyph.cluster < line.end)
                put(glyph, paragraph.text.styles[glyph.cluster]);
        }
        if (line.endsInEllipsis && !paragraph.shaped.rightToLeft) putEllipsis();
    }

    std::vector<Paragraph> paragraphs_;
    TextStyle style_;
    LineMetrics metrics_;
    // Includes the slack; infinite where the caller set no limit.
    Vec2 box_;
    float scale_ = 1;
    std::vector<Line> lines_;
};

}  // namespace

// Where the text's top left corner goes. Centred text 120 wide in a box from 0 to 200 starts at
// 40; text larger than the box sticks out evenly on both sides.
Vec2 TextLayout::Data::OriginIn(Rect box) const {
    const Vec2 spare = box.Size() - size;
    return {box.min.x + spare.x * static_cast<float>(style.align) / 2,
            box.max.y - spare.y * static_cast<float>(style.verticalAlign) / 2};
}

TextLayout::TextLayout(std::string_view text, Markup markup, const TextStyle& style, Vec2 box) {
    std::vector<Paragraph> paragraphs;
    for (render::StyledParagraph& paragraph : render::ReadParagraphs(text, markup, style.size)) {
        paragraphs.push_back(ShapeParagraph(std::move(paragraph), markup, style.font));
    }
    // Constant once made, so copies of a layout can share it.
    data_ = std::make_shared<Data>(Typesetter(std::move(paragraphs), style, box).Set());
}

Vec2 TextLayout::Size() const {
    return data_ ? data_->size : Vec2{};
}

bool TextLayout::IsCut() const {
    return data_ && data_->cut;
}

}  // namespace engine
