/*
 * A plain solver for the 9×9 board, used only as a yardstick. propagateSingles repeatedly fills
 * empty cells that have exactly one digit left. search tries digits 1 to 9 cell by cell in row
 * order and undoes them on the way back. solveBoard checks the board, runs the singles passes and
 * falls back to the search only when logic alone leaves gaps. The Within variants hand the same
 * search a step budget, and isRemovable asks whether singles alone can refill a board once one
 * digit is taken out.
 */
#include "referencesolver.h"

#include "board.h"

namespace reference {

namespace {

// A budget below 0 never runs out.
bool search(Board& board, int x, int y, long& budget)
{
    // A budget of 0 ends this branch, and each caller then sees 0 too. Every level undoes its cell
    // on the way out, so the board ends as it was at the first call.
    if (budget == 0)
        return false;
    if (budget > 0)
        --budget;

    // Full is checked before the scan, so a board with no empty cell counts as solved without any
    // further rule check here.
    if (board.isFull())
        return true;
    if (y > 8)
        return false;

    // Scans row by row from (x, y), with x the column and y the row, for the first empty cell;
    // cells before (x, y) are never looked at. For example, from (7, 2) the scan reads (7, 2), (8,
    // 2), then (0, 3).
    int xe = x;
    int ye = y;
    while (ye <= 8) {
        if (xe > 8) {
            xe = 0;
            ++ye;
            continue;
        }
        if (board[xe][ye] == 0)
            break;
        ++xe;
    }
    // Only empty cells before the start are left, and this branch cannot fill them.
    if (ye > 8)
        return false;

    for (int v = 1; v <= 9; ++v) {
        if (!board.canPlace(xe, ye, v))
            continue;
        board[xe][ye] = v;
        if (search(board, xe + 1, ye, budget))
            return true;
        // The cell is emptied before the next digit is tried, so canPlace sees only the digits of
        // the current branch.
        board[xe][ye] = 0;
    }
    return false;
}

} // namespace

bool propagateSingles(Board& board)
{
    bool goOn = board.isValid();
    // candidates[x][y][v - 1] only ever goes from true to false. Placing digits never makes a
    // digit placeable again, so a digit ruled out once is not tested again.
    bool candidates[9][9][9];
    for (auto& column : candidates)
        for (auto& cell : column)
            for (bool& flag : cell)
                flag = true;

    // An invalid board is never written. Cells placed early in a pass already narrow the cells
    // after them in the same pass. The loop ends when the board is full or a whole pass places
    // nothing.
    while (!board.isFull() && goOn) {
        bool changed = false;
        for (int y = 0; y < 9; ++y) {
            for (int x = 0; x < 9; ++x) {
                int count = 0;
                int last = 0;
                for (int v = 1; v <= 9; ++v) {
                    bool& flag = candidates[x][y][v - 1];
                    if (!flag)
                        continue;
                    flag = board.canPlace(x, y, v);
                    if (flag) {
                        ++count;
                        last = v;
                    }
                }
                // A filled cell has no candidates and a cell with none left is skipped, so only
                // empty cells with exactly one candidate are written.
                if (count == 1) {
                    board[x][y] = last;
                    changed = true;
                }
            }
        }
        goOn = changed;
    }
    // On false the board keeps every digit the passes wrote.
    return board.isFull();
}

bool solveByBacktracking(Board& board, int x, int y)
{
    long unlimited = -1;
    return search(board, x, y, unlimited);
}

bool solveBoard(Board& board, bool logicOnly)
{
    if (!board.isValid())
        return false;
    const bool full = propagateSingles(board);
    // With logicOnly, a board that singles cannot finish reports false without any search.
    if (logicOnly || full)
        return full;
    return solveByBacktracking(board, 0, 0);
}

bool solveBoard(Board& board)
{
    return solveBoard(board, false);
}

bool isRemovable(Board& board, int x, int y)
{
    const int digit = board[x][y];
    if (digit == 0)
        return false;
    // The cell is cleared on the caller's board before the copy and the digit is written back
    // afterwards, so the caller sees no change. The removal counts only if singles alone refill
    // the copy.
    board[x][y] = 0;
    Board copy(board);
    const bool removable = solveBoard(copy, true);
    board[x][y] = digit;
    return removable;
}

Outcome solveByBacktrackingWithin(Board& board, int x, int y, long maxCalls)
{
    long budget = maxCalls;
    if (search(board, x, y, budget))
        return Outcome::Solved;
    // A budget of 0 after a failed search means it ran out. maxCalls of 0 gives GaveUp at once,
    // and below 0 the budget never reaches 0, so the answer is Solved or NotSolved.
    return budget == 0 ? Outcome::GaveUp : Outcome::NotSolved;
}

Outcome solveBoardWithin(Board& board, long maxCalls)
{
    if (!board.isValid())
        return Outcome::NotSolved;
    if (propagateSingles(board))
        return Outcome::Solved;
    return solveByBacktrackingWithin(board, 0, 0, maxCalls);
}

} // namespace reference
