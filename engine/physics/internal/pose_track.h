#pragma once

#include "engine/physics/internal/pose.h"

namespace engine::simulation {

/// A body's poses after its last two steps. It remembers what it last wrote to the object, and so tells
/// the game's moves from its own.
class PoseTrack {
public:
    explicit PoseTrack(Object& object) : object_(object) { Reset(); }

    const Pose& Current() const { return current_; }
    /// Starts afresh from where the object is.
    void Reset();
    /// Takes over whatever the game has changed of the object's pose. False if that is nothing.
    bool Follow();
    void Advance(const Pose& next) { previous_ = std::exchange(current_, next); }
    /// Puts the object `share` of the way from the previous pose to the current one.
    void Show(float share);

private:
    bool FollowPosition(bool carried);
    bool FollowRotation(bool carried);
    void Remember();

    Object& object_;
    Pose previous_;
    Pose current_;
    /// The pose that was asked for, and what it read back as.
    Pose target_;
    Pose shown_;
    Pose shownLocal_;
    Ref<Object> shownParent_;
    std::uint32_t shownVersion_ = 0;
};

}  // namespace engine::simulation
