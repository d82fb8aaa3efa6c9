#ifndef PUZZLES_H
#define PUZZLES_H

#include "board.h"

#include <QList>
#include <QString>

// An 81-character board, row by row from row 0, each row from column 0;
// '.' or '0' is an empty cell.
Board boardFromString(const QString& text);
QString boardToString(const Board& board);

// The boards of one file of the shared puzzle collection, by file name
// ("top95.txt"). Empty when the file is missing.
QList<Board> loadPuzzleFile(const QString& fileName);
QString puzzleDirectory();

#endif
