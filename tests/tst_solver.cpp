/*
 * Tests the solving engine: single propagation, logic-only and full solveBoard, isRemovable and
 * solveByBacktracking. Most checks run the engine and the plain solver in the reference namespace
 * on separate copies of one board and demand the same result and the same cells, whether the board
 * is solved, unsolvable or broken. Boards come from the text grids below, a seeded random
 * generator, the hardboards header and puzzle files read by loadPuzzleFile. Boards that stay
 * unsolved are checked cell by cell as well: some tests expect them untouched, others in exactly
 * the state the reference propagation leaves.
 */
#include "board.h"
#include "hardboards.h"
#include "puzzles.h"
#include "referencesolver.h"
#include "solver.h"

#include <QTest>

#include <algorithm>
#include <random>

namespace {

// The first solution of the empty board in scan order.
const char* const emptyBoardSolution = solvedGrid;

// Row 0 lacks 5 and 9, and the 9s in columns 0 and 1 leave both gaps of the
// row with 5 alone: no solution.
const char* const twoCellsWantFive =
    "..1234678"
    "........."
    "........."
    "9........"
    "........."
    "........."
    ".9......."
    "........."
    ".........";

// Puzzles the generator dug, two per level 1-7.
const char* const generatedPuzzles[] = {
    ".1...5...........44.....296....8..4.16.5.4..8.4.73.5.2..1479....7.1..9..95.....7.",
    "...8.....2..3...4..69...1.8..3..7.24.41..6.59.7.9.5..3....5249.5.46........4...3.",
    "........7..7.2...42...3.......9.......168..4.5893....1.3271..69.....645..5.84....",
    "314..65.982.....16.....82...6..........97.4....3..21....6.4...5..2.6...4...2836.1",
    "...34......7......345.....2.8...5.....4...7..7.1..8429....94....78.62..51.2.5..7.",
    ".........7.59....64.92............63.7......8.345.7.2.917......6.27.859.....496..",
    "3.52..6.8.6.......8.....9..2...............191.6.8.3.5.....3...6...18...7.8.96243",
    ".........1...57.........562.....3.4.5.3..2..19...7..863.4.6.918.91......8........",
    "..6.4..7..4..5...83.8...12..9283..45............69.....8..........1.......457...3",
    "68..4.1.753..91..4.........1.........7........6....2...1...3.4.....5.9..84..17.36",
    "..4........9..6.32.17.95.86..............9......521....7......3..1..2..58.51.4.6.",
    ".........16..79..357.41..9..5639..1.9..6.4........................563....91.48...",
    "...3.....6.3.1..487.94...32...........724.....1.67........8...7..4.3......5......",
    "..8...7...5..2...1...7.1..57.418.9.6............9.......6...........35.......2..7",
};

// Generated puzzles of levels 3-6 with one or two digits that break their
// solution but no rule.
const char* const wrongEntryPuzzles[] = {
    "...34......7......345.....2.8...5.....4...7..7.1..8429....94.3..78.62..51.2.5..7.",
    "...34......7......345.....2.8..35....64...7..7.1..8429....94....78.62..51.2.5..7.",
    ".........7.59....64.92.........8..63.7......8.345.7.2.917......6.27.859.....496..",
    "........77.59....64.92...8........63.7......8.345.7.2.917......6.27.859.....496..",
    "..6.4..7..4..5...83.8...12..9283..45.........7..69.....8..........1.......457...3",
    "..6.4..7..4..5...83.8...12..9283..45.....2......69.....8..........1....4..457...3",
    ".......4.16..79..357.41..9..5639..1.9..6.4........................563....91.48...",
    ".....6...16..79..357.41..9..5639..149..6.4........................563....91.48...",
};

// Turns one of the text grids above into a Board through boardFromString.
Board board(const char* text)
{
    return boardFromString(QLatin1String(text));
}

// A consistent board of 20-30 digits drawn from the generator.
Board randomBoard(std::mt19937& random)
{
    Board b;
    // 20 plus a value from 0 to 10, so between 20 and 30 digits.
    const int digits = 20 + int(random() % 11);
    // placed grows only when a draw is accepted, so rejected draws cost nothing but another draw,
    // and the loop ends only after the full count is placed.
    for (int placed = 0; placed < digits;) {
        // x and y each cover 0-8 and v covers 1-9. Cells are indexed [x][y], column first.
        const int x = int(random() % 9);
        const int y = int(random() % 9);
        const int v = int(random() % 9) + 1;
        // canPlace rules out repeats, so each board drawn breaks no rule, yet it may still have no
        // solution; the tests below rely on getting both kinds.
        if (b.canPlace(x, y, v)) {
            b[x][y] = v;
            ++placed;
        }
    }
    return b;
}

// Differences between the engine and the plain solver on copies of `start`,
// or an empty text when they agree on every result and every cell. The
// plain search gives up after maxCalls steps; `compared` tells whether it
// finished.
QString differenceFromReference(const Board& start, long maxCalls, bool* compared = nullptr)
{
    // Collects one line per disagreement, so every comparison is reported together instead of
    // stopping at the first.
    QString difference;
    // A case counts as different when the two results differ or when the boards differ cell by
    // cell, even if both calls returned the same value.
    auto check = [&](const char* what, bool ours, bool theirs, const Board& mine, const Board& plain) {
        if (ours != theirs || mine != plain)
            difference += QStringLiteral("%1: engine %2 %3, plain %4 %5\n")
                              .arg(QLatin1String(what))
                              .arg(ours)
                              .arg(boardToString(mine))
                              .arg(theirs)
                              .arg(boardToString(plain));
    };

    // Each comparison starts again from fresh copies of start, because every call may have filled
    // cells in its board.
    Board mine = start;
    Board plain = start;
    check("propagateSingles", propagateSingles(mine), reference::propagateSingles(plain), mine, plain);

    mine = start;
    plain = start;
    check("solveBoard(logicOnly)", solveBoard(mine, true), reference::solveBoard(plain, true), mine, plain);

    mine = start;
    plain = start;
    // The reference runs under the step budget first. The engine gets no budget and is run
    // whatever the reference outcome.
    const reference::Outcome outcome = reference::solveBoardWithin(plain, maxCalls);
    const bool ours = solveBoard(mine, false);
    // compared reports whether the reference finished; propagation and logic-only are compared in
    // both cases.
    if (compared)
        *compared = outcome != reference::Outcome::GaveUp;
    // When the reference gave up there is nothing to compare the full search with, so that check
    // alone is skipped.
    if (outcome != reference::Outcome::GaveUp)
        check("solveBoard", ours, outcome == reference::Outcome::Solved, mine, plain);

    // The header is added only when something differs, so an empty result still means full
    // agreement.
    if (!difference.isEmpty())
        difference.prepend(QStringLiteral("board %1\n").arg(boardToString(start)));
    return difference;
}

} // namespace

// QTest runs the slots in declaration order. Each builds its own boards, so no state passes from
// one to the next.
class TestSolver : public QObject
{
    Q_OBJECT

private slots:
    void emptyBoard();
    void boardLeftAsItIs_data();
    void boardLeftAsItIs();
    void singleGapIsFilled();
    void sameDigitForcedTwice();
    void isRemovableAgreesAndRestores_data();
    void isRemovableAgreesAndRestores();
    void matchesReference_data();
    void matchesReference();
    void randomBoardsMatchReference();
    void searchFromLaterCellMatchesReference();
    void invalidBoardIsNotFilled_data();
    void invalidBoardIsNotFilled();
    void hardBoardsAreDecided_data();
    void hardBoardsAreDecided();
    void publishedBoardsAreDecided_data();
    void publishedBoardsAreDecided();
};

void TestSolver::emptyBoard()
{
    Board b;
    // An empty board has no forced cell, so propagation reports false and changes nothing.
    QVERIFY(!propagateSingles(b));
    QCOMPARE(b, Board());
    // Logic alone cannot fill an empty board either; it too must leave it empty.
    QVERIFY(!solveBoard(b, true));
    QCOMPARE(b, Board());
    // Only the full search fills it, and it must stop at the first grid it reaches in scan order.
    QVERIFY(solveBoard(b));
    QCOMPARE(boardToString(b), QLatin1String(emptyBoardSolution));
}

void TestSolver::boardLeftAsItIs_data()
{
    QTest::addColumn<QString>("board");
    QTest::addColumn<bool>("logicOnly");
    QTest::addColumn<bool>("solved");

    // Row 0 holds 5 in columns 0 and 8.
    const QString twoInRow = QStringLiteral("5.......5") + QString(72, QLatin1Char('.'));
    // A 7 at index 0 and at index 72, that is column 0 of rows 0 and 8.
    const QString twoInColumn = QStringLiteral("7........") + QString(63, QLatin1Char('.'))
        + QStringLiteral("7........");
    // A 3 at index 0 and at index 10, that is (0, 0) and (1, 1), both in the top-left box.
    const QString twoInBox = QStringLiteral("3........") + QStringLiteral(".3.......") + QString(63, QLatin1Char('.'));

    // Every case runs twice, once with logic only and once with the full search.
    for (const bool logicOnly : {true, false}) {
        const char* suffix = logicOnly ? " (logic only)" : "";
        QTest::addRow("digit twice in a row%s", suffix) << twoInRow << logicOnly << false;
        QTest::addRow("digit twice in a column%s", suffix) << twoInColumn << logicOnly << false;
        QTest::addRow("digit twice in a box%s", suffix) << twoInBox << logicOnly << false;
        // A complete grid counts as solved, yet it too must come back unchanged.
        QTest::addRow("complete grid%s", suffix) << QString::fromLatin1(emptyBoardSolution) << logicOnly << true;
    }
}

void TestSolver::boardLeftAsItIs()
{
    QFETCH(QString, board);
    QFETCH(bool, logicOnly);
    QFETCH(bool, solved);

    const Board start = boardFromString(board);
    Board b = start;
    QCOMPARE(solveBoard(b, logicOnly), solved);
    // Whether the call refused a broken board or accepted a complete one, no cell may change.
    QCOMPARE(boardToString(b), boardToString(start));
}

void TestSolver::singleGapIsFilled()
{
    // Blanks each of the 81 cells of a solved grid in turn.
    const Board full = board(emptyBoardSolution);
    for (int x = 0; x < 9; ++x) {
        for (int y = 0; y < 9; ++y) {
            Board b = full;
            // Every cell of a complete grid counts as removable, and isRemovable must put the
            // board back as it found it.
            QVERIFY(isRemovable(b, x, y));
            QCOMPARE(b, full);
            b[x][y] = 0;
            // With one gap, that cell is a single, so propagation succeeds and restores the full
            // grid.
            QVERIFY(propagateSingles(b));
            QCOMPARE(b, full);
        }
    }
}

void TestSolver::sameDigitForcedTwice()
{
    // Propagation fills one of the two gaps with 5, which leaves the other gap with no candidate,
    // so it reports failure.
    Board b = board(twoCellsWantFive);
    QVERIFY(!propagateSingles(b));
    // Scan order picks (0, 0) first; (1, 0) stays empty because 5 is now taken in row 0.
    QCOMPARE(b[0][0], 5);
    QCOMPARE(b[1][0], 0);

    Board plain = board(twoCellsWantFive);
    reference::propagateSingles(plain);
    // The partly filled board must match the reference propagation cell for cell.
    QCOMPARE(boardToString(b), boardToString(plain));

    Board solved = board(twoCellsWantFive);
    // The full search must also fail and leave the board in that same propagated state.
    QVERIFY(!solveBoard(solved));
    QCOMPARE(boardToString(solved), boardToString(plain));
}

void TestSolver::isRemovableAgreesAndRestores_data()
{
    QTest::addColumn<QString>("board");
    // Rows are fed as text, so a null string gives the empty board.
    QTest::newRow("empty") << QString();
    QTest::newRow("level 5") << QString::fromLatin1(generatedPuzzles[8]);
    QTest::newRow("level 1") << QString::fromLatin1(generatedPuzzles[0]);
    QTest::newRow("two cells want 5") << QString::fromLatin1(twoCellsWantFive);
    QTest::newRow("dead last cell") << QString::fromLatin1(hardboards::deadLastCell);
    // QList::value returns a default Board when the file yields no puzzles.
    QTest::newRow("17 givens") << boardToString(loadPuzzleFile(QStringLiteral("sudoku17_first100.txt")).value(0));
}

void TestSolver::isRemovableAgreesAndRestores()
{
    QFETCH(QString, board);
    const Board start = boardFromString(board);
    for (int x = 0; x < 9; ++x) {
        for (int y = 0; y < 9; ++y) {
            Board mine = start;
            Board plain = start;
            // Every cell is tried, and the engine must agree with the reference.
            const bool removable = isRemovable(mine, x, y);
            QCOMPARE(removable, reference::isRemovable(plain, x, y));
            // The board must be restored whatever the answer.
            QCOMPARE(mine, start);
            // An empty cell has nothing to remove, so it is never removable.
            if (start[x][y] == 0)
                QVERIFY(!removable);
        }
    }
}

void TestSolver::matchesReference_data()
{
    QTest::addColumn<QString>("board");
    QTest::newRow("empty") << QString();
    QTest::newRow("complete grid") << QString::fromLatin1(emptyBoardSolution);
    QTest::newRow("two cells want 5") << QString::fromLatin1(twoCellsWantFive);
    // Two puzzles per level: index 8 gives level 5, puzzle 1, the same grid used above.
    int n = 0;
    for (const char* puzzle : generatedPuzzles) {
        QTest::addRow("level %d, puzzle %d", n / 2 + 1, n % 2 + 1) << QString::fromLatin1(puzzle);
        ++n;
    }
    n = 0;
    for (const char* puzzle : wrongEntryPuzzles)
        QTest::addRow("wrong entries %d", ++n) << QString::fromLatin1(puzzle);
}

void TestSolver::matchesReference()
{
    QFETCH(QString, board);
    bool compared = false;
    // -1 is passed as the budget, and compared must come back true, so the reference must finish
    // on every row.
    const QString difference = differenceFromReference(boardFromString(board), -1, &compared);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
    QVERIFY(compared);
}

void TestSolver::randomBoardsMatchReference()
{
    // The plain search takes minutes on some random boards, so it gets a
    // budget; most boards finish within it, and those are compared.
    std::mt19937 random(20240611);
    const int boards = 300;
    int compared = 0;
    int solvable = 0;
    for (int n = 0; n < boards; ++n) {
        const Board start = randomBoard(random);
        bool finished = false;
        const QString difference = differenceFromReference(start, 100000, &finished);
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
        if (finished) {
            ++compared;
            Board b = start;
            // solveBoard's bool adds 0 or 1.
            solvable += solveBoard(b);
        }
    }
    // Both outcomes must be well represented for the comparison to mean much.
    QVERIFY2(compared >= boards * 3 / 4, qPrintable(QString::number(compared)));
    // Solvable boards must make up one fifth to four fifths of those compared; with 240 compared
    // that is 48 to 192.
    QVERIFY2(solvable >= compared / 5 && solvable <= compared * 4 / 5, qPrintable(QString::number(solvable)));
}

void TestSolver::searchFromLaterCellMatchesReference()
{
    // From a later start cell the search fills only the cells from there on.
    // The cells before it are taken from a solution, and now and then one of
    // them is left empty, so the board cannot be completed.
    std::mt19937 random(77);
    int compared = 0;
    int gaps = 0;
    for (int n = 0; n < 600; ++n) {
        Board start = randomBoard(random);
        Board solution = start;
        // Boards with no solution are skipped; this call fills solution with the grid the prefix
        // is taken from.
        if (!solveBoard(solution))
            continue;
        // x can be 9, one past the last column, so first ranges 0-81: x 9 on row 2 gives first 27,
        // that is (0, 3), and (9, 8) gives 81, a search that starts past every cell.
        const int x = int(random() % 10);
        const int y = int(random() % 9);
        const int first = y * 9 + x;
        // Cells before the start cell are copied from the solution, so only the cells from there
        // on remain to be searched.
        for (int i = 0; i < first && i < 81; ++i)
            start[i % 9][i / 9] = solution[i % 9][i / 9];
        // Every fourth board gets one prefix cell blanked. The search never reaches it, so that
        // board cannot be completed.
        if (first > 0 && n % 4 == 0) {
            const int gap = int(random() % unsigned(std::min(first, 81)));
            start[gap % 9][gap / 9] = 0;
        }

        Board mine = start;
        Board plain = start;
        // The reference gets a budget of 100000 steps; the engine runs without one.
        const reference::Outcome outcome = reference::solveByBacktrackingWithin(plain, x, y, 100000);
        const bool ours = solveByBacktracking(mine, x, y);
        if (outcome == reference::Outcome::GaveUp)
            continue;
        ++compared;
        const QString where = QStringLiteral("%1 from (%2, %3)").arg(boardToString(start)).arg(x).arg(y);
        QVERIFY2(ours == (outcome == reference::Outcome::Solved), qPrintable(where));
        // The cells must agree too, not just the result.
        QVERIFY2(mine == plain, qPrintable(where));
        if (!ours) {
            ++gaps;
            // A failed search must hand back the board exactly as given.
            QVERIFY2(mine == start, qPrintable(where));
        }
    }
    // Ensures enough boards were compared and enough incomplete ones among them for the check to
    // mean something.
    QVERIFY2(compared >= 100 && gaps >= 15,
             qPrintable(QStringLiteral("%1 compared, %2 not completed").arg(compared).arg(gaps)));
}

void TestSolver::invalidBoardIsNotFilled_data()
{
    QTest::addColumn<QString>("board");
    QString full = QLatin1String(emptyBoardSolution);
    // Index 1 is column 1 of row 0, which the row name says gives that row a second 1.
    full[1] = QLatin1Char('1');
    QTest::newRow("full, 1 twice in row 0") << full;
    // A 4 at index 0 and index 4, columns 0 and 4 of row 0.
    QTest::newRow("one given twice") << QStringLiteral("4...4") + QString(76, QLatin1Char('.'));
    // Whether this one can be filled at all takes a long search to decide.
    QTest::newRow("many repeats")
        << QStringLiteral("..................8..5.4.......4.........7....4....7.62...3..2..4...74......38.2.");
}

void TestSolver::invalidBoardIsNotFilled()
{
    QFETCH(QString, board);
    const Board start = boardFromString(board);
    Board b = start;
    // Backtracking from the first cell must refuse the board without touching it; solveBoard must
    // then do the same.
    QVERIFY(!solveByBacktracking(b, 0, 0));
    QCOMPARE(boardToString(b), boardToString(start));
    QVERIFY(!solveBoard(b));
    QCOMPARE(boardToString(b), boardToString(start));
}

void TestSolver::hardBoardsAreDecided_data()
{
    QTest::addColumn<QString>("board");
    QTest::addColumn<QString>("solution"); // empty: none

    QTest::newRow("dead last cell") << QString::fromLatin1(hardboards::deadLastCell) << QString();
    QTest::newRow("against brute force")
        << QString::fromLatin1(hardboards::antiBruteForce) << QString::fromLatin1(hardboards::antiBruteForceSolution);
    QTest::newRow("level 7, two wrong entries, unsolvable")
        << QString::fromLatin1(hardboards::wrongEntriesUnsolvable) << QString();
    QTest::newRow("level 7, two wrong entries, solvable")
        << QString::fromLatin1(hardboards::wrongEntriesSolvable)
        << QString::fromLatin1(hardboards::wrongEntriesSolvableFirst);
}

void TestSolver::hardBoardsAreDecided()
{
    QFETCH(QString, board);
    QFETCH(QString, solution);

    const Board start = boardFromString(board);
    // A board with no solution is expected back in exactly the state the reference propagation
    // leaves.
    Board propagated = start;
    reference::propagateSingles(propagated);

    // Both ways of calling solveBoard must give the same outcome and the same cells.
    for (const bool viaCheck : {false, true}) {
        Board b = start;
        const bool solved = viaCheck ? solveBoard(b, false) : solveBoard(b);
        QCOMPARE(solved, !solution.isEmpty());
        // A solved board must match the stored solution; an unsolved one must match the propagated
        // state.
        QCOMPARE(boardToString(b), solved ? solution : boardToString(propagated));
    }
}

void TestSolver::publishedBoardsAreDecided_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("solvable");
    QTest::newRow("top95") << QStringLiteral("top95.txt") << true;
    QTest::newRow("hardest") << QStringLiteral("hardest.txt") << true;
    QTest::newRow("17 givens") << QStringLiteral("sudoku17_first100.txt") << true;
    QTest::newRow("against brute force") << QStringLiteral("anti_bruteforce.txt") << true;
    QTest::newRow("unsolvable") << QStringLiteral("unsolvable_tdoku.txt") << false;
}

void TestSolver::publishedBoardsAreDecided()
{
    QFETCH(QString, file);
    QFETCH(bool, solvable);

    const QList<Board> boards = loadPuzzleFile(file);
    // An empty list fails here, so a missing or unreadable file cannot pass as zero puzzles.
    QVERIFY(!boards.isEmpty());
    for (const Board& start : boards) {
        const QString name = boardToString(start);
        Board b = start;
        QVERIFY2(solveBoard(b) == solvable, qPrintable(name));
        if (solvable) {
            // These puzzles have one solution each, so it is the first too.
            QVERIFY2(b.isFull() && b.isValid(), qPrintable(name));
            // Every given digit must survive in the solution.
            for (int x = 0; x < 9; ++x)
                for (int y = 0; y < 9; ++y)
                    QVERIFY2(start[x][y] == 0 || start[x][y] == b[x][y], qPrintable(name));
        } else {
            // An unsolvable puzzle must stop in the same state as the reference propagation.
            Board propagated = start;
            reference::propagateSingles(propagated);
            QCOMPARE(boardToString(b), boardToString(propagated));
        }
    }
}

// QTEST_APPLESS_MAIN creates no application object; the solver tests need none.
QTEST_APPLESS_MAIN(TestSolver)

#include "tst_solver.moc"
