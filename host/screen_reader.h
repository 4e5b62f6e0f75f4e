#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

/// What a player would see. Places are fractions of the picture from its top left.
namespace host::screen_reader {

engine::Vec2 PlaceOf(engine::Vec2 logicalPoint);

/// Whether a visible text contains `text`, or a visible object has that name.
bool Shows(std::string_view text);
/// Where to tap for the visible object of that name or else that text, in the UI or else in the world.
std::optional<engine::Vec2> Locate(std::string_view nameOrText);
/// Whether a tap there would reach a control that reacts.
bool IsReadyForTap(std::string_view nameOrText);
/// The middle of every control that a tap would reach, and whose name begins in one of those ways.
std::vector<engine::Vec2> ControlPlaces(const std::vector<std::string>& namePrefixes = {""});
/// The controls that a tap would reach, parted by whether a word of `avoided` stands in the name or the
/// label of each, in any case. `avoided` is in lower case.
struct ControlMap {
    /// The middle of each control that may be tapped.
    std::vector<engine::Vec2> places;
    /// In fractions of the picture, as places are.
    std::vector<engine::Rect> avoided;
};
ControlMap MapControls(std::span<const std::string_view> avoided);
/// In the order they are painted.
std::vector<std::string> Texts();
/// The texts on one line, for an error message.
std::string Summary();
/// One line of JSON with every visible UI object.
std::string Dump();

}  // namespace host::screen_reader
