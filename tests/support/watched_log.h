#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"

namespace support {

/// Keeps the engine's log, from any thread. At its end it fails the test for every exception and every
/// missing resource that was not allowed, and shows the last lines if the test has failed.
class WatchedLog {
public:
    WatchedLog();
    ~WatchedLog();

    /// Without their tags.
    std::vector<std::string> Lines(engine::Log::Level lowest = engine::Log::Level::Info) const;
    /// How many lines contain `text`.
    int Count(std::string_view text) const;
    bool Contains(std::string_view text) const { return Count(text) > 0; }
    /// Forgets the lines so far, though not that one of them fails the test.
    void Clear();
    /// Lines that contain `text` do not fail the test.
    void Allow(std::string text) { allowed_.push_back(std::move(text)); }

private:
    struct Line {
        engine::Log::Level level;
        std::string text;
    };

    mutable std::mutex mutex_;
    std::vector<Line> lines_;
    size_t firstKept_ = 0;
    std::vector<std::string> allowed_;
    engine::Log::Listener listener_;
};

}  // namespace support
