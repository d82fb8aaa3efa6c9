// How long the solver takes to decide a board: the solve action and the
// solvability check after every move both run the full search in the GUI
// thread. Each benchmark decides every board of one set per iteration and
// reports, over the boards, the median and the worst of each board's median
// time, and the slowest single run seen.

#include "board.h"
#include "hardboards.h"
#include "puzzles.h"
#include "statistics.h"
#include "solver.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

enum class Call { Solve, SolvabilityCheck };

// Each call gets a fresh copy of the board, because solveBoard works on the board it is given, and
// the clock brackets only the call, not the copy. solved is reset every iteration, so the counter
// reports one pass over the set.
void decideAll(benchmark::State& state, const QList<Board>& boards, Call call)
{
    std::vector<std::vector<double>> samples(size_t(boards.size()));
    int solved = 0;
    for (auto _ : state) {
        solved = 0;
        for (qsizetype i = 0; i < boards.size(); ++i) {
            Board board = boards[i];
            const auto start = Clock::now();
            const bool result = call == Call::Solve ? solveBoard(board) : solveBoard(board, false);
            const auto end = Clock::now();
            benchmark::DoNotOptimize(result);
            benchmark::DoNotOptimize(board);
            solved += result;
            samples[size_t(i)].push_back(std::chrono::duration<double, std::micro>(end - start).count());
        }
    }

    // Each board's runs are reduced to their median first, and median_us and worst_us are taken
    // over those medians, while slowestRun looks at every raw run: a board timed at 10, 12 and 40
    // us counts as 12 in the first two and 40 in the last.
    std::vector<double> perBoard;
    double slowestRun = 0;
    for (const auto& s : samples) {
        perBoard.push_back(median(s));
        slowestRun = std::max(slowestRun, *std::max_element(s.begin(), s.end()));
    }
    state.counters["boards"] = double(boards.size());
    state.counters["solved"] = solved;
    state.counters["median_us"] = median(perBoard);
    state.counters["worst_us"] = *std::max_element(perBoard.begin(), perBoard.end());
    state.counters["slowest_run_us"] = slowestRun;
}

struct BoardSet
{
    std::string name;
    QList<Board> boards;
};

// The four built-in sets are always present; a file set is added only when loadPuzzleFile returned
// boards for it, so an absent file just drops that set.
std::vector<BoardSet> boardSets()
{
    std::vector<BoardSet> sets;
    sets.push_back({"empty", {Board()}});
    sets.push_back({"deadLastCell", {boardFromString(QLatin1String(hardboards::deadLastCell))}});
    sets.push_back({"antiBruteForce", {boardFromString(QLatin1String(hardboards::antiBruteForce))}});
    sets.push_back({"level7WrongEntries",
                    {boardFromString(QLatin1String(hardboards::wrongEntriesUnsolvable)),
                     boardFromString(QLatin1String(hardboards::wrongEntriesSolvable))}});
    for (const char* file : {"top95.txt", "hardest.txt", "sudoku17_first100.txt",
                             "unsolvable_tdoku.txt", "anti_bruteforce.txt"}) {
        const QList<Board> boards = loadPuzzleFile(QLatin1String(file));
        if (!boards.isEmpty())
            sets.push_back({file, boards});
    }
    return sets;
}

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    for (const BoardSet& set : boardSets()) {
        for (const Call call : {Call::Solve, Call::SolvabilityCheck}) {
            const std::string name = std::string(call == Call::Solve ? "solveBoard/" : "solvabilityCheck/") + set.name;
            // The lambda copies the set, because the vector returned by boardSets() is gone by the
            // time the registered functions run inside RunSpecifiedBenchmarks.
            benchmark::RegisterBenchmark(name.c_str(), [set, call](benchmark::State& state) {
                decideAll(state, set.boards, call);
            })->Unit(benchmark::kMicrosecond)->MinTime(0.3);
        }
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
