#ifndef SOLVER_H
#define SOLVER_H

class Board;

// Fills every cell that has exactly one possible digit, pass after pass, until
// a pass changes nothing. True when the board is full at the end.
bool propagateSingles(Board& board);

// Completes the board's cells from (x, y) on in scan order, smallest digit
// first. True leaves the first solution in that order; false leaves the board
// as it was at the call. A board holding a digit twice has no solution.
bool solveByBacktracking(Board& board, int x, int y);

// False for an invalid board, which stays unchanged. Otherwise propagates
// singles and, unless logicOnly, searches on from there. True leaves the first
// solution in scan order; false leaves what propagateSingles wrote.
bool solveBoard(Board& board, bool logicOnly);
bool solveBoard(Board& board);

// True when cell (x, y) holds a digit and the board without it can still be
// completed by logic alone. The board is left as it was.
bool isRemovable(Board& board, int x, int y);

#endif
