#ifndef GENERATOR_P_H
#define GENERATOR_P_H

// Not part of the engine's interface: lets tests and benchmarks see what one
// digging went through.

#include "board.h"

#include <ctime>

struct DigTrace
{
    int attempts = 0; // attempts begun; all but the last restarted
    // Clock seconds in which attempts began: an attempt seeded in the same
    // second as the one before repeats it exactly.
    int seconds = 0;
    std::time_t lastSecond = -1;
    Board filled; // the grid filled at the start of the last attempt
    Board dug;    // the board after the last attempt's removal passes
};

// digPuzzle(board, level), recording into trace.
void digPuzzle(Board& board, unsigned level, DigTrace& trace);

#endif
