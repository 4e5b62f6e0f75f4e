#include "host/monkey.h"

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

engine::Vec2 Anywhere(engine::RandomSource& chance) {
    return {chance.Value(), chance.Value()};
}

engine::Vec2 TapPlace(engine::RandomSource& chance) {
    const std::vector<engine::Vec2> controls = screen_reader::ControlPlaces();
    return !controls.empty() && chance.Chance(kControlShareOfTaps) ? chance.Pick(controls) : Anywhere(chance);
}

}  // namespace

void PlayMonkeyMove(Hand& hand, engine::RandomSource& chance) {
    const float choice = chance.Value();
    if (choice < kBackKeyShare) {
        hand.Strike("Escape");
    } else if (choice < kBackKeyShare + kSwipeShare) {
        const engine::Vec2 from = Anywhere(chance);
        const engine::Vec2 to = Anywhere(chance);
        hand.Drag(from, to, chance.Range(kShortestSwipeSeconds, kLongestSwipeSeconds));
    } else {
        hand.Tap(TapPlace(chance));
    }
    hand.Rest(chance.Range(0.0f, kLongestRestSeconds));
}

}  // namespace host
