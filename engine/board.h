#ifndef BOARD_H
#define BOARD_H

#include <QMetaType>
#include <QtGlobal>

#include <string>

class QDataStream;

// The 9x9 grid, addressed as cell (x, y): x the column, y the row, each 0-8.
// 0 is an empty cell, 1-9 a digit; every cell always holds 0-9, which the
// rule checks rely on.
class Board
{
public:
    Board();

    void clear();
    bool isFull() const;
    int filledCount() const;

    qint32* operator[](int x) { return cells[x]; }
    const qint32* operator[](int x) const { return cells[x]; }

    bool rowAllows(int x, int y, int v) const;
    bool columnAllows(int x, int y, int v) const;
    bool boxAllows(int x, int y, int v) const;
    bool canPlace(int x, int y, int v) const;

    bool rowsConsistent() const;
    bool columnsConsistent() const;
    bool boxesConsistent() const;
    bool isValid() const;

    // A new array of ten flags: entry v is canPlace(x, y, v), entry 0 is 0.
    // The caller releases it with delete[].
    char* hints(int x, int y) const;

    bool exportCSV(std::string fileName) const;
    bool importCSV(std::string fileName);

    bool operator==(const Board& other) const;
    bool operator!=(const Board& other) const { return !(*this == other); }

private:
    qint32 cells[9][9];
};

Q_DECLARE_METATYPE(Board)

QDataStream& operator<<(QDataStream& stream, const Board& board);
// A value outside 0-9 marks the stream as corrupt (QDataStream::ReadCorruptData)
// and is stored as 0, so that no such value ever reaches the rule checks.
QDataStream& operator>>(QDataStream& stream, Board& board);

#endif
