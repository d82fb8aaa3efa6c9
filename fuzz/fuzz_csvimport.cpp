// Any file picked for a CSV import ends in a clean acceptance or refusal: an
// accepted file gives the board its lines spell, a refused one leaves the
// board as it was. The expectation is worked out here from the bytes alone.

#include "board.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include <unistd.h>

namespace {

// The board the import works on before each input.
Board marker()
{
    Board board;
    for (int x = 0; x < 9; ++x)
        for (int y = 0; y < 9; ++y)
            board[x][y] = (x * 3 + y + x / 3) % 9 + 1;
    return board;
}

// A field as the format reads it: false when it refuses the file.
bool fieldValue(const QByteArray& field, int& value)
{
    const QString text = QString::fromLatin1(field);
    bool ok = false;
    value = text.toInt(&ok, 10);
    if (!ok) {
        // A whole number too large for an int is out of range, not "no number".
        const QString t = text.trimmed();
        qsizetype i = t.startsWith(u'+') || t.startsWith(u'-') ? 1 : 0;
        bool digits = i < t.size();
        for (; i < t.size(); ++i)
            digits = digits && t.at(i) >= u'0' && t.at(i) <= u'9';
        if (digits)
            return false;
        value = 0;
    }
    return value >= 0 && value <= 9;
}

bool expected(const QByteArray& bytes, Board& board)
{
    QList<QByteArray> lines = bytes.split('\n');
    // A line feed at the very end starts no further line.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    QList<QByteArray> rows;
    for (QByteArray line : lines) {
        if (line.endsWith('\r'))
            line.chop(1);
        if (line.size() > 64 * 1024)
            return false;
        if (!line.isEmpty())
            rows << line;
    }
    if (rows.size() != 9)
        return false;
    for (int y = 0; y < 9; ++y) {
        const QList<QByteArray> fields = rows[y].split(',');
        if (fields.size() < 9)
            return false;
        for (int x = 0; x < 9; ++x)
            if (!fieldValue(fields[x], board[x][y]))
                return false;
    }
    return true;
}

// One file per fuzzing process, gone when it ends.
struct InputFile
{
    const std::string path = "/tmp/brindova-fuzz-" + std::to_string(::getpid()) + ".csv";
    ~InputFile() { std::remove(path.c_str()); }
};

const std::string& inputPath()
{
    static const InputFile file;
    return file.path;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    {
        std::ofstream out(inputPath(), std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), std::streamsize(size));
        if (!out)
            std::abort();
    }
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));

    Board board = marker();
    Board spelt = marker();
    const bool shouldAccept = expected(bytes, spelt);
    const bool accepted = board.importCSV(inputPath());
    if (accepted != shouldAccept)
        std::abort();
    if (!(board == (accepted ? spelt : marker())))
        std::abort();
    for (int x = 0; x < 9; ++x)
        for (int y = 0; y < 9; ++y)
            if (board[x][y] < 0 || board[x][y] > 9)
                std::abort();
    return 0;
}
