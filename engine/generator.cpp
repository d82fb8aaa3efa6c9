/*
 * Builds Sudoku puzzles in two stages: a complete grid is grown from 25 random digits placed where
 * the board allows them, then digging empties cells. Repeated sweeps from a random start cell
 * remove each digit whose removal still leaves the board solvable by logic alone, until a sweep
 * removes nothing. The level's offset then either gives removed digits back or empties further
 * random givens. An attempt that runs out of digits to give back, or leaves some row, column or
 * box full, restarts with a new fill, going on with the same std::rand sequence. Every random
 * choice goes through r9, so one seed fixes the whole generation.
 */
#include "generator.h"
#include "generator_p.h"

#include "board.h"
#include "solver.h"

#include <cstdlib>
#include <ctime>
#include <vector>

namespace {

int r9()
{
    return std::rand() % 9;
}

enum class Attempt { Done, Restart };

// Phase 2: gives removed digits back until the level's offset is used up.
// Leaves offset at 0 or below on success.
Attempt giveDigitsBack(Board& board, std::vector<CellEntry>& removed,
                       std::vector<CellEntry>& undo, int& offset)
{
    // The random start row a and column b rotate the sweep; for example, b = 7 visits columns 7,
    // 8, 0, …, 6.
    int a = r9();
    int b = r9();
    for (;;) {
        if (removed.empty())
            return Attempt::Restart;
        bool success = false;
        for (int j = 0; j < 9; ++j) {
            const int y = (j + a) % 9;
            for (int i = 0; i < 9; ++i) {
                const int x = (i + b) % 9;
                undo.push_back({x, y, qint8(board[x][y])});
                board[x][y] = 0;
                // Each removed digit is tried in turn. It stays given back only when a copy of the
                // board still solves by logic alone, and each one kept costs one from offset.
                for (auto f = removed.begin(); f != removed.end(); ++f) {
                    board[f->x][f->y] = f->value;
                    Board copy(board);
                    if (solveBoard(copy, true)) {
                        undo.push_back(*f);
                        removed.erase(f);
                        --offset;
                        board[x][y] = 0;
                        success = true;
                        break;
                    }
                    board[x][y] = 0;
                    if (!undo.empty()) {
                        const CellEntry e = undo.back();
                        undo.pop_back();
                        board[e.x][e.y] = e.value;
                    }
                }
                if (offset <= 0 || removed.empty())
                    break;
            }
            if (offset <= 0)
                return Attempt::Done;
            if (removed.empty())
                return Attempt::Restart;
        }
        // A full sweep that gives nothing back restarts the attempt. After a sweep that did give
        // digits back, a new sweep begins from a fresh random start.
        if (!success)
            return Attempt::Restart;
        a = r9();
        b = r9();
    }
}

// Fills from where the random sequence stands: a new seed at every attempt
// would repeat a failed attempt until the clock's second moved on.
void fillFromSequence(Board& board, DigTrace* trace)
{
    for (;;) {
        board.clear();
        for (int placed = 0; placed < 25;) {
            const int x = r9();
            const int y = r9();
            const int v = r9() + 1;
            if (board.canPlace(x, y, v)) {
                board[x][y] = v;
                ++placed;
            }
        }
        // A full search, not logic alone, completes the 25 digits. When no completion exists, a
        // new placement is drawn from the continuing sequence.
        if (solveBoard(board))
            return;
        if (trace)
            ++trace->fillRetries;
    }
}

Attempt digAttempt(Board& board, unsigned level, DigTrace* trace)
{
    std::vector<CellEntry> removed;
    std::vector<CellEntry> undo;

    fillFromSequence(board, trace);
    if (trace) {
        ++trace->attempts;
        trace->filled = board;
    }

    bool removedAny = true;
    // Sweeps repeat until one removes nothing, so a digit that only becomes removable after others
    // have gone is still taken.
    while (removedAny) {
        removedAny = false;
        const int a = r9();
        const int b = r9();
        for (int j = 0; j < 9; ++j) {
            const int y = (j + a) % 9;
            for (int i = 0; i < 9; ++i) {
                const int x = (i + b) % 9;
                const qint32 d = board[x][y];
                if (d != 0 && isRemovable(board, x, y)) {
                    removed.push_back({x, y, qint8(d)});
                    board[x][y] = 0;
                    removedAny = true;
                }
            }
        }
    }

    const int removedAfterDigging = int(removed.size());
    if (trace)
        trace->dug = board;

    // For example, level 2 has offset 3, so three digits are given back. Level 7 has offset -5, so
    // nothing is given back and five more givens are emptied below.
    int offset = difficultyOffset(level);
    if (offset > 0 && giveDigitsBack(board, removed, undo, offset) == Attempt::Restart)
        return Attempt::Restart;

    if (trace) {
        trace->beforeWriteBack = board;
        trace->removedAfterDigging = removedAfterDigging;
        trace->givenBack = removedAfterDigging - int(removed.size());
    }
    // The check runs on the dug board before the undo entries are written back.
    if (hasCompleteUnit(board))
        return Attempt::Restart;
    // Undo entries are restored newest first, the reverse of the order they were recorded.
    while (!undo.empty()) {
        const CellEntry e = undo.back();
        undo.pop_back();
        board[e.x][e.y] = e.value;
    }
    // Only a negative offset empties cells here, e.g. five random filled cells at level 7. An
    // offset of zero or above empties none.
    for (int emptied = 0; emptied < -offset;) {
        const int x = r9();
        const int y = r9();
        if (board[x][y] != 0) {
            board[x][y] = 0;
            ++emptied;
        }
    }
    return Attempt::Done;
}

} // namespace

int difficultyOffset(unsigned level)
{
    // The table is indexed by level - 1: level 1 gives back 4, level 5 neither gives nor takes,
    // and level 6 empties 2 more.
    static const int offsets[7] = {4, 3, 2, 1, 0, -2, -5};
    if (level >= 1 && level <= 7)
        return offsets[level - 1];
    return -5;
}

bool hasCompleteUnit(const Board& board)
{
    for (int y = 0; y < 9; ++y) {
        bool complete = true;
        for (int x = 0; x < 9 && complete; ++x)
            complete = board[x][y] != 0;
        if (complete)
            return true;
    }
    for (int x = 0; x < 9; ++x) {
        bool complete = true;
        for (int y = 0; y < 9 && complete; ++y)
            complete = board[x][y] != 0;
        if (complete)
            return true;
    }
    for (int top = 0; top < 9; top += 3) {
        for (int left = 0; left < 9; left += 3) {
            bool complete = true;
            for (int k = 0; k < 9 && complete; ++k)
                complete = board[left + k % 3][top + k / 3] != 0;
            if (complete)
                return true;
        }
    }
    return false;
}

void fillRandomSolution(Board& board)
{
    // Each call reseeds from the clock's second, so two calls within the same second fill the same
    // grid.
    std::srand(unsigned(std::time(nullptr)));
    fillFromSequence(board, nullptr);
}

void digPuzzleSeeded(Board& board, unsigned level, unsigned seed, DigTrace* trace)
{
    if (trace)
        *trace = DigTrace();
    // Seeded once: a restart goes on with the sequence, so every attempt is a
    // new one, and two generations in the same second differ once they restart.
    std::srand(seed);
    while (digAttempt(board, level, trace) == Attempt::Restart) {
    }
}

void digPuzzle(Board& board, unsigned level)
{
    digPuzzleSeeded(board, level, unsigned(std::time(nullptr)));
}

void digPuzzle(Board& board, unsigned level, DigTrace& trace)
{
    digPuzzleSeeded(board, level, unsigned(std::time(nullptr)), &trace);
}
