#ifndef PUZZLES_H
#define PUZZLES_H

#include "board.h"

#include <QList>
#include <QString>

// An 81-character board, row by row from row 0, each row from column 0;
// '.' or '0' is an empty cell.
// A complete valid grid, and the same grid without (0, 0), (4, 4) and (8, 8).
inline constexpr char solvedGrid[] =
    "123456789"
    "456789123"
    "789123456"
    "214365897"
    "365897214"
    "897214365"
    "531642978"
    "642978531"
    "978531642";
inline constexpr char threeMissing[] =
    ".23456789"
    "456789123"
    "789123456"
    "214365897"
    "3658.7214"
    "897214365"
    "531642978"
    "642978531"
    "97853164.";

// A well-known puzzle with a single solution, as a player might type it in.
inline constexpr char samplePuzzle[] =
    "53..7...."
    "6..195..."
    ".98....6."
    "8...6...3"
    "4..8.3..1"
    "7...2...6"
    ".6....28."
    "...419..5"
    "....8..79";

Board boardFromString(const QString& text);
QString boardToString(const Board& board);

// The boards of one file of the shared puzzle collection, by file name
// ("top95.txt"). Empty when the file is missing.
QList<Board> loadPuzzleFile(const QString& fileName);
QString puzzleDirectory();

#endif
