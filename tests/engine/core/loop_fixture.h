#pragma once

#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "engine/core/log.h"
#include "engine/core/loop.h"
#include "engine/core/object.h"
#include "engine/core/time.h"

namespace engine {

/// The engine's core alone, on a stepped clock. A test must expect every exception that gets logged.
class LoopFixture : public testing::Test {
protected:
    void TearDown() override {
        loop.Shutdown();
        EXPECT_EQ(Log::ExceptionCount() - exceptionsBefore_, expectedExceptions);
    }

    void Frames(int count) {
        for (int frame = 0; frame < count; ++frame) {
            clock.Advance(Time::kFrameSeconds);
            loop.RunFrame(false);
        }
    }

    /// What has happened since the last call.
    std::vector<std::string> TakeTrace() { return std::exchange(trace, {}); }

    std::vector<std::string> trace;
    int expectedExceptions = 0;
    SteppedClock clock;
    Loop loop{clock, 1};

private:
    int exceptionsBefore_ = Log::ExceptionCount();
};

}  // namespace engine
