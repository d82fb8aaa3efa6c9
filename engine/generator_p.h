#ifndef GENERATOR_P_H
#define GENERATOR_P_H

// Not part of the engine's interface: lets tests and benchmarks choose the
// seed of a digging and see what it went through.

#include "board.h"

struct DigTrace
{
    int attempts = 0;    // attempts begun; all but the last restarted
    int fillRetries = 0; // random placements of 25 digits that had no solution
    Board filled;        // the grid filled at the start of the last attempt
    Board dug;           // the board after the last attempt's removal passes
    // The last attempt's board when its digging ended, before the undo stack
    // was written back.
    Board beforeWriteBack;
    int removedAfterDigging = 0; // digits removed by the last attempt's passes
    int givenBack = 0;           // of them, how many the last attempt gave back
};

// digPuzzle(board, level), recording into trace.
void digPuzzle(Board& board, unsigned level, DigTrace& trace);

// digPuzzle(board, level) with the seed given instead of the clock's.
void digPuzzleSeeded(Board& board, unsigned level, unsigned seed, DigTrace* trace = nullptr);

#endif
