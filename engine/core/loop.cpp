/*
 * Drives a frame as a fixed sequence that mixes calls into the world, scheduler and scene loader
 * with events for the other subsystems. Time moves first; destruction and scene loads come last.
 */
#include "engine/core/loop.h"

#include "engine/core/internal/scene_loader.h"
#include "engine/core/internal/scheduler.h"
#include "engine/core/internal/timekeeper.h"
#include "engine/core/internal/world.h"
#include "engine/core/main_thread.h"
#include "engine/core/random.h"

namespace engine {
namespace {

constexpr double kLongestWorkSeconds = 60;

}  // namespace

Loop::Loop(const Clock& clock, std::uint64_t seed) {
    timekeeper::Reset(&clock);
    Random() = RandomSource(seed);
}

Loop::~Loop() {
    // Quit steps and destruction may still read the time, so the clock is let go only after them.
    Shutdown();
    timekeeper::Reset(nullptr);
}

void Loop::RunFrame(bool draw) {
    World& world = World::Get();
    timekeeper::BeginFrame();

    Network.Raise();
    MainThread::RunPosted();
    Input.Raise();
    world.RunStarts();
    timekeeper::RunFixedSteps([&world] {
        world.RunFixedSteps();
        Physics.Raise();
    });
    Interpolation.Raise();
    world.RunFrameSteps();
    scheduler::ResumeDue();
    Animation.Raise();
    world.RunLateSteps();
    Presentation.Raise();
    if (draw) Draw.Raise();
    scheduler::ResumeAtEndOfFrame();
    // Object::Destroy only queues, so drawing and the end-of-frame routines above still find what
    // was destroyed during this frame.
    world.DestroyDoomed();
    scene_loader::LoadRequested();
}

void Loop::Settle() {
    Settling.Raise();
    if (!PendingWork::WaitForAll(kLongestWorkSeconds)) Log::Warning("Gave up waiting for a worker thread");
}

void Loop::SetPaused(bool paused) {
    // Repeating the current state does nothing. Coming back makes the three announcements of going
    // away in reverse order.
    if (std::exchange(paused_, paused) == paused) return;
    World& world = World::Get();
    if (paused) {
        world.AnnounceFocus(false);
        world.AnnouncePause(true);
        PauseChanged.Raise(true);
    } else {
        PauseChanged.Raise(false);
        world.AnnouncePause(false);
        world.AnnounceFocus(true);
    }
}

void Loop::Shutdown() {
    // Set before anything runs, so neither the destructor nor a call from a quit step shuts down
    // twice.
    if (std::exchange(shutDown_, true)) return;
    World::Get().AnnounceQuit();
    scene_loader::Shutdown();
    scheduler::StopAll();
}

}  // namespace engine
