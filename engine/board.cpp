/*
 * Holds the grid and answers the rule questions asked of it: whether a digit may go into an empty
 * cell by its row, column and 3x3 box, whether any row, column or box repeats a digit among its
 * filled cells, and which digits an empty cell still allows. The grid also goes to and from a
 * QDataStream as 81 numbers, and to and from a nine-line CSV file through FileIO, where a read
 * changes the grid only if the whole file passes.
 */
#include "board.h"

#include <QDataStream>

#include <cstring>

Board::Board()
{
    clear();
}

void Board::clear()
{
    std::memset(cells, 0, sizeof cells);
}

bool Board::isFull() const
{
    return filledCount() == 81;
}

// Counts by scanning all 81 cells on every call; isFull is true exactly at a count of 81.
int Board::filledCount() const
{
    int count = 0;
    for (int x = 0; x < 9; ++x)
        for (int y = 0; y < 9; ++y)
            if (cells[x][y] != 0)
                ++count;
    return count;
}

// An occupied cell allows nothing, whatever v is; otherwise row y is scanned across all nine
// columns.
bool Board::rowAllows(int x, int y, int v) const
{
    if (cells[x][y] != 0)
        return false;
    for (int i = 0; i < 9; ++i)
        if (cells[i][y] == v)
            return false;
    return true;
}

bool Board::columnAllows(int x, int y, int v) const
{
    if (cells[x][y] != 0)
        return false;
    for (int j = 0; j < 9; ++j)
        if (cells[x][j] == v)
            return false;
    return true;
}

bool Board::boxAllows(int x, int y, int v) const
{
    if (cells[x][y] != 0)
        return false;
    // Rounding down to a multiple of 3 finds the box's corner: x = 7, y = 4 gives left 6 and top
    // 3, so columns 6-8 of rows 3-5 are checked.
    const int left = x - x % 3;
    const int top = y - y % 3;
    for (int j = top; j < top + 3; ++j)
        for (int i = left; i < left + 3; ++i)
            if (cells[i][j] == v)
                return false;
    return true;
}

// Row and column are scanned here and the box by boxAllows, whose own occupied test then always
// passes.
bool Board::canPlace(int x, int y, int v) const
{
    if (cells[x][y] != 0)
        return false;
    for (int i = 0; i < 9; ++i)
        if (cells[i][y] == v)
            return false;
    for (int j = 0; j < 9; ++j)
        if (cells[x][j] == v)
            return false;
    return boxAllows(x, y, v);
}

namespace {

// Walks one unit's nine values in order; false at the first repeated digit.
template<typename CellAt>
bool unitConsistent(CellAt cellAt)
{
    // Indexed by the value itself, so every cell must hold 0-9; 0 is never marked, so any number
    // of empty cells may share a unit.
    bool seen[10] = {};
    for (int k = 0; k < 9; ++k) {
        const qint32 d = cellAt(k);
        if (seen[d])
            return false;
        if (d != 0)
            seen[d] = true;
    }
    return true;
}

} // namespace

bool Board::rowsConsistent() const
{
    for (int y = 0; y < 9; ++y)
        if (!unitConsistent([&](int k) { return cells[k][y]; }))
            return false;
    return true;
}

bool Board::columnsConsistent() const
{
    for (int x = 0; x < 9; ++x)
        if (!unitConsistent([&](int k) { return cells[x][k]; }))
            return false;
    return true;
}

bool Board::boxesConsistent() const
{
    for (int top = 0; top < 9; top += 3)
        for (int left = 0; left < 9; left += 3)
            if (!unitConsistent([&](int k) { return cells[left + k % 3][top + k / 3]; }))
                return false;
    return true;
}

bool Board::isValid() const
{
    return rowsConsistent() && columnsConsistent() && boxesConsistent();
}

char* Board::hints(int x, int y) const
{
    char* flags = new char[10];
    flags[0] = 0;
    for (int v = 1; v <= 9; ++v)
        flags[v] = canPlace(x, y, v) ? 1 : 0;
    return flags;
}

bool Board::operator==(const Board& other) const
{
    return std::memcmp(cells, other.cells, sizeof cells) == 0;
}

// Row by row, y outer, as 81 qint32 values; operator>> reads in the same order, so a board
// survives the round trip.
QDataStream& operator<<(QDataStream& stream, const Board& board)
{
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 9; ++x)
            stream << board[x][y];
    return stream;
}

QDataStream& operator>>(QDataStream& stream, Board& board)
{
    for (int y = 0; y < 9; ++y) {
        for (int x = 0; x < 9; ++x) {
            qint32 value = 0;
            stream >> value;
            if (value < 0 || value > 9) {
                stream.setStatus(QDataStream::ReadCorruptData);
                value = 0;
            }
            board[x][y] = value;
        }
    }
    return stream;
}

#include "fileio.h"

#include <QString>

// Each cell becomes one character, '0' for an empty cell. Open throws FileIOException instead of
// returning false, so a failed write leaves here as that exception.
bool Board::exportCSV(std::string fileName) const
{
    FileIO file;
    file.fileName = fileName;
    for (int y = 0; y < 9; ++y) {
        std::deque<std::string> row;
        for (int x = 0; x < 9; ++x)
            row.push_back(std::string(1, char('0' + cells[x][y])));
        file.rows.push_back(row);
    }
    return file.Open();
}

namespace {

// A field spelling a whole number, whatever its size: toInt gives up on one
// too large for an int, and such a field must not pass for an empty cell.
bool isWholeNumber(const QString& text)
{
    // A single sign may lead and at least one digit must follow: "+" alone and an empty field are
    // not numbers, "99999999999" is.
    const QString number = text.trimmed();
    qsizetype i = number.startsWith(u'+') || number.startsWith(u'-') ? 1 : 0;
    if (i == number.size())
        return false;
    for (; i < number.size(); ++i)
        if (number.at(i) < u'0' || number.at(i) > u'9')
            return false;
    return true;
}

} // namespace

bool Board::importCSV(std::string fileName)
{
    FileIO file;
    file.fileName = fileName;
    // A board needs nine lines of 17 characters; a large file picked by mistake
    // is refused at its tenth line, or at a line no board could need, instead
    // of being read whole.
    const std::size_t longestLine = 64 * 1024;
    // Read stops with false at a tenth non-empty line, and the size check turns away fewer than
    // nine.
    if (!file.Read(9, longestLine) || file.rows.size() != 9)
        return false;
    qint32 values[9][9];
    for (int y = 0; y < 9; ++y) {
        const std::deque<std::string>& row = file.rows[y];
        if (row.size() < 9)
            return false;
        for (int x = 0; x < 9; ++x) {
            const QString text = QString::fromLatin1(row[x].data(), qsizetype(row[x].size()));
            bool ok = false;
            int value = text.toInt(&ok, 10);
            // A field that is no number, such as "." or an empty one, reads as an empty cell.
            if (!ok) {
                if (isWholeNumber(text))
                    return false;
                value = 0;
            }
            if (value < 0 || value > 9)
                return false;
            values[x][y] = value;
        }
    }
    // Only a file accepted whole reaches the board.
    std::memcpy(cells, values, sizeof cells);
    return true;
}
