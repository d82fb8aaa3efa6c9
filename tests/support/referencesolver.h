#ifndef REFERENCESOLVER_H
#define REFERENCESOLVER_H

class Board;

// The plain solver, step by step as the game's rules describe it: the yardstick
// the fast engine solver must match in result and in every cell it leaves.
// Only for tests and benchmarks; its search can take minutes on some boards.
namespace reference {

bool propagateSingles(Board& board);
bool solveByBacktracking(Board& board, int x, int y);
bool solveBoard(Board& board, bool logicOnly);
bool solveBoard(Board& board);
bool isRemovable(Board& board, int x, int y);

enum class Outcome { Solved, NotSolved, GaveUp };

// solveByBacktracking(board, x, y), but giving up after maxCalls steps of the
// search; the board is then as it was at the call.
Outcome solveByBacktrackingWithin(Board& board, int x, int y, long maxCalls);

// solveBoard(board, false), but the search gives up after maxCalls steps. On
// GaveUp the board holds what propagateSingles wrote, and nothing is known
// about the board's solutions.
Outcome solveBoardWithin(Board& board, long maxCalls);

} // namespace reference

#endif
