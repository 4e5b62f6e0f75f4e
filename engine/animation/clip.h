#pragma once

#include <string>
#include <vector>

#include "engine/animation/ease.h"
#include "engine/core/math.h"

namespace engine {

/// Keyed motion for an object and its descendants, and named moments along it.
/// A track's target is a descendant's name, or empty for the animated object itself.
class Clip {
public:
    /// `ease` shapes the way from the key before to this one.
    template <class Value>
    struct Key {
        float time = 0;
        Value value{};
        Ease ease = Ease::InOutSine;
    };
    using Keys = std::vector<Key<Vec3>>;
    using NumberKeys = std::vector<Key<float>>;

    enum class Channel { Position, Rotation, Scale, Alpha, Active };

    struct Track {
        std::string target;
        Channel channel;
        Keys keys;

        Vec3 At(float time) const;
    };

    struct Cue {
        float time;
        std::string name;
    };

    /// It is that long, or as long as its last key or cue.
    explicit Clip(float seconds = 0) : seconds_(seconds) {}

    Clip& Looping();
    /// Local position.
    Clip& Move(std::string target, Keys keys);
    /// Local Euler angles, which may run past a whole turn.
    Clip& Turn(std::string target, Keys keys);
    Clip& Scale(std::string target, Keys keys);
    Clip& ScaleEvenly(std::string target, const NumberKeys& keys);
    /// The alpha of the target's Group or, without one, of its visual.
    Clip& Fade(std::string target, const NumberKeys& keys);
    /// The target, a descendant, is active only between the two times.
    Clip& Show(std::string target, float from, float until);
    /// Has the animator raise `Cued` with that name when play passes `time`.
    Clip& AddCue(float time, std::string name);

    float Seconds() const { return seconds_; }
    bool Loops() const { return loops_; }
    const std::vector<Track>& Tracks() const { return tracks_; }
    const std::vector<Cue>& Cues() const { return cues_; }

private:
    Clip& AddTrack(std::string target, Channel channel, Keys keys);

    float seconds_;
    bool loops_ = false;
    std::vector<Track> tracks_;
    std::vector<Cue> cues_;
};

}  // namespace engine
