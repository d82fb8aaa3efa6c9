/*
 * Checks the puzzle digging at three depths: the small helpers it builds on (the per-level offset,
 * the complete-unit check and random filling), the puzzles it digs for each level, and seeded
 * digging traced step by step against reference::digPuzzle. initTestCase digs one unseeded puzzle
 * per level into generated, and the level tests only read those, so they all share one set of
 * puzzles. The seeded tests dig afresh from fixed seeds and compare DigTrace counters with the
 * reference DigPath. The last test runs BoardGenerator and times its boardGenerated signal against
 * the generation time the signal carries.
 */
#include "board.h"
#include "boardgenerator.h"
#include "generator.h"
#include "generator_p.h"
#include "puzzles.h"
#include "referencegenerator.h"
#include "solver.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

namespace {

// True when every digit of `part` stands in the same cell of `whole`.
bool digitsTakenFrom(const Board& part, const Board& whole)
{
    // Zero marks an empty cell of part and is skipped, so only the digits part actually holds are
    // checked.
    for (int x = 0; x < 9; ++x)
        for (int y = 0; y < 9; ++y)
            if (part[x][y] != 0 && part[x][y] != whole[x][y])
                return false;
    return true;
}

// A dug puzzle with the DigTrace its digging filled in; the trace holds the full grid (filled) and
// the boards along the way (dug, beforeWriteBack) that the tests compare with.
struct Generated
{
    Board puzzle;
    DigTrace trace;
};

// Seeds that between them take every level through the rarer steps: a first
// attempt that stands, restarts on a complete unit (up to six in a row),
// random placements drawn anew, and give-backs that do not fit.
const unsigned pinnedSeeds[] = {1, 3, 6, 7, 21, 29};

} // namespace

// QtTest runs each private slot as a test, first calling its _data companion to build the rows;
// initTestCase runs once before all of them.
class TestGenerator : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void difficultyOffset_data();
    void difficultyOffset();
    void hasCompleteUnit_data();
    void hasCompleteUnit();
    void fillRandomSolutionGivesFullValidGrid();

    void puzzleIsSolvableFromItsGrid_data();
    void puzzleIsSolvableFromItsGrid();
    void levelFiveIsMinimalForLogic();
    void levelsSixAndSevenLoseFurtherGivens_data();
    void levelsSixAndSevenLoseFurtherGivens();

    void seededPuzzleFollowsEveryStep_data();
    void seededPuzzleFollowsEveryStep();
    void pinnedSeedsReachTheRareSteps();
    void noPuzzleHasCompleteUnit_data();
    void noPuzzleHasCompleteUnit();
    void easyLevelsGiveBackTheirOffset_data();
    void easyLevelsGiveBackTheirOffset();

    void boardGeneratedAfterHalfASecond();

private:
    // One puzzle per level 1-7, index level - 1.
    Generated generated[7];
};

void TestGenerator::initTestCase()
{
    // Dug once for all the level tests; index level - 1, so generated[4] is level 5.
    for (int level = 1; level <= 7; ++level)
        digPuzzle(generated[level - 1].puzzle, unsigned(level), generated[level - 1].trace);
}

void TestGenerator::difficultyOffset_data()
{
    QTest::addColumn<unsigned>("level");
    QTest::addColumn<int>("offset");
    // Levels 1 to 7 map to 4 down to -5; every level outside that range is expected to read as
    // level 7.
    const int offsets[] = {4, 3, 2, 1, 0, -2, -5};
    for (int level = 1; level <= 7; ++level)
        QTest::addRow("level %d", level) << unsigned(level) << offsets[level - 1];
    QTest::newRow("level 0") << 0u << -5;
    QTest::newRow("level 8") << 8u << -5;
    // unsigned(-1) wraps to the largest unsigned value, so this row checks the top of the range
    // rather than a negative level.
    QTest::newRow("level -1") << unsigned(-1) << -5;
}

void TestGenerator::difficultyOffset()
{
    QFETCH(unsigned, level);
    QFETCH(int, offset);
    QCOMPARE(::difficultyOffset(level), offset);
}

void TestGenerator::hasCompleteUnit_data()
{
    QTest::addColumn<QString>("board");
    QTest::addColumn<bool>("complete");

    // A valid solved grid, row by row: character y * 9 + x is the cell (x, y).
    const QString solved = QStringLiteral(
        "123456789456789123789123456214365897365897214897214365531642978642978531978531642");
    // Cells (0, 0), (3, 1), (6, 2), (1, 3), ... (8, 8) leave exactly one gap
    // in every row, column and box.
    QString oneGapEach = solved;
    for (int y = 0; y < 9; ++y) {
        // Worked through: y = 4 gives x = 1 * 3 + 1 = 4, and y = 8 gives 2 * 3 + 2 = 8; rows 0 to
        // 2 use columns 0, 3 and 6, one in each box of that band.
        const int x = (y % 3) * 3 + y / 3;
        oneGapEach[y * 9 + x] = QLatin1Char('.');
    }
    QString centreBoxOnly(81, QLatin1Char('.'));
    QString lastColumnOnly(81, QLatin1Char('.'));
    // k walks the nine cells of the centre box, x and y from 3 to 5, and the nine cells with x = 8
    // of the last column.
    for (int k = 0; k < 9; ++k) {
        const int x = 3 + k % 3;
        const int y = 3 + k / 3;
        centreBoxOnly[y * 9 + x] = solved[y * 9 + x];
        lastColumnOnly[k * 9 + 8] = solved[k * 9 + 8];
    }

    QTest::newRow("empty") << QString() << false;
    QTest::newRow("full") << solved << true;
    QTest::newRow("one gap in every unit") << oneGapEach << false;
    QTest::newRow("only the centre box") << centreBoxOnly << true;
    QTest::newRow("only the last column") << lastColumnOnly << true;
    // 72 dots leave rows 0 to 7 empty; right(9) is the last solved row, y = 8.
    QTest::newRow("only the last row") << QString(72, QLatin1Char('.')) + solved.right(9) << true;
}

void TestGenerator::hasCompleteUnit()
{
    QFETCH(QString, board);
    QFETCH(bool, complete);
    QCOMPARE(::hasCompleteUnit(boardFromString(board)), complete);
}

void TestGenerator::fillRandomSolutionGivesFullValidGrid()
{
    // Starts from a board that is neither empty nor valid: the filling must
    // clear it first.
    Board board = boardFromString(QStringLiteral("55555"));
    // Three rounds, so the second and third fillings start from the full grid of the round before.
    for (int round = 0; round < 3; ++round) {
        fillRandomSolution(board);
        QVERIFY(board.isFull());
        QVERIFY(board.isValid());
    }
}

void TestGenerator::puzzleIsSolvableFromItsGrid_data()
{
    QTest::addColumn<int>("level");
    for (int level = 1; level <= 7; ++level)
        QTest::addRow("level %d", level) << level;
}

void TestGenerator::puzzleIsSolvableFromItsGrid()
{
    QFETCH(int, level);
    const Generated& g = generated[level - 1];
    // The puzzle's givens must come from the full valid grid it was dug from, and at least one
    // cell must be open.
    QVERIFY(g.trace.attempts >= 1);
    QVERIFY(g.trace.filled.isFull());
    QVERIFY(g.trace.filled.isValid());
    QVERIFY2(digitsTakenFrom(g.puzzle, g.trace.filled), qPrintable(boardToString(g.puzzle)));
    QVERIFY(!g.puzzle.isFull());

    // Solved on a copy so the shared puzzle stays intact for the other tests.
    Board copy = g.puzzle;
    QVERIFY(solveBoard(copy));
}

void TestGenerator::levelFiveIsMinimalForLogic()
{
    const Generated& g = generated[4];
    // At level 5 the offset is 0, so the puzzle must be exactly the dug board, with nothing given
    // back or removed.
    QCOMPARE(boardToString(g.puzzle), boardToString(g.trace.dug));
    QVERIFY(!::hasCompleteUnit(g.puzzle));

    Board copy = g.puzzle;
    // With true as second argument the solver must reach the very grid the puzzle was dug from.
    QVERIFY(solveBoard(copy, true));
    QCOMPARE(copy, g.trace.filled);

    Board puzzle = g.puzzle;
    // Every remaining given is tried; if any could go, the puzzle would not be minimal.
    for (int x = 0; x < 9; ++x) {
        for (int y = 0; y < 9; ++y) {
            if (puzzle[x][y] != 0)
                QVERIFY2(!isRemovable(puzzle, x, y), qPrintable(QStringLiteral("(%1, %2)").arg(x).arg(y)));
        }
    }
    // isRemovable is handed a writable board; the puzzle must come back unchanged.
    QCOMPARE(puzzle, g.puzzle);
}

void TestGenerator::levelsSixAndSevenLoseFurtherGivens_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("removed");
    // 2 and 5 match the offsets -2 and -5 that difficultyOffset gives these levels.
    QTest::newRow("level 6") << 6 << 2;
    QTest::newRow("level 7") << 7 << 5;
}

void TestGenerator::levelsSixAndSevenLoseFurtherGivens()
{
    QFETCH(int, level);
    QFETCH(int, removed);
    const Generated& g = generated[level - 1];
    // The puzzle is the dug board minus exactly that many givens, all of them from the dug board.
    QCOMPARE(g.puzzle.filledCount(), g.trace.dug.filledCount() - removed);
    QVERIFY(digitsTakenFrom(g.puzzle, g.trace.dug));

    // The board before the further removals is logic-solvable; after them it
    // never is.
    Board dug = g.trace.dug;
    QVERIFY(solveBoard(dug, true));
    Board copy = g.puzzle;
    QVERIFY(!solveBoard(copy, true));
}

void TestGenerator::seededPuzzleFollowsEveryStep_data()
{
    QTest::addColumn<unsigned>("level");
    QTest::addColumn<unsigned>("seed");
    // Level 8 is included, so an out-of-range level must dig like the reference too.
    for (unsigned level = 1; level <= 8; ++level)
        for (unsigned seed : pinnedSeeds)
            QTest::addRow("level %u, seed %u", level, seed) << level << seed;
}

void TestGenerator::seededPuzzleFollowsEveryStep()
{
    QFETCH(unsigned, level);
    QFETCH(unsigned, seed);

    Board expected;
    reference::DigPath path;
    reference::digPuzzle(expected, level, seed, &path);

    // Whatever the board held before is not part of the puzzle.
    Board puzzle = boardFromString(QLatin1String(solvedGrid));
    DigTrace trace;
    digPuzzleSeeded(puzzle, level, seed, &trace);
    QCOMPARE(boardToString(puzzle), boardToString(expected));
    // Matching counters show both took the same route, not only that they reached the same board.
    QCOMPARE(trace.attempts, path.attempts);
    QCOMPARE(trace.fillRetries, path.fillRetries);

    // The same seed gives the same puzzle again.
    Board again;
    // No trace this time: leaving out the trace argument must not change the result.
    digPuzzleSeeded(again, level, seed);
    QCOMPARE(again, puzzle);
}

void TestGenerator::pinnedSeedsReachTheRareSteps()
{
    for (unsigned level = 1; level <= 7; ++level) {
        reference::DigPath total;
        for (unsigned seed : pinnedSeeds) {
            Board board;
            reference::DigPath path;
            reference::digPuzzle(board, level, seed, &path);
            // attempts - 1 counts only the attempts beyond the first, so a seed whose first
            // attempt stands adds 0.
            total.attempts += path.attempts - 1;
            total.fillRetries += path.fillRetries;
            total.failedGiveBacks += path.failedGiveBacks;
            total.completeUnitRestarts += path.completeUnitRestarts;
        }
        // Each level needs at least one fill retry over the six seeds; failed give-backs are
        // required only for levels 1 to 4, the ones with a positive offset, and extra attempts and
        // restarts only for levels 1 to 3.
        QVERIFY2(total.fillRetries > 0, qPrintable(QString::number(level)));
        if (level <= 4)
            QVERIFY2(total.failedGiveBacks > 0, qPrintable(QString::number(level)));
        if (level <= 3) {
            QVERIFY2(total.attempts > 0, qPrintable(QString::number(level)));
            QVERIFY2(total.completeUnitRestarts > 0, qPrintable(QString::number(level)));
        }
    }
}

void TestGenerator::noPuzzleHasCompleteUnit_data()
{
    QTest::addColumn<unsigned>("level");
    for (unsigned level = 1; level <= 7; ++level)
        QTest::addRow("level %u", level) << level;
}

void TestGenerator::noPuzzleHasCompleteUnit()
{
    QFETCH(unsigned, level);
    // Sixty seeds per level, 100 to 159, apart from the pinned ones.
    for (unsigned seed = 100; seed < 160; ++seed) {
        Board puzzle;
        digPuzzleSeeded(puzzle, level, seed);
        QVERIFY2(!::hasCompleteUnit(puzzle), qPrintable(QStringLiteral("seed %1: %2").arg(seed).arg(boardToString(puzzle))));
    }
}

void TestGenerator::easyLevelsGiveBackTheirOffset_data()
{
    QTest::addColumn<unsigned>("level");
    for (unsigned level = 1; level <= 4; ++level)
        QTest::addRow("level %u", level) << level;
}

void TestGenerator::easyLevelsGiveBackTheirOffset()
{
    QFETCH(unsigned, level);
    // Twenty seeds per level; levels 1 to 4 have offsets 4 down to 1, so trace.givenBack must be
    // that many digits.
    for (unsigned seed = 200; seed < 220; ++seed) {
        Board puzzle;
        DigTrace trace;
        digPuzzleSeeded(puzzle, level, seed, &trace);
        QCOMPARE(trace.givenBack, ::difficultyOffset(level));
        // Only digits dug out of this very grid come back.
        QVERIFY(digitsTakenFrom(trace.beforeWriteBack, trace.filled));
        QVERIFY(digitsTakenFrom(puzzle, trace.filled));
    }
}

void TestGenerator::boardGeneratedAfterHalfASecond()
{
    // A level-5 digging takes milliseconds unless it restarts, so one of a
    // few generations reports well under half a second: the wait that holds
    // the signal back is not part of the time reported.
    bool shortDigging = false;
    // At most three runs, stopping after the first one with a short digging.
    for (int run = 0; run < 3 && !shortDigging; ++run) {
        Board board;
        BoardGenerator generator(nullptr);
        QSignalSpy spy(&generator, &BoardGenerator::boardGenerated);

        QElapsedTimer clock;
        clock.start();
        generator.generate(&board, 5);
        // The signal may take up to a minute if the digging restarts; the generator must then
        // finish within ten seconds before it leaves scope.
        QVERIFY(spy.wait(60000));
        const qint64 arrival = clock.elapsed();
        QVERIFY(generator.wait(10000));

        QCOMPARE(spy.count(), 1);
        // The first argument of the signal is the generation time in milliseconds.
        const int generationTime = spy.at(0).at(0).toInt();
        QVERIFY2(arrival >= 500, qPrintable(QString::number(arrival)));
        QVERIFY2(generationTime >= 0 && generationTime <= arrival,
                 qPrintable(QStringLiteral("%1 of %2 ms").arg(generationTime).arg(arrival)));
        // Under 450 ms leaves a 50 ms margin below the half second, so only a run that clearly
        // leaves out the hold counts.
        shortDigging = generationTime < 450;

        QVERIFY(board.filledCount() > 0);
        Board copy = board;
        QVERIFY(solveBoard(copy, true));
    }
    QVERIFY(shortDigging);
}

QTEST_GUILESS_MAIN(TestGenerator)

#include "tst_generator.moc"
