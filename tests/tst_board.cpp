/*
 * Unit tests of Board: a new board is empty, the row, column and box checks spot repeated digits,
 * and hints flags candidates. They also cover the QDataStream format, which holds 81 qint32 values
 * row by row and refuses values outside 0 to 9. Boards come from boardFromString strings, where
 * index y * 9 + x is cell (x, y) and '.' is empty.
 */
#include "board.h"
#include "puzzles.h"

#include <QBuffer>
#include <QDataStream>
#include <QTest>

#include <memory>

class TestBoard : public QObject
{
    Q_OBJECT

private slots:
    void newBoardIsEmpty();
    void fullGrid();
    void filledCellAllowsNothing();
    void repeatedDigit_data();
    void repeatedDigit();
    void hintsOnSingleCandidate();
    void streamRoundTrip();
    void streamRefusesOutOfRange_data();
    void streamRefusesOutOfRange();
    void clearEqualsNewBoard();
};

void TestBoard::newBoardIsEmpty()
{
    const Board board;
    QVERIFY(!board.isFull());
    QCOMPARE(board.filledCount(), 0);
    QVERIFY(board.isValid());
    // On an empty board every digit fits every cell.
    for (int x = 0; x < 9; ++x)
        for (int y = 0; y < 9; ++y)
            for (int v = 1; v <= 9; ++v)
                QVERIFY(board.canPlace(x, y, v));
}

void TestBoard::fullGrid()
{
    const Board board = boardFromString(QLatin1String(solvedGrid));
    QVERIFY(board.isFull());
    QVERIFY(board.isValid());
    QCOMPARE(board.filledCount(), 81);
}

void TestBoard::filledCellAllowsNothing()
{
    Board board;
    // Board is indexed [x][y]; the filled cell refuses every digit, even its own 7, in each of the
    // four checks.
    board[4][6] = 7;
    for (int v = 1; v <= 9; ++v) {
        QVERIFY(!board.canPlace(4, 6, v));
        QVERIFY(!board.rowAllows(4, 6, v));
        QVERIFY(!board.columnAllows(4, 6, v));
        QVERIFY(!board.boxAllows(4, 6, v));
    }
    // hints returns an array of at least ten flags indexed by digit, which the test frees through
    // unique_ptr<char[]>; index 0 is checked as 0 too.
    std::unique_ptr<char[]> flags(board.hints(4, 6));
    for (int v = 0; v <= 9; ++v)
        QCOMPARE(int(flags[v]), 0);
}

void TestBoard::repeatedDigit_data()
{
    QTest::addColumn<QString>("board");
    QTest::addColumn<bool>("rows");
    QTest::addColumn<bool>("columns");
    QTest::addColumn<bool>("boxes");

    // Only the unit holding the repetition fails; empty cells never count.
    QTest::newRow("row") << QStringLiteral("5...5") << false << true << true;
    // In the row case, the fives at (0, 0) and (4, 0) share only the row. Here index 9 is (0, 1),
    // in the same column and box as (0, 0).
    QTest::newRow("column and box") << QStringLiteral("3........3") << true << false << false;
    // Index 10 is (1, 1): the same box as (0, 0) but another row and column.
    QTest::newRow("box") << QStringLiteral("4.........4") << true << true << false;
    QTest::newRow("row and box") << QStringLiteral("44") << false << true << false;
    // A null string gives an empty board, which passes every unit check.
    QTest::newRow("empty units") << QString() << true << true << true;
}

void TestBoard::repeatedDigit()
{
    QFETCH(QString, board);
    QFETCH(bool, rows);
    QFETCH(bool, columns);
    QFETCH(bool, boxes);

    const Board b = boardFromString(board);
    QCOMPARE(b.rowsConsistent(), rows);
    QCOMPARE(b.columnsConsistent(), columns);
    QCOMPARE(b.boxesConsistent(), boxes);
    // isValid must be exactly the three unit checks together.
    QCOMPARE(b.isValid(), rows && columns && boxes);
}

void TestBoard::hintsOnSingleCandidate()
{
    // Row 0 holds 1-4, column 0 holds 5-6, the box holds 7-8: only 9 is left
    // for (0, 0).
    Board board;
    board[3][0] = 1;
    board[4][0] = 2;
    board[5][0] = 3;
    board[6][0] = 4;
    board[0][3] = 5;
    board[0][6] = 6;
    board[1][1] = 7;
    board[2][2] = 8;

    std::unique_ptr<char[]> flags(board.hints(0, 0));
    // Index 0 is no digit and stays 0, and 1 to 8 are each taken by the row, the column or the
    // box.
    QCOMPARE(int(flags[0]), 0);
    for (int v = 1; v <= 8; ++v)
        QCOMPARE(int(flags[v]), 0);
    QCOMPARE(int(flags[9]), 1);
}

void TestBoard::streamRoundTrip()
{
    const Board board = boardFromString(QStringLiteral("123......4"));
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out << board;
    }
    // Each of the 81 cells is one four-byte qint32, with nothing before or after.
    QCOMPARE(bytes.size(), 81 * 4);

    // Row 0 first, from column 0; the tenth value is cell (0, 1).
    QDataStream raw(bytes);
    qint32 values[10];
    for (qint32& value : values)
        raw >> value;
    QCOMPARE(values[0], 1);
    QCOMPARE(values[1], 2);
    QCOMPARE(values[2], 3);
    QCOMPARE(values[3], 0);
    QCOMPARE(values[9], 4);

    Board read;
    QDataStream in(bytes);
    in >> read;
    // Status Ok and equality show the reader takes exactly what the writer wrote.
    QCOMPARE(in.status(), QDataStream::Ok);
    QVERIFY(read == board);
}

void TestBoard::streamRefusesOutOfRange_data()
{
    QTest::addColumn<qint32>("value");
    QTest::newRow("ten") << 10;
    QTest::newRow("minus one") << -1;
    QTest::newRow("huge") << qint32(0x7fffffff);
}

void TestBoard::streamRefusesOutOfRange()
{
    QFETCH(qint32, value);

    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        // Cell 40 is (4, 4), the middle cell, and gets the bad value; the other cells hold 1 to 9
        // in turn.
        for (int i = 0; i < 81; ++i)
            out << qint32(i == 40 ? value : 1 + i % 9);
    }
    Board read;
    QDataStream in(bytes);
    in >> read;
    // The reader marks the stream corrupt, and whatever it left in the board is still within 0 to
    // 9.
    QCOMPARE(in.status(), QDataStream::ReadCorruptData);
    for (int x = 0; x < 9; ++x)
        for (int y = 0; y < 9; ++y)
            QVERIFY(read[x][y] >= 0 && read[x][y] <= 9);
    // The rule checks stay safe on what was read.
    read.isValid();
}

void TestBoard::clearEqualsNewBoard()
{
    Board board = boardFromString(QLatin1String(solvedGrid));
    board.clear();
    // clear must give the same state a default-constructed Board has, as operator== sees it.
    QVERIFY(board == Board());
}

QTEST_GUILESS_MAIN(TestBoard)
#include "tst_board.moc"
