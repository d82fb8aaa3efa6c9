#include "solver.h"

#include "board.h"

bool propagateSingles(Board& board)
{
    bool goOn = board.isValid();
    bool candidates[9][9][9];
    for (auto& column : candidates)
        for (auto& cell : column)
            for (bool& flag : cell)
                flag = true;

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
                if (count == 1) {
                    board[x][y] = last;
                    changed = true;
                }
            }
        }
        goOn = changed;
    }
    return board.isFull();
}

bool solveByBacktracking(Board& board, int x, int y)
{
    if (board.isFull())
        return true;
    if (y > 8)
        return false;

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
    if (ye > 8)
        return false;

    for (int v = 1; v <= 9; ++v) {
        if (!board.canPlace(xe, ye, v))
            continue;
        board[xe][ye] = v;
        if (solveByBacktracking(board, xe + 1, ye))
            return true;
        board[xe][ye] = 0;
    }
    return false;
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
