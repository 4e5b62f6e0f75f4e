#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/input/key.h"

namespace VFramework {

/// Collects all that is logged while it is enabled, from any thread, and shows it in a window that a key
/// or a long touch opens and closes.
class Console : public engine::Component {
public:
    struct Log {
        std::string message;
        std::string stackTrace;
        engine::Log::Level type = engine::Log::Level::Info;
    };

    engine::Key toggleKey = engine::Key::BackQuote;
    bool longTap = false;

    /// Oldest first.
    std::vector<Log> logs;
    bool show = false;
    /// Hides a message that repeats the one before it.
    bool collapse = false;
    bool showStackTrace = false;
    /// Where the window was left: how far it has been dragged, and scrolled from its top.
    engine::Vec2 windowOffset;
    float scrollPosition = 0;

    void ToggleWindow() { show = !show; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;
    void WatchLongTouch();

    std::optional<engine::Log::Listener> listener;
    engine::Ref<engine::Object> window;
    bool newTouch = false;
    bool longPressDetected = false;
    double touchTime = 0;
};

}  // namespace VFramework
