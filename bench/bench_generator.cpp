// How long digPuzzle takes per level, seeded from the clock as in the game.
// Before each puzzle the benchmark waits for the clock's next second and a
// random part of a second more (not timed), so every puzzle has a seed of its
// own and starts anywhere within its second. An attempt that restarts within
// the second it was seeded in repeats exactly until the clock moves on; the
// counters show how much of the time that costs.

#include "board.h"
#include "generator_p.h"
#include "statistics.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <random>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

void waitForFreshSecond(std::mt19937& random)
{
    const std::time_t now = std::time(nullptr);
    while (std::time(nullptr) == now)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    std::this_thread::sleep_for(std::chrono::milliseconds(random() % 1000));
}

void digLevel(benchmark::State& state)
{
    const unsigned level = unsigned(state.range(0));
    std::mt19937 random(level);
    std::vector<double> times;
    std::vector<double> plainTimes; // puzzles found by the first attempt
    std::vector<double> restartedTimes;
    int restarts = 0;
    int maxRestarts = 0;
    int secondsLost = 0; // further clock seconds entered by restarting
    int restarted = 0;
    for (auto _ : state) {
        waitForFreshSecond(random);
        Board board;
        DigTrace trace;
        const auto start = Clock::now();
        digPuzzle(board, level, trace);
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        state.SetIterationTime(seconds);
        benchmark::DoNotOptimize(board);

        const double ms = seconds * 1000;
        times.push_back(ms);
        const int r = trace.attempts - 1;
        restarts += r;
        maxRestarts = std::max(maxRestarts, r);
        secondsLost += trace.seconds - 1;
        if (r > 0) {
            ++restarted;
            restartedTimes.push_back(ms);
        } else {
            plainTimes.push_back(ms);
        }
    }
    const double n = double(times.size());
    state.counters["median_ms"] = median(times);
    state.counters["worst_ms"] = *std::max_element(times.begin(), times.end());
    state.counters["restarts_mean"] = restarts / n;
    state.counters["restarts_max"] = maxRestarts;
    state.counters["restarted_share"] = restarted / n;
    state.counters["extra_seconds_mean"] = secondsLost / n;
    state.counters["first_attempt_median_ms"] = plainTimes.empty() ? 0 : median(plainTimes);
    state.counters["restarted_median_ms"] = restartedTimes.empty() ? 0 : median(restartedTimes);
}

} // namespace

BENCHMARK(digLevel)->DenseRange(1, 7)->Iterations(50)->UseManualTime()->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
