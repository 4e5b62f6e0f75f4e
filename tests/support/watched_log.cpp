/*
 * Collects what the engine logs during a test and judges it at the end. The listener may append
 * from whatever thread logs, so lines_ is guarded by mutex_. Clear hides the lines so far from
 * Lines and Count, while the faults among them stay for the destructor.
 */
#include "tests/support/watched_log.h"

#include <algorithm>
#include <iostream>
#include <set>

#include <gtest/gtest.h>

namespace support {
namespace {

using engine::Log::Level;

constexpr size_t kLinesShownAfterFailure = 30;

bool IsFault(Level level, std::string_view text) {
    return level == Level::Exception || (level == Level::Error && text.starts_with("There is no resource"));
}

}  // namespace

WatchedLog::WatchedLog()
    : listener_([this](Level level, const std::string& text) {
          const std::lock_guard lock(mutex_);
          lines_.push_back({level, engine::Log::WithoutTags(text)});
      }) {}

WatchedLog::~WatchedLog() {
    const std::lock_guard lock(mutex_);
    // A set, so that a fault logged in each frame is reported once.
    std::set<std::string> faults;
    for (const Line& line : lines_) {
        const auto excuses = [&line](const std::string& allowed) {
            return line.text.find(allowed) != std::string::npos;
        };
        if (IsFault(line.level, line.text) && std::ranges::none_of(allowed_, excuses))
            faults.insert(line.text);
    }
    for (const std::string& fault : faults) ADD_FAILURE() << "The engine logged: " << fault;

    // A step that threw is not yet recorded as a failure by GoogleTest while the stack unwinds,
    // hence the second condition.
    if (!testing::Test::HasFailure() && std::uncaught_exceptions() == 0) return;
    for (const Line& line : std::span(lines_).last(std::min(lines_.size(), kLinesShownAfterFailure))) {
        std::cout << "  log: " << line.text << '\n';
    }
}

std::vector<std::string> WatchedLog::Lines(Level lowest) const {
    const std::lock_guard lock(mutex_);
    std::vector<std::string> texts;
    for (const Line& line : std::span(lines_).subspan(firstKept_)) {
        if (line.level >= lowest) texts.push_back(line.text);
    }
    return texts;
}

int WatchedLog::Count(std::string_view text) const {
    const auto holdsText = [text](const std::string& line) { return line.find(text) != std::string::npos; };
    // Lines takes the lock itself; holding it here as well would lock a plain mutex twice.
    return static_cast<int>(std::ranges::count_if(Lines(), holdsText));
}

void WatchedLog::Clear() {
    const std::lock_guard lock(mutex_);
    // Only what the check at the end needs is kept, so that a long run does not grow with its log.
    std::erase_if(lines_, [](const Line& line) { return !IsFault(line.level, line.text); });
    // The faults that were kept lie before this index: with two of them, Lines starts at 2 and
    // shows what comes later.
    firstKept_ = lines_.size();
}

}  // namespace support
