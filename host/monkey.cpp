#include "host/monkey.h"

#include <algorithm>
#include <string_view>

#include "host/hand.h"
#include "host/screen_reader.h"

namespace host {
namespace {

constexpr float kBackKeyShare = 0.04f;
constexpr float kSwipeShare = 0.3f;
constexpr float kControlShareOfTaps = 0.6f;
constexpr float kShortestSwipeSeconds = 0.05f;
constexpr float kLongestSwipeSeconds = 0.5f;
constexpr float kLongestRestSeconds = 0.3f;
/// In the names and labels of the buttons that leave a game, pause it or close its popups.
constexpr std::string_view kWaysOut[] = {"back", "exit", "leave", "quit", "home", "close", "menu"};
/// Of the moves that stay, so that a screen whose only way on is a way out is left in the end.
constexpr float kWayOutShare = 0.01f;
/// Of the places anywhere, tried before the move becomes a tap on a control.
constexpr int kPlaceTries = 8;

engine::Vec2 Anywhere(engine::RandomSource& chance) {
    return {chance.Value(), chance.Value()};
}

/// Somewhere off the avoided controls, if the tries find such a place.
std::optional<engine::Vec2> Outside(const std::vector<engine::Rect>& avoided, engine::RandomSource& chance) {
    for (int attempt = 0; attempt < kPlaceTries; ++attempt) {
        const engine::Vec2 place = Anywhere(chance);
        if (std::ranges::none_of(avoided, [place](const engine::Rect& rect) { return rect.Contains(place); }))
            return place;
    }
    return std::nullopt;
}

}  // namespace

void PlayMonkeyMove(Hand& hand, engine::RandomSource& chance, bool stays) {
    const screen_reader::ControlMap controls =
        stays ? screen_reader::MapControls(kWaysOut)
              : screen_reader::ControlMap{screen_reader::ControlPlaces()};
    const float choice = chance.Value();
    if (stays && !controls.avoided.empty() && chance.Chance(kWayOutShare)) {
        hand.Tap(chance.Pick(controls.avoided).Center());
    } else if (choice < kBackKeyShare) {
        if (!stays) hand.Strike("Escape");
    } else if (choice < kBackKeyShare + kSwipeShare) {
        const std::optional<engine::Vec2> from = Outside(controls.avoided, chance);
        const engine::Vec2 to = Anywhere(chance);
        if (from) hand.Drag(*from, to, chance.Range(kShortestSwipeSeconds, kLongestSwipeSeconds));
    } else if (!controls.places.empty() && chance.Chance(kControlShareOfTaps)) {
        hand.Tap(chance.Pick(controls.places));
    } else if (const std::optional<engine::Vec2> place = Outside(controls.avoided, chance)) {
        hand.Tap(*place);
    }
    hand.Rest(chance.Range(0.0f, kLongestRestSeconds));
}

}  // namespace host
