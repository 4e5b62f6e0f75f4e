#pragma once

#include <cstdint>

#include "engine/core/clock.h"
#include "engine/core/event.h"

namespace engine {

/// The engine's core for as long as it lives: time, chance, the scene and the order of a frame.
/// There is one at a time. The other subsystems join a frame by listening to its phases.
class Loop {
public:
    /// `clock` must outlive the loop.
    Loop(const Clock& clock, std::uint64_t seed);
    ~Loop();
    Loop(const Loop&) = delete;
    Loop& operator=(const Loop&) = delete;

    /// Runs 1/60 s of logic. Whether the frame is drawn changes nothing else.
    void RunFrame(bool draw);
    /// For a host that steps the clock: waits until services and threads owe no answer.
    void Settle();
    /// The app goes away (loses focus, then pauses) or comes back. No frames run in between.
    void SetPaused(bool paused);
    /// Tells every component, then destroys all objects. The destructor does it if nobody has.
    void Shutdown();

    // The phases of a frame, in order.

    /// Deliver what has arrived. Calls posted from threads follow.
    static inline Event<> Network;
    /// Start steps follow.
    static inline Event<> Input;
    /// After each fixed step of the components. Frame steps and routines follow the last.
    static inline Event<> Physics;
    /// Once a frame, between the fixed steps and the frame steps.
    static inline Event<> Interpolation;
    /// Tweens and animators. Late steps follow.
    static inline Event<> Animation;
    /// What follows the frame's final poses, drawn or not: layout, particles, trails and sound.
    static inline Event<> Presentation;
    /// Only in frames that are drawn. End-of-frame routines, destruction and a scene load follow.
    static inline Event<> Draw;

    /// Raised by Settle: a client blocks here, for a bounded time, until what it is owed has arrived.
    static inline Event<> Settling;
    /// Raised after the components have heard of a pause, and before they hear of its end.
    static inline Event<bool> PauseChanged;

private:
    bool paused_ = false;
    bool shutDown_ = false;
};

}  // namespace engine
