// Any file handed to SudokuGame::load ends in a clean acceptance or refusal:
// a file whose boards hold only 0-9 is loaded and can be played, reset and
// solved; any other leaves the game as it was.

#include "board.h"
#include "sudokugame.h"

#include <QCoreApplication>
#include <QFile>
#include <QtEndian>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

#include <unistd.h>

namespace {

const char* const puzzle =
    "530070000600195000098000060800060003400803001700020006060000280000419005000080079";

Board puzzleBoard()
{
    Board board;
    for (int i = 0; i < 81; ++i)
        board[i % 9][i / 9] = puzzle[i] - '0';
    return board;
}

// The 32-bit value at a board offset; 0 past the end of the file.
qint32 valueAt(const std::uint8_t* data, std::size_t size, std::size_t offset)
{
    return offset + 4 <= size ? qFromBigEndian<qint32>(data + offset) : 0;
}

void check(bool condition)
{
    if (!condition)
        std::abort();
}

bool boardHoldsDigitsOnly(const Board& board)
{
    for (int x = 0; x < 9; ++x)
        for (int y = 0; y < 9; ++y)
            if (board[x][y] < 0 || board[x][y] > 9)
                return false;
    return true;
}

// One file per fuzzing process, gone when it ends.
struct InputFile
{
    const QString path = QStringLiteral("/tmp/brindova-fuzz-%1.sud").arg(::getpid());
    ~InputFile() { QFile::remove(path); }
};

const QString& inputPath()
{
    static const InputFile file;
    return file.path;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    // The game's clock needs an application object.
    static QCoreApplication application(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    {
        QFile file(inputPath());
        check(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        check(file.write(reinterpret_cast<const char*>(data), qint64(size)) == qint64(size));
    }

    bool digitsOnly = true;
    Board current;
    for (int i = 0; i < 162; ++i) {
        const qint32 value = valueAt(data, size, std::size_t(i) * 4);
        digitsOnly = digitsOnly && value >= 0 && value <= 9;
        if (i < 81 && digitsOnly)
            current[i % 9][i / 9] = value;
    }

    SudokuGame game(new Board(puzzleBoard()));
    const bool loaded = game.load(inputPath());
    check(loaded == digitsOnly);
    if (!loaded) {
        check(*game.board() == puzzleBoard());
        check(*game.generatedBoard() == puzzleBoard());
        check(game.difficulty == -1 && !game.isFinished());
        return 0;
    }
    check(*game.board() == current);
    check(boardHoldsDigitsOnly(*game.generatedBoard()));

    // Play on the loaded game as the player could.
    game.start();
    game.setFinalChoice(0, 0, 5);
    game.unsetFinalChoice(8, 8);
    check(boardHoldsDigitsOnly(*game.board()));
    game.reset();
    check(*game.board() == *game.generatedBoard());
    game.solve();
    check(boardHoldsDigitsOnly(*game.board()));
    return 0;
}
