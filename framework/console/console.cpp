/*
 * Gathers log lines through a listener that lives from enable to disable, and shows them on
 * demand. Input only flips the `show` flag; later in the same frame the window is opened or
 * destroyed to match it, so code that sets the flag directly gets the same result.
 */
#include "framework/console/console.h"

#include <execinfo.h>

#include "engine/core/main_thread.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "framework/console/console_window.h"

namespace VFramework {

namespace {

constexpr double kLongTouchSeconds = 1;
constexpr int kMostStackFrames = 16;

/// One caller a line, as "program(+offset)", which addr2line resolves.
std::string CallStack() {
    void* frames[kMostStackFrames];
    const int count = backtrace(frames, kMostStackFrames);
    const std::unique_ptr<char*[], void (*)(void*)> symbols(backtrace_symbols(frames, count), std::free);
    std::string text;
    for (int i = 0; symbols && i < count; ++i) {
        std::string_view symbol = symbols[i];
        // Turns "/opt/app/chess(+0x1a2b) [0x55d0]" into "chess(+0x1a2b)". Where either mark is
        // missing, nothing is cut on that side.
        symbol = symbol.substr(0, symbol.rfind(" ["));
        if (i > 0) text += '\n';
        text += symbol.substr(symbol.rfind('/') + 1);
    }
    return text;
}

}  // namespace

void Console::OnEnable() {
    // Searches and other workers log too, so every line reaches the list by way of the main thread.
    listener.emplace([this, handle = GetHandle()](engine::Log::Level type, const std::string& message) {
        // The stack is taken here, on the thread that logs; in the posted task it would be the
        // main thread's.
        engine::MainThread::Post(handle,
                                 [this, log = Log{message, CallStack(), type}] { logs.push_back(log); });
    });
}

void Console::OnDisable() {
    listener.reset();
    if (window) window->Destroy();
}

void Console::OnFrame() {
    if (engine::Input::KeyPressed(toggleKey)) ToggleWindow();
    if (longTap) WatchLongTouch();

    if (show && !window) window = ConsoleWindow::Open(*this);
    if (!show && window) window->Destroy();
}

void Console::WatchLongTouch() {
    const auto touches = engine::Input::Touches();
    if (touches.size() != 1) return;
    const engine::TouchPhase phase = touches.front().phase;
    const bool isStill = phase == engine::TouchPhase::Stationary;

    // Holding still also starts the clock when no Began came just before, as after a movement.
    // `longPressDetected` keeps a touch that has toggled the window from doing so again until it
    // moves or ends.
    if (phase == engine::TouchPhase::Began || (isStill && !newTouch && !longPressDetected)) {
        newTouch = true;
        touchTime = engine::Time::Now();
    } else if (!isStill) {
        newTouch = false;
        longPressDetected = false;
    } else if (newTouch && engine::Time::Now() - touchTime > kLongTouchSeconds) {
        newTouch = false;
        longPressDetected = true;
        ToggleWindow();
    }
}

}  // namespace VFramework
