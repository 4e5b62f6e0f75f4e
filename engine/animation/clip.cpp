/*
 * Builds clips through chained calls and samples their tracks. Every kind of track ends up in
 * AddTrack as Vec3 keys, which checks them and lengthens the clip, so that Track::At can rely on
 * keys that exist and are in order.
 */
#include "engine/animation/clip.h"

#include <algorithm>
#include <stdexcept>

namespace engine {
namespace {

Clip::Keys Widened(const Clip::NumberKeys& keys) {
    Clip::Keys wide;
    // The number fills all three components, which makes an even scale; alpha and activity are
    // later read from x.
    for (const auto& key : keys) wide.push_back({key.time, Vec3{key.value}, key.ease});
    return wide;
}

}  // namespace

Vec3 Clip::Track::At(float time) const {
    // Finds the first key later than the time. Of two keys at one time the second therefore wins,
    // which makes a jump, and the two keys blended below never share a time.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key<Vec3>::time);
    if (next == keys.begin()) return keys.front().value;
    const Key<Vec3>& last = next[-1];
    if (next == keys.end() || channel == Channel::Active) return last.value;
    return glm::mix(last.value, next->value, Eased(next->ease, InverseLerp(last.time, next->time, time)));
}

Clip& Clip::Looping() {
    loops_ = true;
    return *this;
}

Clip& Clip::Move(std::string target, Keys keys) {
    return AddTrack(std::move(target), Channel::Position, std::move(keys));
}
Clip& Clip::Turn(std::string target, Keys keys) {
    return AddTrack(std::move(target), Channel::Rotation, std::move(keys));
}
Clip& Clip::Scale(std::string target, Keys keys) {
    return AddTrack(std::move(target), Channel::Scale, std::move(keys));
}
Clip& Clip::ScaleEvenly(std::string target, const NumberKeys& keys) {
    return Scale(std::move(target), Widened(keys));
}

Clip& Clip::Fade(std::string target, const NumberKeys& keys) {
    return AddTrack(std::move(target), Channel::Alpha, Widened(keys));
}

Clip& Clip::Show(std::string target, float from, float until) {
    // With from at 0, the second key at time 0 hides the first, so the target shows at once. Times
    // out of order make AddTrack throw.
    return AddTrack(std::move(target), Channel::Active, Widened({{0, 0}, {from, 1}, {until, 0}}));
}

Clip& Clip::AddCue(float time, std::string name) {
    // Keeps the cues sorted by time, with those at the same time in the order they were added.
    cues_.insert(std::ranges::upper_bound(cues_, time, {}, &Cue::time), {time, std::move(name)});
    seconds_ = std::max(seconds_, time);
    return *this;
}

Clip& Clip::AddTrack(std::string target, Channel channel, Keys keys) {
    if (keys.empty() || !std::ranges::is_sorted(keys, {}, &Key<Vec3>::time)) {
        throw std::invalid_argument("The track of '" + target + "' needs keys in order of time");
    }
    seconds_ = std::max(seconds_, keys.back().time);
    tracks_.push_back({std::move(target), channel, std::move(keys)});
    return *this;
}

}  // namespace engine
