#include <benchmark/benchmark.h>

#include "engine/core/loop.h"
#include "engine/core/object.h"

namespace {

engine::Routine CountFrames(int& frames) {
    while (true) {
        co_await engine::NextFrame();
        ++frames;
    }
}

void FrameOf10000IdleObjectsAnd1000Routines(benchmark::State& state) {
    int frames = 0;
    const engine::SteppedClock clock;
    engine::Loop loop(clock, 1);
    for (int i = 0; i < 10'000; ++i) {
        const auto component = engine::Object::Create("idle")->Add<engine::Component>();
        if (i % 10 == 0) component->Run(CountFrames(frames));
    }
    for (auto _ : state) loop.RunFrame(false);
    benchmark::DoNotOptimize(frames);
}
BENCHMARK(FrameOf10000IdleObjectsAnd1000Routines)->Unit(benchmark::kMillisecond);

}  // namespace
