#ifndef GENERATOR_H
#define GENERATOR_H

#include <QtGlobal>

class Board;

// One cell and a digit, as the digging remembers them.
struct CellEntry
{
    int x;
    int y;
    qint8 value;
};

// How many removed digits a level gives back (positive) or how many further
// givens it takes away (negative). Levels outside 1-7 count as level 7.
int difficultyOffset(unsigned level);

// True when some row, column or box has no empty cell.
bool hasCompleteUnit(const Board& board);

// The board becomes a complete valid grid grown from 25 random digits.
// Seeds the C library generator with the time in seconds.
void fillRandomSolution(Board& board);

// The board becomes the puzzle for the level.
void digPuzzle(Board& board, unsigned level);

#endif
