#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/clip.h"
#include "engine/animation/pose_mixer.h"
#include "engine/core/component.h"
#include "engine/core/event.h"

namespace engine {

/// Plays clips on its object, one named state at a time. The first state added is the one it begins in,
/// and begins in again whenever its object has been deactivated. Disabling it holds the pose.
class Animator : public Component {
public:
    struct State {
        std::string name;
        /// Several are blended by `weights`, each stretched to the length of the first.
        std::vector<Clip> clips;
        std::function<std::vector<float>(const Animator&)> weights;
        /// Entered when a clip that does not loop is over. Without one, its last pose is held.
        std::string next;
        /// How long it takes to blend in when a trigger, a condition or `next` leads to it.
        float fadeSeconds = 0;
    };

    float speed = 1;
    /// Goes on at time scale 0.
    bool unscaled = false;

    /// Raised with the name of each cue that play passes.
    Event<const std::string&> Cued;
    /// Raised once a frame after the pose is set: the moment to correct it, as a reach does.
    Event<> Posed;

    Animator& AddState(State state);
    Animator& AddState(std::string name, Clip clip, std::string next = {}, float fadeSeconds = 0);
    /// Goes from `from` (empty: any other state) to `to` in the first frame in which `condition` holds.
    Animator& AddTransition(std::string from, std::string to, std::function<bool(const Animator&)> condition);
    /// Has `action` called at each cue of that name, while `owner` lives.
    Animator& OnCue(std::string name, const Tracked& owner, std::function<void()> action);

    /// Enters a state `progress` of the way through. An unknown one is logged.
    void Play(std::string_view state, float progress = 0, float fadeSeconds = 0);
    /// Enters the state of that name with its own fade.
    void Trigger(std::string_view state);

    /// A number or a flag for conditions and weights to read; 0 until it is set.
    void SetParameter(const std::string& name, float value) { parameters_[name] = value; }
    float Parameter(std::string_view name) const;

    /// Empty without states.
    std::string_view StateName() const;
    /// How long the present state takes at the present speed; 0 without states.
    float StateSeconds() const;
    /// 1 at the end of the state's clip, and counting on from there.
    float Progress() const { return present_.progress; }

    /// Moves on by that much. The animation system does it in each frame.
    void Advance(float seconds);

protected:
    void OnCreate() override;
    void OnDisable() override;

private:
    struct Playhead {
        size_t state = 0;
        float progress = 0;
        /// Its first frame is still to come, so that a cue at the very start counts as passed.
        bool fresh = true;
    };

    struct Transition {
        std::string from;
        std::string to;
        std::function<bool(const Animator&)> condition;
    };

    const State* FindState(std::string_view name) const;
    void FollowTransitions();
    void Step(Playhead& playhead, float seconds) const;
    void Mix(const Playhead& playhead, float weight);
    std::vector<std::string> CuesPassed(const Playhead& before) const;

    std::vector<State> states_;
    std::vector<Transition> transitions_;
    std::map<std::string, float, std::less<>> parameters_;
    Playhead present_;
    Playhead fading_;
    float fadeSeconds_ = 0;
    float fadeElapsed_ = 0;
    PoseMixer mixer_;
};

}  // namespace engine
