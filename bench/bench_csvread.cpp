// What a CSV import costs when the player picks a large file that is no board
// by mistake: 100 MB of many short lines, of a single line, and of empty
// lines only (which the format skips, so that file is read to its end).
// Counters: the time of one import and the memory it needed on top of what
// the program held before (peak of live heap bytes, and the growth of the
// process's resident peak).

#include "board.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <new>
#include <string>

#include <malloc.h>
#include <sys/resource.h>

namespace {

std::atomic<long long> liveBytes{0};
std::atomic<long long> peakBytes{0};

void* counted(void* p)
{
    if (!p)
        throw std::bad_alloc();
    const long long now = liveBytes += (long long)malloc_usable_size(p);
    long long peak = peakBytes;
    while (now > peak && !peakBytes.compare_exchange_weak(peak, now)) {
    }
    return p;
}

void uncounted(void* p)
{
    if (p) {
        liveBytes -= (long long)malloc_usable_size(p);
        std::free(p);
    }
}

long residentPeakKiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

const long long fileSize = 100LL * 1024 * 1024;

// Written in small pieces, so that making the file costs no memory itself.
std::string makeFile(const QTemporaryDir& dir, const char* name, const std::string& piece)
{
    const std::string path = dir.filePath(QString::fromLatin1(name)).toStdString();
    std::ofstream out(path, std::ios::binary);
    for (long long written = 0; written < fileSize; written += (long long)piece.size())
        out << piece;
    return path;
}

void importLargeFile(benchmark::State& state, const std::string& piece)
{
    QTemporaryDir dir;
    const std::string path = makeFile(dir, "large.csv", piece);
    Board board;
    double worstMs = 0;
    long long extraPeak = 0;
    const long residentBefore = residentPeakKiB();
    for (auto _ : state) {
        const long long before = liveBytes;
        peakBytes = before;
        const auto start = std::chrono::steady_clock::now();
        const bool accepted = board.importCSV(path);
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        benchmark::DoNotOptimize(accepted);
        if (accepted)
            state.SkipWithError("a file that is no board was accepted");
        worstMs = std::max(worstMs, ms);
        extraPeak = std::max(extraPeak, peakBytes - before);
    }
    state.counters["worst_ms"] = worstMs;
    state.counters["extra_heap_peak_KiB"] = double(extraPeak) / 1024;
    state.counters["extra_resident_peak_KiB"] = double(residentPeakKiB() - residentBefore);
}

void manyLines(benchmark::State& state)
{
    importLargeFile(state, "1,2,3,4,5,6,7,8,9\n");
}

void oneLine(benchmark::State& state)
{
    importLargeFile(state, std::string(4096, '7'));
}

void emptyLines(benchmark::State& state)
{
    importLargeFile(state, std::string(4096, '\n'));
}

} // namespace

void* operator new(std::size_t size) { return counted(std::malloc(size ? size : 1)); }
void* operator new[](std::size_t size) { return counted(std::malloc(size ? size : 1)); }
void operator delete(void* p) noexcept { uncounted(p); }
void operator delete[](void* p) noexcept { uncounted(p); }
void operator delete(void* p, std::size_t) noexcept { uncounted(p); }
void operator delete[](void* p, std::size_t) noexcept { uncounted(p); }

BENCHMARK(manyLines)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(oneLine)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(emptyLines)->Unit(benchmark::kMillisecond)->Iterations(3);

BENCHMARK_MAIN();
