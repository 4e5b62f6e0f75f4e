/*
 * Splits UTF-8 text into paragraphs of code points with a style beside each one. ReadParagraphs
 * eats the text from the front: in rich text OpenTags gets the first try at each place, and what
 * it declines goes to TakeCharacter as one ordinary character. OpenTags remembers what is open,
 * with stacks for size and colour and counters for bold and italic, so the style of a character is
 * whatever is on top when it is read.
 */
#include "engine/render/internal/styled_text.h"

#include <bit>

#include "engine/core/parse_number.h"

namespace engine::render {
namespace {

constexpr char32_t kReplacementMark = 0xFFFD;
constexpr int kLargestSize = 1000;
// Counts both angle brackets. It also bounds the search for '>', so a text full of '<' is not
// scanned to its end again and again.
constexpr size_t kLongestTag = 24;

constexpr std::pair<std::string_view, std::uint32_t> kColorNames[] = {
    {"black", 0x000000},   {"blue", 0x3FB6FF},   {"brown", 0xA5642A},  {"cyan", 0x00FFFF},
    {"gray", 0x808080},    {"green", 0x3DDC84},  {"grey", 0x808080},   {"lime", 0x00FF00},
    {"magenta", 0xFF00FF}, {"orange", 0xFFA500}, {"purple", 0xA66BFF}, {"red", 0xFF5C6C},
    {"silver", 0xC0C0C0},  {"white", 0xFFFFFF},  {"yellow", 0xFFC83D},
};

/// Removes the first character from `text`, which must not be empty.
char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<std::uint8_t>(text.front());
    text.remove_prefix(1);
    // The leading one bits give the sequence's length: 0xE2 is 11100010, so three bytes, of which
    // this one contributes its low four bits. A single one bit marks a continuation byte, which
    // cannot start a character.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return kReplacementMark;

    char32_t character = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        // The offending byte stays in `text` and is read next as a lead of its own. E2 82 41 thus
        // gives one replacement mark and then 'A'.
        if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacementMark;
        character = character << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    // Rejects characters written in more bytes than they need: C0 80 decodes to 0, below the 0x80
    // that two bytes must reach.
    constexpr char32_t kSmallestOfLength[] = {0, 0, 0x80, 0x800, 0x10000};
    const bool isSurrogate = character >= 0xD800 && character <= 0xDFFF;
    return character < kSmallestOfLength[length] || character > 0x10FFFF || isSurrogate ? kReplacementMark
                                                                                        : character;
}

std::optional<Color> ParseColor(std::string_view value) {
    for (const auto& [name, rgb] : kColorNames) {
        if (value == name) return Color::Hex(rgb);
    }
    const auto bits = value.starts_with('#') ? ParseNumber<std::uint32_t>(value.substr(1), 16) : std::nullopt;
    // The length tells the two forms apart. "#FF000080" is 0xFF000080, whose upper 24 bits are the
    // red and whose last byte gives an alpha of 128 / 255, about 0.5.
    if (bits && value.size() == 7) return Color::Hex(*bits);
    if (bits && value.size() == 9) return Color::Hex(*bits >> 8, static_cast<float>(*bits & 0xFF) / 255);
    return std::nullopt;
}

/// The tags that are open at some place in a text.
class OpenTags {
public:
    explicit OpenTags(float size) : sizes_{size} {}

    CharacterStyle Style() const { return {sizes_.back(), colors_.back(), boldDepth_ > 0, italicDepth_ > 0}; }

    /// Removes the tag at the start of `text`, if there is one that it understands.
    bool Take(std::string_view& text) {
        if (!text.starts_with('<')) return false;
        const size_t end = text.substr(0, kLongestTag).find('>');
        if (end == std::string_view::npos) return false;
        const std::string_view tag = text.substr(1, end - 1);
        // On failure `text` is still untouched, so the caller reads the '<' as a character.
        if (!(tag.starts_with('/') ? Close(tag.substr(1)) : Open(tag))) return false;
        text.remove_prefix(end + 1);
        return true;
    }

private:
    bool Open(std::string_view tag) {
        // Without a '=', find gives npos, and npos + 1 wraps to 0, so the value is the whole tag.
        // The prefix checks below therefore matter: a bare "red" parses as a colour but is no tag.
        std::string_view value = tag.substr(tag.find('=') + 1);
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
            value = value.substr(1, value.size() - 2);

        if (tag == "b") {
            ++boldDepth_;
        } else if (tag == "i") {
            ++italicDepth_;
        } else if (const auto color = ParseColor(value); color && tag.starts_with("color=")) {
            colors_.push_back(color);
        } else if (const auto size = ParseNumber<std::uint32_t>(value);
                   size && *size <= kLargestSize && tag.starts_with("size=")) {
            sizes_.push_back(static_cast<float>(*size));
        } else {
            return false;
        }
        return true;
    }

    // Kinds close independently, so "<b><i></b></i>" is fine. A closing tag with nothing open is
    // refused and stays visible.
    bool Close(std::string_view name) {
        if (name == "b" && boldDepth_ > 0) {
            --boldDepth_;
        } else if (name == "i" && italicDepth_ > 0) {
            --italicDepth_;
        } else if (name == "color" && colors_.size() > 1) {
            colors_.pop_back();
        } else if (name == "size" && sizes_.size() > 1) {
            sizes_.pop_back();
        } else {
            return false;
        }
        return true;
    }

    std::vector<float> sizes_;
    // The first entry of either stack is the style outside all tags. Close leaves it in place,
    // which keeps back() valid in Style.
    std::vector<std::optional<Color>> colors_{std::nullopt};
    int boldDepth_ = 0;
    int italicDepth_ = 0;
};

}  // namespace

std::vector<StyledParagraph> ReadParagraphs(std::string_view text, Markup markup, float size) {
    // Starting with one paragraph makes an empty text yield one, and "a\n" two. Open tags carry on
    // across the break.
    std::vector<StyledParagraph> paragraphs(1);
    OpenTags tags(size);
    while (!text.empty()) {
        if (markup == Markup::Rich && tags.Take(text)) continue;
        const char32_t character = TakeCharacter(text);
        if (character == '\n') {
            paragraphs.emplace_back();
        } else if (character >= ' ' || character == '\t') {
            // A tab becomes a space, since it is below one, and other control characters such as
            // '\r' were dropped. Characters and styles grow together to stay the same length.
            paragraphs.back().characters.push_back(std::max(character, U' '));
            paragraphs.back().styles.push_back(tags.Style());
        }
    }
    return paragraphs;
}

}  // namespace engine::render
