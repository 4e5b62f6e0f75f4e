/*
 * Stores the joints' poses each time the animator has posed them, and later blends between stored
 * frames. Recording and playback exclude each other, since starting one stops the other. The joint
 * list is fixed when a recording starts, and pose i of a frame belongs to joint i.
 */
#include "engine/animation/animation_recorder.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/core/object.h"
#include "engine/core/time.h"

namespace engine {

void AnimationRecorder::OnAttach() {
    animator_ = GetObject().GetOrAdd<Animator>();
    animator_->Posed.Listen(*this, &AnimationRecorder::Capture);
}

void AnimationRecorder::StartRecording() {
    StopPlayback();
    frames_.clear();
    joints_.clear();
    GetObject().Walk(Among::All, [this](Object& object) {
        if (&object != &GetObject()) joints_.push_back(object);
    });
    recording_ = true;
}

void AnimationRecorder::Capture() {
    if (!recording_) return;
    Frame frame{.time = frames_.empty() ? 0 : RecordedSeconds() + Time::Delta()};
    for (const Ref<Object>& joint : joints_) {
        // A joint that is gone still gets an entry, which keeps the later indexes in step.
        frame.poses.push_back(joint ? JointPose{joint->LocalPosition(), joint->LocalRotation()}
                                    : JointPose{});
    }
    frames_.push_back(std::move(frame));
}

void AnimationRecorder::StartPlayback() {
    StopRecording();
    playingBack_ = true;
    animator_->SetEnabled(false);
}

void AnimationRecorder::ShowTime(float seconds) {
    if (!playingBack_ || frames_.empty()) return;
    // Finds the first frame after the wanted time. With frames at 0, 0.5 and 1, a time of 0.6
    // blends from 0.5 to 1 with a share of 0.2.
    const auto later = std::ranges::upper_bound(frames_, seconds, {}, &Frame::time);
    const Frame& from = later == frames_.begin() ? *later : later[-1];
    const Frame& to = later == frames_.end() ? from : *later;
    const float share = InverseLerp(from.time, to.time, seconds);
    for (size_t i = 0; i < joints_.size(); ++i) {
        if (!joints_[i]) continue;
        joints_[i]->SetLocalPosition(Lerp(from.poses[i].position, to.poses[i].position, share));
        joints_[i]->SetLocalRotation(Slerp(from.poses[i].rotation, to.poses[i].rotation, share));
    }
}

void AnimationRecorder::StopPlayback() {
    // Enables the animator just when a playback was on, so a stray call leaves a disabled animator
    // alone.
    if (std::exchange(playingBack_, false)) animator_->SetEnabled(true);
}

}  // namespace engine
