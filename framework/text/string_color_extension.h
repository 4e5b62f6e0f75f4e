/*
 * Each helper puts its text between an opening and a closing tag and returns a new string. The
 * colour helpers are constant ColorTag objects called like functions, while bold, italic and size
 * are ordinary functions. The text goes in unchanged, so tags already in it survive, which is what
 * makes nesting work.
 */
#pragma once

#include <string>
#include <string_view>

#include <fmt/core.h>

/// Wrap a text in rich-text tags, for the log or a label. They nest: `ToBold(ToRed("Lost"))`.
namespace StringColorExtension {

/// What one colour's tag does to a text.
struct ColorTag {
    // Eight hex digits without the leading #, which operator() adds. As a view it needs characters
    // that outlive the tag, as string literals do.
    std::string_view rgba;

    std::string operator()(std::string_view str) const {
        return fmt::format("<color=#{}>{}</color>", rgba, str);
    }
};

inline constexpr ColorTag ToAqua{"00ffffff"};
inline constexpr ColorTag ToBlack{"000000ff"};
inline constexpr ColorTag ToBlue{"0000ffff"};
inline constexpr ColorTag ToBrown{"a52a2aff"};
inline constexpr ColorTag ToCyan{"00ffffff"};
inline constexpr ColorTag ToDarkBlue{"0000a0ff"};
inline constexpr ColorTag ToFuchsia{"ff00ffff"};
// Half-strength green, 80 in hex; the full ff is ToLime.
inline constexpr ColorTag ToGreen{"008000ff"};
inline constexpr ColorTag ToLightGreen{"bfff00ff"};
inline constexpr ColorTag ToLightGreen2{"ccff00ff"};
inline constexpr ColorTag ToGrey{"808080ff"};
inline constexpr ColorTag ToLightBlue{"add8e6ff"};
inline constexpr ColorTag ToLime{"00ff00ff"};
inline constexpr ColorTag ToMagenta{"ff00ffff"};
inline constexpr ColorTag ToMaroon{"800000ff"};
inline constexpr ColorTag ToNavy{"000080ff"};
inline constexpr ColorTag ToOlive{"808000ff"};
inline constexpr ColorTag ToOrange{"ffa500ff"};
inline constexpr ColorTag ToPurple{"800080ff"};
inline constexpr ColorTag ToRed{"ff0000ff"};
inline constexpr ColorTag ToSilver{"c0c0c0ff"};
inline constexpr ColorTag ToTeal{"008080ff"};
inline constexpr ColorTag ToWhite{"ffffffff"};
inline constexpr ColorTag ToYellow{"ffff00ff"};

inline std::string ToBold(std::string_view str) {
    return fmt::format("<b>{}</b>", str);
}

inline std::string ToItalic(std::string_view str) {
    return fmt::format("<i>{}</i>", str);
}

inline std::string ToSize(std::string_view str, int size) {
    return fmt::format("<size={}>{}</size>", size, str);
}

}  // namespace StringColorExtension
