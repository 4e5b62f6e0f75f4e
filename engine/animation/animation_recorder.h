#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

class Animator;

/// Records the poses that the Animator beside it gives its object's descendants, and shows them again.
/// Times are game seconds from the start of the recording.
class AnimationRecorder : public Component {
public:
    /// Forgets the recording before, and ends a playback.
    void StartRecording();
    void StopRecording() { recording_ = false; }
    /// The time of the last pose; 0 while there is none.
    float RecordedSeconds() const { return frames_.empty() ? 0 : frames_.back().time; }

    /// Ends the recording and holds the animator, so that only ShowTime moves the joints.
    void StartPlayback();
    /// Blends between the two nearest poses. Does nothing outside a playback, or without a recording.
    void ShowTime(float seconds);
    /// Lets the animator go on from where it was held.
    void StopPlayback();
    bool IsPlayingBack() const { return playingBack_; }

private:
    struct JointPose {
        Vec3 position;
        Quat rotation;
    };
    struct Frame {
        float time = 0;
        /// One for each of `joints_`.
        std::vector<JointPose> poses;
    };

    void OnAttach() override;
    void Capture();

    Ref<Animator> animator_;
    Refs<Object> joints_;
    std::vector<Frame> frames_;
    bool recording_ = false;
    bool playingBack_ = false;
};

}  // namespace engine
