/*
 * Converts boards to and from 81-character row-by-row text and reads collection files into boards,
 * one line per board.
 */
#include "puzzles.h"

#include <QFile>
#include <QTextStream>

Board boardFromString(const QString& text)
{
    Board board;
    // Character i fills column i % 9 of row i / 9, so i = 10 is cell (1, 1); anything but 1-9,
    // such as '.' or '0', is skipped.
    for (int i = 0; i < 81 && i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c >= QLatin1Char('1') && c <= QLatin1Char('9'))
            board[i % 9][i / 9] = c.digitValue();
    }
    return board;
}

QString boardToString(const Board& board)
{
    QString text;
    text.reserve(81);
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 9; ++x)
            text += board[x][y] == 0 ? QLatin1Char('.') : QChar(QLatin1Char('0' + board[x][y]));
    return text;
}

QString puzzleDirectory()
{
    return QStringLiteral(BRINDOVA_PUZZLE_DIR);
}

QList<Board> loadPuzzleFile(const QString& fileName)
{
    QList<Board> boards;
    QFile file(puzzleDirectory() + QLatin1Char('/') + fileName);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return boards;
    QTextStream in(&file);
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        // Shorter lines are skipped; longer ones give only their first 81 characters.
        if (line.size() >= 81)
            boards.append(boardFromString(line));
    }
    return boards;
}
