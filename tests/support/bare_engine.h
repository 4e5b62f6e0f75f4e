#pragma once

#include <gtest/gtest.h>

#include "engine/core/clock.h"
#include "engine/core/frames.h"
#include "engine/core/log.h"
#include "engine/core/loop.h"
#include "engine/device/device.h"
#include "engine/runtime/built_resources.h"
#include "tests/support/temp_folder.h"

namespace support {

/// The engine's core and device on a stepped clock, with a data folder of their own and the build's
/// resources. An exception that the engine logs meanwhile fails the test.
class BareEngine {
public:
    BareEngine() = default;
    ~BareEngine() {
        loop.Shutdown();
        EXPECT_EQ(engine::Log::ExceptionCount(), exceptionsBefore_) << "The engine logged an exception";
    }

    void Step(int frames = 1) {
        for (int frame = 0; frame < frames; ++frame) {
            loop.Settle();
            clock.Advance(engine::Time::kFrameSeconds);
            loop.RunFrame(/*draw=*/false);
        }
    }
    void StepSeconds(double seconds) { Step(engine::Time::FramesIn(seconds)); }

    TempFolder folder;
    engine::SteppedClock clock;
    engine::Loop loop{clock, /*seed=*/1};
    engine::DeviceSystem device{
        {.dataFolder = folder.Path() / "data", .resourceFolder = engine::BuiltResourceFolder()}};

private:
    int exceptionsBefore_ = engine::Log::ExceptionCount();
};

}  // namespace support
