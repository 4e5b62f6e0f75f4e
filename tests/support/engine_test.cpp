/*
 * Moves the engine forward frame by frame for tests, on a clock that advances only in `Step`.
 * Scene loads and input are reported to the engine first, and then take effect in the frames that
 * the helper runs before it returns.
 */
#include "tests/support/engine_test.h"

#include "engine/core/frames.h"
#include "engine/runtime/built_resources.h"

namespace support {

using namespace engine;

EngineTest::EngineTest()
    : runtime(clock,
              {.device = {.dataFolder = folder.Path() / "data", .resourceFolder = BuiltResourceFolder()},
               .seed = 1}) {}

void EngineTest::LoadScene(std::function<void()> build) {
    // The counter gives each load a name of its own, "Test1" and then "Test2", so a test can load
    // several scenes.
    const std::string name = fmt::format("Test{}", ++loadedScenes_);
    Scene::Register("test", name, std::move(build));
    Scene::Load(name);
    Step(2);
}

void EngineTest::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        runtime.GetLoop().Settle();
        clock.Advance(Time::kFrameSeconds);
        runtime.GetLoop().RunFrame(/*draw=*/false);
    }
}

void EngineTest::StepSeconds(double seconds) {
    Step(Time::FramesIn(seconds));
}

bool EngineTest::StepUntil(FunctionRef<bool()> condition, double seconds) {
    // The condition is checked before each frame and once more after the last: a limit of 3 frames
    // allows 4 checks, and a limit of 0 still allows one.
    for (int framesLeft = Time::FramesIn(seconds); !condition(); --framesLeft) {
        if (framesLeft == 0) return false;
        Step();
    }
    return true;
}

void EngineTest::Touch(TouchPhase phase, Vec2 point) {
    runtime.GetInput().ReportTouch(0, phase, point);
    Step();
}

void EngineTest::Tap(Vec2 point) {
    Touch(TouchPhase::Began, point);
    Touch(TouchPhase::Ended, point);
}

void EngineTest::Drag(Vec2 from, Vec2 to, double seconds) {
    Touch(TouchPhase::Began, from);
    // At least one move, which also keeps the division below from being by zero. The last one
    // lands exactly on `to`.
    const int frames = std::max(1, Time::FramesIn(seconds));
    for (int frame = 1; frame <= frames; ++frame)
        Touch(TouchPhase::Moved, Lerp(from, to, static_cast<float>(frame) / frames));
    Touch(TouchPhase::Ended, to);
}

void EngineTest::Strike(Key key) {
    runtime.GetInput().ReportKey(key, /*down=*/true);
    runtime.GetInput().ReportKey(key, /*down=*/false);
    Step(2);
}

}  // namespace support
