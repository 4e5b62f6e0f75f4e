/*
 * Runs a state machine over clips and turns it into a pose once a frame. Advance is the core: it
 * follows at most one transition, moves the playheads, gives the mixer the weighted clips of the
 * present state and of the one fading out, applies the blend, then raises the events. A playhead
 * counts in lengths of its state's first clip, not in seconds, and names the state by its index,
 * which stays valid because states are only added at the end.
 */
#include "engine/animation/animator.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/loop.h"
#include "engine/core/time.h"

namespace engine {

Animator& Animator::AddState(State state) {
    if (state.clips.empty()) throw std::invalid_argument("The state '" + state.name + "' has no clip");
    states_.push_back(std::move(state));
    return *this;
}

Animator& Animator::AddState(std::string name, Clip clip, std::string next, float fadeSeconds) {
    return AddState({std::move(name), {std::move(clip)}, {}, std::move(next), fadeSeconds});
}

Animator& Animator::AddTransition(std::string from, std::string to,
                                  std::function<bool(const Animator&)> condition) {
    transitions_.push_back({std::move(from), std::move(to), std::move(condition)});
    return *this;
}

Animator& Animator::OnCue(std::string name, const Tracked& owner, std::function<void()> action) {
    Cued.Listen(owner, [name = std::move(name), action = std::move(action)](const std::string& cue) {
        if (cue == name) action();
    });
    return *this;
}

void Animator::Play(std::string_view state, float progress, float fadeSeconds) {
    const State* found = FindState(state);
    if (!found) {
        Log::Error("The animator of '{}' has no state '{}'", GetObject().Name(), state);
        return;
    }
    // A fade begun during another one starts from the state that was fading in; the one already
    // fading out is dropped at once.
    fading_ = present_;
    fadeSeconds_ = fadeSeconds;
    fadeElapsed_ = 0;
    // The member left out, fresh, falls back to true, so a cue at the very point of entry still
    // counts.
    present_ = {static_cast<size_t>(found - states_.data()), progress};
}

void Animator::Trigger(std::string_view state) {
    const State* found = FindState(state);
    // An unknown name passes on a fade of 0 and leaves it to Play to log it.
    Play(state, 0, found ? found->fadeSeconds : 0);
}

float Animator::Parameter(std::string_view name) const {
    const auto found = parameters_.find(name);
    return found == parameters_.end() ? 0 : found->second;
}

std::string_view Animator::StateName() const {
    return states_.empty() ? std::string_view{} : states_[present_.state].name;
}

float Animator::StateSeconds() const {
    return states_.empty() ? 0 : states_[present_.state].clips.front().Seconds() / speed;
}

void Animator::Advance(float seconds) {
    if (states_.empty()) return;
    FollowTransitions();

    // Taken after the transitions, so that cues are measured from where a newly entered state
    // begins.
    const Playhead before = present_;
    Step(present_, seconds);
    fadeElapsed_ += seconds;
    // With a fade of 0.2 s and 0.05 s gone, the present state gets 0.25 and the old one 0.75. A
    // fade of 0 gives the present state everything at once.
    const float share = fadeElapsed_ < fadeSeconds_ ? fadeElapsed_ / fadeSeconds_ : 1;
    if (share < 1) {
        Step(fading_, seconds);
        Mix(fading_, 1 - share);
    }
    Mix(present_, share);
    // Collected first: applying the pose and raising a cue both run game code, which may change the state.
    const std::vector<std::string> cues = CuesPassed(before);
    mixer_.Apply();
    Posed.Raise();
    for (const std::string& cue : cues) Cued.Raise(cue);
}

void Animator::OnCreate() {
    Loop::Animation.Listen(*this, [this] {
        if (IsRunning()) Advance(speed * (unscaled ? Time::UnscaledDelta() : Time::Delta()));
    });
}

void Animator::OnDisable() {
    // If the object is still active, just the component was disabled, and its place in the state
    // is kept.
    if (GetObject().IsActiveInHierarchy()) return;
    present_ = {};
    // No elapsed time is below 0, so this ends a fade that was under way.
    fadeSeconds_ = 0;
}

const Animator::State* Animator::FindState(std::string_view name) const {
    const auto found = std::ranges::find(states_, name, &State::name);
    return found == states_.end() ? nullptr : &*found;
}

// Transitions are tried in the order in which they were added, and the first that holds wins, even
// over next.
void Animator::FollowTransitions() {
    const State& state = states_[present_.state];
    for (const Transition& transition : transitions_) {
        // An empty from skips the state it leads to; otherwise that state would start afresh in
        // each frame in which the condition holds.
        const bool leadsFromHere =
            transition.from.empty() ? transition.to != state.name : transition.from == state.name;
        if (leadsFromHere && transition.condition(*this)) return Trigger(transition.to);
    }
    // Progress is that of the last frame, so the final pose has been shown before next takes over.
    if (present_.progress >= 1 && !state.clips.front().Loops() && !state.next.empty()) Trigger(state.next);
}

void Animator::Step(Playhead& playhead, float seconds) const {
    const float length = states_[playhead.state].clips.front().Seconds();
    // Moving a 0.5 s clip on by 0.1 s adds 0.2. Loops count on past 1 and are wrapped only in Mix;
    // a clip without length is over at once.
    playhead.progress = length > 0 ? playhead.progress + seconds / length : 1;
    playhead.fresh = false;
}

void Animator::Mix(const Playhead& playhead, float weight) {
    const State& state = states_[playhead.state];
    const float share =
        state.clips.front().Loops() ? Repeat(playhead.progress, 1) : Clamp01(playhead.progress);
    const std::vector<float> weights = state.weights ? state.weights(*this) : std::vector{1.0f};
    for (size_t i = 0; i < std::min(weights.size(), state.clips.size()); ++i) {
        // Each clip is sampled at the same share of its own length, which keeps them in step: at
        // share 0.5, clips of 1 s and 0.6 s are read at 0.5 s and 0.3 s.
        mixer_.Add(GetObject(), state.clips[i], share * state.clips[i].Seconds(), weight * weights[i]);
    }
}

std::vector<std::string> Animator::CuesPassed(const Playhead& before) const {
    const Clip& clip = states_[present_.state].clips.front();
    const int lastLap = clip.Loops() ? static_cast<int>(present_.progress) : 0;
    // The lap before is searched too, because a cue at a clip's end lies exactly where the next
    // lap starts. The inner max keeps the bounds in order when progress is negative.
    const int firstLap = std::clamp(static_cast<int>(before.progress) - 1, 0, std::max(lastLap, 0));
    std::vector<std::string> passed;
    for (int lap = firstLap; lap <= lastLap; ++lap) {
        for (const Clip::Cue& cue : clip.Cues()) {
            const float at = static_cast<float>(lap) + (clip.Seconds() > 0 ? cue.time / clip.Seconds() : 0);
            // The start is left out and the end included, so a cue that falls exactly on a frame
            // is raised once. For a 2 s loop with a cue at 0.5 s, going from 1.2 to 1.3 passes the
            // one at 1.25.
            const bool wasAhead = before.fresh ? at >= before.progress : at > before.progress;
            if (wasAhead && at <= present_.progress) passed.push_back(cue.name);
        }
    }
    return passed;
}

}  // namespace engine
