#ifndef REFERENCEGENERATOR_H
#define REFERENCEGENERATOR_H

#include "board.h"

// The digging, step by step as the game's rules describe it, with the C
// library generator seeded once: the yardstick the engine's generator must
// match cell for cell. Its solver calls go to the engine's solver, which is
// held to the reference solver by tests of its own.
namespace reference {

// Which of the rarer steps one digging went through.
struct DigPath
{
    int attempts = 0;
    int fillRetries = 0;          // 25 random digits without a solution, drawn anew
    int failedGiveBacks = 0;      // walks of phase 2 past an entry that did not fit
    int completeUnitRestarts = 0; // attempts that ended with a complete unit
    int emptyListRestarts = 0;    // phase 2 ran out of removed digits
    int fruitlessPassRestarts = 0; // a phase-2 pass without a success
};

void digPuzzle(Board& board, unsigned level, unsigned seed, DigPath* path = nullptr);

} // namespace reference

#endif
