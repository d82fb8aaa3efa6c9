/*
 * Digs a puzzle out of a random solved grid with std::rand seeded by digPuzzle, so a seed and
 * level repeat the same board on one standard library. An attempt fills a grid, removes every
 * digit isRemovable allows, swaps given cells for removed digits on levels 1-4, rejects a board
 * with a full unit and empties extra random cells on harder levels. Any failed step restarts the
 * attempt, and DigPath counts each kind of restart.
 */
#include "referencegenerator.h"

#include "solver.h"

#include <cstdlib>
#include <list>
#include <stack>

namespace reference {

namespace {

// A cell and the digit it held, for the removed list and the undo stack.
struct Entry
{
    int x;
    int y;
    int value;
};

int r9()
{
    return std::rand() % 9;
}

// A positive offset (levels 1-4) is the number of swaps phase 2 must make; a negative one is how
// many extra cells the final step empties: two for level 6, five for any level outside 1-6.
int offsetOf(unsigned level)
{
    switch (level) {
    case 1: return 4;
    case 2: return 3;
    case 3: return 2;
    case 4: return 1;
    case 5: return 0;
    case 6: return -2;
    default: return -5;
    }
}

bool completeUnit(const Board& board)
{
    for (int y = 0; y < 9; ++y) {
        int filled = 0;
        for (int x = 0; x < 9; ++x)
            filled += board[x][y] != 0;
        if (filled == 9)
            return true;
    }
    for (int x = 0; x < 9; ++x) {
        int filled = 0;
        for (int y = 0; y < 9; ++y)
            filled += board[x][y] != 0;
        if (filled == 9)
            return true;
    }
    for (int top = 0; top < 9; top += 3) {
        for (int left = 0; left < 9; left += 3) {
            int filled = 0;
            for (int y = top; y < top + 3; ++y)
                for (int x = left; x < left + 3; ++x)
                    filled += board[x][y] != 0;
            if (filled == 9)
                return true;
        }
    }
    return false;
}

// Places 25 random digits that canPlace accepts on a cleared board, and starts over until
// solveBoard accepts them, counting each rejection in fillRetries.
void fill(Board& board, DigPath& path)
{
    for (;;) {
        board.clear();
        int placed = 0;
        while (placed < 25) {
            const int x = r9();
            const int y = r9();
            const int v = r9() + 1;
            if (board.canPlace(x, y, v)) {
                board[x][y] = v;
                ++placed;
            }
        }
        if (::solveBoard(board))
            return;
        ++path.fillRetries;
    }
}

// One attempt; false when it restarts.
bool attempt(Board& board, unsigned level, DigPath& path)
{
    ++path.attempts;
    std::list<Entry> removed;
    std::stack<Entry> undo;

    fill(board, path);

    // Phase 1.
    for (;;) {
        // Each pass scans rows from a and columns from b, wrapping at 9, and removes every filled
        // cell isRemovable accepts; passes repeat with new starting points until one removes
        // nothing.
        bool removedAny = false;
        const int a = r9();
        const int b = r9();
        for (int j = 0; j < 9; ++j) {
            for (int i = 0; i < 9; ++i) {
                const int y = (j + a) % 9;
                const int x = (i + b) % 9;
                const int d = board[x][y];
                if (d != 0 && ::isRemovable(board, x, y)) {
                    removed.push_back({x, y, d});
                    board[x][y] = 0;
                    removedAny = true;
                }
            }
        }
        if (!removedAny)
            break;
    }

    int offset = offsetOf(level);

    // Phase 2.
    if (offset > 0) {
        int a2 = r9();
        int b2 = r9();
        bool phaseDone = false;
        while (!phaseDone) {
            if (removed.empty()) {
                ++path.emptyListRestarts;
                return false;
            }
            bool success = false;
            for (int j = 0; j < 9 && !phaseDone; ++j) {
                const int y = (j + a2) % 9;
                for (int i = 0; i < 9; ++i) {
                    const int x = (i + b2) % 9;
                    // The scanned cell is emptied with its old value kept on undo, and each
                    // removed digit is tried back in turn; the first that solveBoard(copy, true)
                    // accepts is pushed on undo, leaves the list and lowers offset by one.
                    undo.push({x, y, board[x][y]});
                    board[x][y] = 0;
                    for (auto f = removed.begin(); f != removed.end(); ++f) {
                        board[f->x][f->y] = f->value;
                        Board copy = board;
                        if (::solveBoard(copy, true)) {
                            undo.push(*f);
                            removed.erase(f);
                            offset = offset - 1;
                            board[x][y] = 0;
                            success = true;
                            break;
                        }
                        ++path.failedGiveBacks;
                        board[x][y] = 0;
                        if (!undo.empty()) {
                            const Entry e = undo.top();
                            undo.pop();
                            board[e.x][e.y] = e.value;
                        }
                    }
                    if (offset <= 0 || removed.empty())
                        break;
                }
                if (offset <= 0) {
                    phaseDone = true;
                } else if (removed.empty()) {
                    ++path.emptyListRestarts;
                    return false;
                }
            }
            if (phaseDone)
                break;
            // A whole pass with no accepted swap restarts the attempt, as does running out of
            // removed digits.
            if (!success) {
                ++path.fruitlessPassRestarts;
                return false;
            }
            a2 = r9();
            b2 = r9();
        }
    }

    // Final step.
    if (completeUnit(board)) {
        ++path.completeUnitRestarts;
        return false;
    }
    // The full-unit check above sees the board before these undo entries are written back, newest
    // first.
    while (!undo.empty()) {
        const Entry e = undo.top();
        undo.pop();
        board[e.x][e.y] = e.value;
    }
    // Level 6 empties two more random filled cells here and levels outside 1-6 five; levels 1-5
    // arrive with offset 0, so none.
    int emptied = 0;
    while (emptied < -offset) {
        const int x = r9();
        const int y = r9();
        if (board[x][y] != 0) {
            board[x][y] = 0;
            ++emptied;
        }
    }
    return true;
}

} // namespace

void digPuzzle(Board& board, unsigned level, unsigned seed, DigPath* path)
{
    DigPath local;
    DigPath& p = path ? *path : local;
    // The counters start from zero on every call, and each attempt rebuilds the board, so its
    // incoming contents do not matter.
    p = DigPath();
    std::srand(seed);
    while (!attempt(board, level, p)) {
    }
}

} // namespace reference
