// How long digPuzzle takes per level. The game seeds each generation from the
// clock; here every puzzle gets a random seed of its own instead, so the set
// is the same from run to run. The counters show how often and how far the
// attempts restarted.

#include "board.h"
#include "generator_p.h"
#include "statistics.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

void digLevel(benchmark::State& state)
{
    const unsigned level = unsigned(state.range(0));
    std::mt19937 random(level);
    std::vector<double> times;
    std::vector<double> plainTimes; // puzzles found by the first attempt
    std::vector<double> restartedTimes;
    int restarts = 0;
    int maxRestarts = 0;
    int restarted = 0;
    for (auto _ : state) {
        const unsigned seed = unsigned(random());
        Board board;
        DigTrace trace;
        const auto start = Clock::now();
        digPuzzleSeeded(board, level, seed, &trace);
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        state.SetIterationTime(seconds);
        benchmark::DoNotOptimize(board);

        const double ms = seconds * 1000;
        times.push_back(ms);
        const int r = trace.attempts - 1;
        restarts += r;
        maxRestarts = std::max(maxRestarts, r);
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
    state.counters["first_attempt_median_ms"] = plainTimes.empty() ? 0 : median(plainTimes);
    state.counters["restarted_median_ms"] = restartedTimes.empty() ? 0 : median(restartedTimes);
}

} // namespace

BENCHMARK(digLevel)->DenseRange(1, 7)->Iterations(50)->UseManualTime()->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
