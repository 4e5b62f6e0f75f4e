/*
 * Times one loop frame over 10,000 idle objects, a tenth of which run a routine that wakes each
 * frame and counts it. The total then shows whether a routine was skipped.
 */
#include <benchmark/benchmark.h>

#include "engine/core/loop.h"
#include "engine/core/object.h"

namespace {

engine::Routine CountFrames(int64_t& frames) {
    while (true) {
        co_await engine::NextFrame();
        ++frames;
    }
}

void FrameOf10000IdleObjectsAnd1000Routines(benchmark::State& state) {
    constexpr int kObjects = 10'000;
    constexpr int kRoutines = 1'000;
    int64_t frames = 0;
    const engine::SteppedClock clock;
    engine::Loop loop(clock, 1);
    for (int i = 0; i < kObjects; ++i) {
        const auto component = engine::Object::Create("idle")->Add<engine::Component>();
        // 10,000 / 1,000 is 10, so objects 0, 10, 20 and so on get a routine.
        if (i % (kObjects / kRoutines) == 0) component->Run(CountFrames(frames));
    }
    for (auto _ : state) loop.RunFrame(false);
    // A routine that missed a frame would make the frame look cheaper than it is.
    if (frames != state.iterations() * kRoutines) state.SkipWithError("a routine missed a frame");
}
BENCHMARK(FrameOf10000IdleObjectsAnd1000Routines)->Unit(benchmark::kMillisecond);

}  // namespace
