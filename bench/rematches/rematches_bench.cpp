#include <algorithm>
#include <vector>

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

/// After each match, in kilobytes.
std::vector<double> PlayAndRematch(support::TestHost& host, int matches) {
    std::vector<double> heap;
    heap.reserve(matches);
    for (int match = 0; match < matches; ++match) {
        host.Run("wait 4\ndrag 0.5 0.8 0.4 0.5 0.2\ntap 0.5 0.6\nwait 2");
        minigames::Match::Current()->End();
        minigames::Rematch(host);
        // The test host keeps the log for its checks, and that is no part of the game's memory.
        host.log.Clear();
        heap.push_back(HeapKilobytes());
    }
    return heap;
}

void FiftyRematches(benchmark::State& state) {
    const char* game = kGames[state.range(0)];
    state.SetLabel(game);
    for (auto _ : state) {
        support::TestHost host;
        host.serviceSettings.keepJournalInMemory = false;
        minigames::StartMatch(host, game, {minigames::kAsyncBattle});
        const double before = PlayAndRematch(host, kWarmUpMatches).back();
        const std::vector<double> heap = PlayAndRematch(host, kMeasuredMatches);
        // Flat memory grows as much in the first half of the matches as in the second: that is, hardly.
        const double middle = heap[heap.size() / 2];
        state.counters["heap_growth_kb"] = heap.back() - before;
        state.counters["first_half_kb"] = middle - before;
        state.counters["second_half_kb"] = heap.back() - middle;
        state.counters["heap_peak_kb"] = std::ranges::max(heap);
    }
}
BENCHMARK(FiftyRematches)->DenseRange(0, std::size(kGames) - 1)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
