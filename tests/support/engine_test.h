#pragma once

#include <functional>

#include <gtest/gtest.h>

#include "engine/core/scene.h"
#include "engine/runtime/runtime.h"
#include "tests/support/temp_folder.h"
#include "tests/support/watched_log.h"

namespace support {

/// A fixture with the whole engine on a stepped clock, a data folder of its own and the build's resources.
/// Nothing is drawn. A logged exception or a missing resource fails the test.
class EngineTest : public testing::Test {
protected:
    EngineTest();
    /// Ends the scene while the members of a derived fixture, which its components may use, are still there.
    void TearDown() override { runtime.GetLoop().Shutdown(); }

    /// Replaces the scene by one that `build` makes, and runs its first frame.
    void LoadScene(std::function<void()> build);

    void Step(int frames = 1);
    void StepSeconds(double seconds);
    /// False if `condition` has not held within that many seconds.
    [[nodiscard]] bool StepUntil(engine::FunctionRef<bool()> condition, double seconds = 60);

    // In logical pixels. Each runs the frames that it takes.
    void Tap(engine::Vec2 point);
    void Drag(engine::Vec2 from, engine::Vec2 to, double seconds = 0.2);
    void Strike(engine::Key key);

    WatchedLog log;
    TempFolder folder;
    engine::SteppedClock clock;
    engine::Runtime runtime;

private:
    void Touch(engine::TouchPhase phase, engine::Vec2 point);

    int loadedScenes_ = 0;
};

}  // namespace support
