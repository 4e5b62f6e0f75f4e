#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/clock.h"
#include "engine/core/ref.h"
#include "host/display.h"
#include "host/frame_pacer.h"
#include "host/frame_stats.h"
#include "host/options.h"
#include "host/window_events.h"
#include "module/movra.h"

namespace host {

/// Something that the module asked of its host.
struct HostCall {
    /// quit, exit, vibrate, share, open-url, clipboard, keep-awake, orientation or frame-rate.
    std::string name;
    std::string argument;
};

/// How a session meets whatever runs it. Any function may be empty.
struct SessionHooks {
    /// From any thread.
    std::function<void(MovraLogLevel, const std::string&)> onLog;
    std::function<void(const HostCall&)> onHostCall;
    /// Headless, before each step of the clock: moves whatever keeps time with it. False ends the session.
    std::function<bool()> onClockStep;
    /// Where a stepped clock starts.
    engine::UtcTime startUtc = std::chrono::system_clock::now();
    /// When false, frames go on after the module has quit, so that what it does next can be watched.
    bool endsAtQuit = true;
};

/// One life of the module, run through its C interface as a phone's host would run it.
class Session : public engine::Tracked {
public:
    /// Returns once the game's first scene has started. Throws StartError.
    Session(Options options, SessionHooks hooks);
    ~Session() override;

    /// Both do nothing once the session is over.
    void RunFrame();
    void StayAway(int frames);
    bool IsOver() const { return ended_ || window_.closed || (hasQuit_ && hooks_.endsAtQuit); }
    bool HasQuit() const { return hasQuit_; }
    /// After the module has quit, sends it the game's configuration once more and returns once the game's
    /// first scene has started, as a phone's host does when the game is chosen again. Throws StartError.
    void Reopen();

    /// Draws the scene as it stands into a PNG file. False if that fails.
    bool SaveScreenshot(const std::filesystem::path& file);

    MovraModule* Module() const { return module_.get(); }
    std::uint64_t Seed() const { return seed_; }
    const FrameStats& Stats() const { return stats_; }

private:
    MovraCallbacks Callbacks();
    void Report(std::string name, std::string argument = {}) const;
    void CreateModule();
    void StartGame(const std::string& configuration);
    void MeasureDrawing();
    void PrepareDrawing();
    /// Lets one frame's time pass. True if that frame is to be drawn.
    bool PassTime();

    const Options options_;
    const SessionHooks hooks_;
    const std::uint64_t seed_;
    Display display_;
    WindowState window_;
    FramePacer pacer_;
    FrameStats stats_;
    bool measuring_ = false;
    /// While the module draws a frame or a shot; a display that cannot be made ready then fails it.
    bool isDrawing_ = false;
    std::exception_ptr drawingFailure_;
    bool hasQuit_ = false;
    bool ended_ = false;
    // Last, because it calls back into the rest while it is destroyed.
    std::unique_ptr<MovraModule, void (*)(MovraModule*)> module_{nullptr, MovraDestroy};
};

}  // namespace host
