#include "solver.h"

#include "board.h"

#include <cstdint>

// The results are those of the plain rules: propagateSingles fills cells pass
// after pass in scan order, and the search returns the first solution in scan
// order, smallest digit first. Both are computed on bit masks of the digits
// each row, column and box already holds. The search never walks the scan
// order blindly (that can take minutes on a board whose dead end lies late):
// it finds some solution with a fast search first, then settles the cells in
// scan order, asking the fast search only whether a smaller digit could stand.

namespace {

using Digits = std::uint16_t; // bit v - 1 stands for digit v
constexpr Digits allDigits = 0x1ff;

constexpr Digits bit(int v) { return Digits(1u << (v - 1)); }

// Digits in a mask, by table: the build targets processors without a
// population-count instruction.
struct DigitCounts
{
    std::uint8_t count[512];

    constexpr DigitCounts()
        : count()
    {
        for (int m = 1; m < 512; ++m)
            count[m] = std::uint8_t(count[m >> 1] + (m & 1));
    }
};

constexpr DigitCounts digitCounts;

int lowestDigit(Digits digits)
{
    return __builtin_ctz(digits) + 1;
}

bool isSingle(Digits digits)
{
    return (digits & (digits - 1)) == 0;
}

// Cells are numbered in scan order: index = y * 9 + x.
struct Units
{
    std::uint8_t row[81];
    std::uint8_t column[81];
    std::uint8_t box[81];
    std::uint8_t cells[27][9];  // rows 0-8, columns 9-17, boxes 18-26
    std::uint8_t peers[81][20]; // the other cells of a cell's row, column and box

    constexpr Units()
        : row(), column(), box(), cells(), peers()
    {
        for (int i = 0; i < 81; ++i) {
            const int x = i % 9;
            const int y = i / 9;
            row[i] = std::uint8_t(y);
            column[i] = std::uint8_t(x);
            box[i] = std::uint8_t(y / 3 * 3 + x / 3);
        }
        for (int u = 0; u < 9; ++u) {
            for (int k = 0; k < 9; ++k) {
                cells[u][k] = std::uint8_t(u * 9 + k);
                cells[9 + u][k] = std::uint8_t(k * 9 + u);
                cells[18 + u][k] = std::uint8_t((u / 3 * 3 + k / 3) * 9 + u % 3 * 3 + k % 3);
            }
        }
        for (int i = 0; i < 81; ++i) {
            int n = 0;
            for (int j = 0; j < 81; ++j) {
                if (j != i && (row[j] == row[i] || column[j] == column[i] || box[j] == box[i]))
                    peers[i][n++] = std::uint8_t(j);
            }
        }
    }
};

constexpr Units units;

// A set of cells.
struct CellSet
{
    std::uint64_t low = 0;  // cells 0-63
    std::uint64_t high = 0; // cells 64-80

    void insert(int i)
    {
        if (i < 64)
            low |= std::uint64_t(1) << i;
        else
            high |= std::uint64_t(1) << (i - 64);
    }
    bool empty() const { return (low | high) == 0; }
    int takeFirst()
    {
        if (low) {
            const int i = __builtin_ctzll(low);
            low &= low - 1;
            return i;
        }
        const int i = 64 + __builtin_ctzll(high);
        high &= high - 1;
        return i;
    }
};

// A board as the search sees it: each empty cell with the digits it may
// still take, and each unit with the digits it already holds.
struct Grid
{
    std::uint8_t value[81];
    Digits candidates[81]; // 0 for a filled cell
    Digits used[27];       // rows 0-8, columns 9-17, boxes 18-26
    CellSet forced;        // empty cells left with a single candidate
    bool dead;             // some empty cell has no candidate
    // Built only from a valid board: each unit of a completion then holds
    // every digit once, which the search relies on.
    explicit Grid(const Board& board)
        : value(), candidates(), used(), dead(false)
    {
        for (int i = 0; i < 81; ++i) {
            const int v = board[i % 9][i / 9];
            if (v != 0) {
                value[i] = std::uint8_t(v);
                used[units.row[i]] |= bit(v);
                used[9 + units.column[i]] |= bit(v);
                used[18 + units.box[i]] |= bit(v);
            }
        }
        // The digits canPlace allows.
        for (int i = 0; i < 81; ++i) {
            if (value[i] == 0) {
                candidates[i] = allDigits;
                restrict(i, Digits(~(used[units.row[i]] | used[9 + units.column[i]] | used[18 + units.box[i]])));
            }
        }
    }

    // Empty cell i keeps only the candidates in `keep`.
    void restrict(int i, Digits keep)
    {
        const Digits c = candidates[i] & keep;
        candidates[i] = c;
        if (c == 0)
            dead = true;
        else if (isSingle(c))
            forced.insert(i);
    }

    // Puts digit mask b (one digit) into empty cell i and takes it from the
    // cell's peers.
    void place(int i, Digits b)
    {
        value[i] = std::uint8_t(lowestDigit(b));
        candidates[i] = 0;
        used[units.row[i]] |= b;
        used[9 + units.column[i]] |= b;
        used[18 + units.box[i]] |= b;
        for (const std::uint8_t p : units.peers[i]) {
            if (candidates[p] & b)
                restrict(p, Digits(~b));
        }
    }

    // Fills forced cells (one candidate, or the only cell of a unit that
    // allows a digit the unit lacks) until nothing more follows.
    // False on a contradiction: then no completion exists.
    bool propagate()
    {
        for (;;) {
            while (!dead && !forced.empty()) {
                const int i = forced.takeFirst();
                if (value[i] == 0)
                    place(i, candidates[i]);
            }
            if (dead)
                return false;
            for (int u = 0; u < 27; ++u) {
                const Digits missing = allDigits & ~used[u];
                if (!missing)
                    continue;
                Digits once = 0;
                Digits twice = 0;
                for (const std::uint8_t i : units.cells[u]) {
                    const Digits c = candidates[i];
                    twice |= once & c;
                    once |= c;
                }
                if (missing & ~once)
                    return false;
                Digits single = missing & ~twice;
                while (single) {
                    const Digits b = single & Digits(-single);
                    single &= single - 1;
                    int target = -1;
                    for (const std::uint8_t i : units.cells[u]) {
                        if (candidates[i] & b) {
                            target = i;
                            break;
                        }
                    }
                    // An earlier single of this unit took the only cell.
                    if (target < 0)
                        return false;
                    place(target, b);
                }
                if (dead)
                    return false;
            }
            if (forced.empty())
                return true;
        }
    }

    // Any completion, most constrained cell first. True leaves it in the
    // grid; false leaves the grid in some state of no further use.
    bool solveAny()
    {
        for (;;) {
            if (!propagate())
                return false;
            int best = -1;
            int bestCount = 10;
            int bestWeight = -1;
            for (int i = 0; i < 81; ++i) {
                if (value[i] != 0)
                    continue;
                const Digits c = candidates[i];
                const int n = digitCounts.count[c];
                if (n > bestCount)
                    continue;
                if (n < bestCount) {
                    best = i;
                    bestCount = n;
                    bestWeight = -1;
                }
                if (n != 2)
                    continue;
                int weight = 0;
                for (const std::uint8_t p : units.peers[i])
                    weight += digitCounts.count[candidates[p] & c];
                if (weight > bestWeight) {
                    best = i;
                    bestWeight = weight;
                }
            }
            if (best < 0)
                return true;
            const Digits b = candidates[best] & Digits(-candidates[best]);
            Grid trial(*this);
            trial.place(best, b);
            if (trial.solveAny()) {
                *this = trial;
                return true;
            }
            restrict(best, Digits(~b));
        }
    }
};

// The first completion in scan order, smallest digit first, written into the
// board's empty cells. False when there is none; the board is then unchanged.
bool firstSolution(Board& board)
{
    Grid settled(board);
    if (!settled.propagate())
        return false;
    Grid found(settled);
    if (!found.solveAny())
        return false;

    // Invariant: `found` completes `settled`, whose cells before i are all
    // filled, so propagating `settled` never meets a contradiction. A cell
    // takes the digit of `found` unless a smaller one can stand there too.
    for (int i = 0; i < 81; ++i) {
        while (settled.value[i] == 0) {
            const int v = found.value[i];
            const Digits smaller = settled.candidates[i] & Digits(bit(v) - 1);
            bool takeFound = smaller == 0;
            if (!takeFound) {
                Grid trial(settled);
                trial.restrict(i, smaller);
                if (trial.solveAny())
                    found = trial;
                else
                    takeFound = true;
            }
            if (takeFound)
                settled.place(i, bit(v));
            settled.propagate();
        }
    }

    for (int i = 0; i < 81; ++i)
        board[i % 9][i / 9] = settled.value[i];
    return true;
}

} // namespace

bool propagateSingles(Board& board)
{
    if (!board.isValid())
        return board.isFull();

    Grid grid(board);
    int empty = 81 - board.filledCount();
    bool changed = true;
    while (empty > 0 && changed) {
        changed = false;
        for (int i = 0; i < 81; ++i) {
            if (grid.value[i] != 0)
                continue;
            const Digits c = grid.candidates[i];
            if (c != 0 && isSingle(c)) {
                const int v = lowestDigit(c);
                grid.place(i, c);
                board[i % 9][i / 9] = v;
                changed = true;
                --empty;
            }
        }
    }
    return empty == 0;
}

bool solveByBacktracking(Board& board, int x, int y)
{
    // A board holding a digit twice has no solution: filling it could only
    // give a full board that still breaks the rules, and the search for such
    // a filling can take minutes.
    if (!board.isValid())
        return false;
    if (board.isFull())
        return true;
    if (y > 8)
        return false;

    // The search fills only cells from (x, y) on; an empty cell before it
    // stays empty, so the board can never become full.
    int start = x > 8 ? (y + 1) * 9 : y * 9 + x;
    if (start < 0)
        start = 0;
    for (int i = 0; i < start && i < 81; ++i)
        if (board[i % 9][i / 9] == 0)
            return false;
    return firstSolution(board);
}

bool solveBoard(Board& board, bool logicOnly)
{
    if (!board.isValid())
        return false;
    const bool full = propagateSingles(board);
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
    const qint32 digit = board[x][y];
    if (digit == 0)
        return false;
    board[x][y] = 0;
    Board copy(board);
    const bool removable = solveBoard(copy, true);
    board[x][y] = digit;
    return removable;
}
