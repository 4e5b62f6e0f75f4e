#include <benchmark/benchmark.h>
#include <malloc.h>

#include "tests/minigames/common/match_flow.h"

namespace {

constexpr const char* kGames[] = {MOVRA_MINIGAMES};
/// For the caches and pools that the first matches fill.
constexpr int kWarmUpMatches = 5;
constexpr int kMeasuredMatches = 50;

double HeapKilobytes() {
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / 1024;
}

void PlayAndRematch(support::TestHost& host, int matches) {
    for (int match = 0; match < matches; ++match) {
        host.Run("wait 4\ndrag 0.5 0.8 0.4 0.5 0.2\ntap 0.5 0.6\nwait 2");
        minigames::Match::Current()->End();
        minigames::Rematch(host);
    }
}

void FiftyRematches(benchmark::State& state) {
    const char* game = kGames[state.range(0)];
    state.SetLabel(game);
    for (auto _ : state) {
        support::TestHost host;
        host.serviceSettings.keepJournalInMemory = false;
        minigames::StartMatch(host, game, {minigames::kAsyncBattle});
        PlayAndRematch(host, kWarmUpMatches);
        const double before = HeapKilobytes();
        PlayAndRematch(host, kMeasuredMatches);
        // The test host's copy of the log is part of this.
        state.counters["heap_growth_kb"] = HeapKilobytes() - before;
    }
}
BENCHMARK(FiftyRematches)->DenseRange(0, std::size(kGames) - 1)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
