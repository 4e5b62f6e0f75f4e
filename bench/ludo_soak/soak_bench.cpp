// Plays seeded online games between real host processes, and counts what must never happen.
// LUDO_SOAK_GAMES, LUDO_SOAK_FIRST_SEED and LUDO_SOAK_JOBS choose other games, such as one that failed.

#include <atomic>
#include <cstdlib>
#include <mutex>
#include <thread>

#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <sched.h>

#include "bench/ludo_soak/soak_game.h"

namespace {

int Setting(const char* name, int fallback) {
    const char* text = std::getenv(name);
    return text ? std::atoi(text) : fallback;
}

/// A game's processes take turns, and handing over between processors costs more than their frames do.
/// They inherit this from the thread that starts them.
void StayOnOneProcessor(int job) {
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(static_cast<unsigned>(job) % std::thread::hardware_concurrency(), &one);
    sched_setaffinity(0, sizeof one, &one);
}

void OnlineGames(benchmark::State& state) {
    const int games = Setting("LUDO_SOAK_GAMES", 100);
    const int firstSeed = Setting("LUDO_SOAK_FIRST_SEED", 1);
    const int jobs = Setting("LUDO_SOAK_JOBS", static_cast<int>(std::thread::hardware_concurrency()));

    std::map<std::string, int> totals{{"games", games}, {"faulty_games", 0}, {"winners_unpaid", 0}};
    std::mutex totalsMutex;
    std::atomic<int> nextSeed = firstSeed;
    const auto work = [&](int job) {
        StayOnOneProcessor(job);
        for (int seed = nextSeed++; seed < firstSeed + games; seed = nextSeed++) {
            const soak::Outcome outcome = soak::PlayGame(static_cast<std::uint64_t>(seed));
            const std::lock_guard lock(totalsMutex);
            for (const auto& [name, count] : outcome.counts) totals[name] += count;
            totals["faulty_games"] += !outcome.problems.empty();
            for (const std::string& problem : outcome.problems)
                fmt::print(stderr, "seed {}: {}\n", seed, problem);
        }
    };
    for (auto _ : state) {
        std::vector<std::jthread> workers;
        for (int job = 0; job < jobs; ++job) workers.emplace_back(work, job);
    }

    for (const auto& [name, count] : totals) state.counters[name] = count;
    if (totals["faulty_games"] > 0) {
        state.SkipWithError(fmt::format("{} of {} games went wrong", totals["faulty_games"], games).c_str());
    }
}
BENCHMARK(OnlineGames)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace
