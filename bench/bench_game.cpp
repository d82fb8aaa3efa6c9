// The cost of one move with every check on: the player enters a wrong number
// and the game re-checks validity, solvability (a full solve of a copy) and
// the counts before it answers. Target: median under 1 ms, worst under one
// frame (16 ms).

#include "board.h"
#include "puzzles.h"
#include "solver.h"
#include "sudokugame.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <algorithm>
#include <chrono>
#include <memory>
#include <random>
#include <vector>

namespace {

// Puzzles dug by the game's own generator, kept fixed so runs compare.
const char* const level5[] = {
    "..2.......8.......16.....7...3.5..42.9..4......6..1..9831.69..44...15.23.........",
    "19.6532...........78........6......43.......9.....1.2..1..7..5.85.....6.93...5812",
    "..........3..6....678.9........5...7........3.6278...1.8.5...9..9742..363.6...1.2",
};
const char* const level7[] = {
    "..5.....2.4......38.31.24.53.49...27...........28.....................4..675.....",
    "...............28.....5..3..3.........4..2.....7..419......53....34.9.7.18..7.96.",
    "5219.4..3............7.......8.....4...5.....6.93....1.4.6...5....2...4.........8",
};

const int casesPerPuzzle = 8;
const int rounds = 3;

struct Entry
{
    int x;
    int y;
    int number;
};

// A started game holding all but the last of its wrong entries; the last is
// the move measured.
struct MoveCase
{
    std::unique_ptr<SudokuGame> game;
    Entry move;
};

// A wrong number the rules still allow, so validity holds and the solver has
// to find out.
Entry wrongEntry(const Board& board, const Board& solution, std::mt19937& random)
{
    for (;;) {
        const int cell = int(random() % 81);
        const int x = cell % 9;
        const int y = cell / 9;
        const int number = int(random() % 9) + 1;
        if (board[x][y] == 0 && number != solution[x][y] && board.canPlace(x, y, number))
            return {x, y, number};
    }
}

std::vector<MoveCase> buildCases(const char* const* puzzles, int puzzleCount, int wrongEntries)
{
    std::vector<MoveCase> cases;
    std::mt19937 random(20240611u + unsigned(wrongEntries));
    for (int p = 0; p < puzzleCount; ++p) {
        const Board puzzle = boardFromString(QLatin1String(puzzles[p]));
        Board solution = puzzle;
        solveBoard(solution);
        for (int c = 0; c < casesPerPuzzle; ++c) {
            Board board = puzzle;
            std::vector<Entry> entries;
            for (int w = 0; w < wrongEntries; ++w) {
                entries.push_back(wrongEntry(board, solution, random));
                board[entries.back().x][entries.back().y] = entries.back().number;
            }
            auto game = std::make_unique<SudokuGame>(new Board(puzzle));
            game->start();
            for (int w = 0; w + 1 < wrongEntries; ++w)
                game->setFinalChoice(entries[w].x, entries[w].y, entries[w].number);
            cases.push_back({std::move(game), entries.back()});
        }
    }
    return cases;
}

void oneMove(benchmark::State& state, const char* const* puzzles, int wrongEntries)
{
    std::vector<MoveCase> cases = buildCases(puzzles, 3, wrongEntries);
    std::vector<double> times;
    size_t next = 0;
    for (auto _ : state) {
        MoveCase& move = cases[next++ % cases.size()];
        const auto begin = std::chrono::steady_clock::now();
        move.game->setFinalChoice(move.move.x, move.move.y, move.move.number);
        const auto end = std::chrono::steady_clock::now();
        const double seconds = std::chrono::duration<double>(end - begin).count();
        state.SetIterationTime(seconds);
        times.push_back(seconds * 1000.0);
        // Taking the number back is a move of its own, not measured here.
        move.game->unsetFinalChoice(move.move.x, move.move.y);
    }
    std::sort(times.begin(), times.end());
    state.counters["median_ms"] = times[times.size() / 2];
    state.counters["worst_ms"] = times.back();
}

const benchmark::IterationCount iterations = 3 * casesPerPuzzle * rounds;

BENCHMARK_CAPTURE(oneMove, level5_oneWrong, level5, 1)->UseManualTime()->Iterations(iterations)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(oneMove, level5_twoWrong, level5, 2)->UseManualTime()->Iterations(iterations)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(oneMove, level7_oneWrong, level7, 1)->UseManualTime()->Iterations(iterations)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(oneMove, level7_twoWrong, level7, 2)->UseManualTime()->Iterations(iterations)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    // The game's clock needs an application object; no event loop runs.
    QCoreApplication app(argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
