/*
 * Tests SudokuGame through its public calls and the signals it emits, in a core application
 * without a GUI. Each test builds a game from a board string or from a difficulty, and usually
 * starts it. It then attaches a SignalLog, which records every emitted signal as short text in
 * emission order. Next it drives moves, marks, pauses, resets or solves, and compares the recorded
 * text with the expected sequence. The clock is found as the game's QTimer child and is advanced
 * by invoking updateDuration directly, so most tests never wait for real seconds. Where a log is
 * attached after start(), the start-up reports are deliberately left out of what it sees.
 */
#include "board.h"
#include "boardgenerator.h"
#include "puzzles.h"
#include "solver.h"
#include "sudokugame.h"
#include "testsettings.h"

#include <QElapsedTimer>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <memory>
#include <utility>

namespace {

// Valid, but without solution: (6,2) holds 7 where the grid has 4, and
// (6,0), (7,1), (0,2) are empty.
const char* const unsolvable =
    "123456.89"
    "4567891.3"
    ".89123756"
    "214365897"
    "365897214"
    "897214365"
    "531642978"
    "642978531"
    "978531642";

// Every signal of a game, in the order emitted, as short text.
class SignalLog : public QObject
{
public:
    // Every connection uses the log as its context object, so the connections end when the log is
    // destroyed; each test declares its log after its game, so the log goes first.
    explicit SignalLog(SudokuGame* game)
    {
        // Every handler funnels into this one append, which keeps the entries in exact emission
        // order. Parameterless signals record just their name, via the lambda that named()
        // returns.
        auto add = [this](const QString& entry) { entries << entry; };
        auto named = [add](const char* name) { return [add, name] { add(QLatin1String(name)); }; };
        connect(game, &SudokuGame::loadImages, this, named("loadImages"));
        connect(game, &SudokuGame::tglvalidity, this, named("tglvalidity"));
        connect(game, &SudokuGame::tglsolvability, this, named("tglsolvability"));
        connect(game, &SudokuGame::setMFontReq, this, named("setMFontReq"));
        connect(game, &SudokuGame::setMTextReq, this, named("setMTextReq"));
        connect(game, &SudokuGame::setMColorReq, this, named("setMColorReq"));
        connect(game, &SudokuGame::setMDispx, this, named("setMDispx"));
        connect(game, &SudokuGame::gaboutd, this, named("gaboutd"));
        connect(game, &SudokuGame::csvInd, this, named("csvInd"));
        connect(game, &SudokuGame::csvExp, this, named("csvExp"));
        connect(game, &SudokuGame::gprint, this, named("gprint"));
        connect(game, &SudokuGame::gshot, this, named("gshot"));
        connect(game, &SudokuGame::setMName, this, named("setMName"));
        connect(game, &SudokuGame::userPic, this, named("userPic"));
        // Signals with arguments append them after the name, separated by spaces, and bools are
        // written as 0 or 1. For example, validityChanged(false, 0, 0) is recorded as "validity 0
        // 0 0".
        connect(game, &SudokuGame::changed, this,
                [add](int x, int y) { add(QStringLiteral("changed %1 %2").arg(x).arg(y)); });
        connect(game, &SudokuGame::paused, this,
                [add](bool p) { add(QStringLiteral("paused %1").arg(int(p))); });
        connect(game, &SudokuGame::finished, this,
                [add](uint d) { add(QStringLiteral("finished %1").arg(d)); });
        connect(game, &SudokuGame::validityChanged, this, [add](bool v, int x, int y) {
            add(QStringLiteral("validity %1 %2 %3").arg(int(v)).arg(x).arg(y));
        });
        connect(game, &SudokuGame::solvabilityChanged, this, [add](bool s, int x, int y) {
            add(QStringLiteral("solvability %1 %2 %3").arg(int(s)).arg(x).arg(y));
        });
        connect(game, &SudokuGame::statsChanged, this, [add](int g, int c, int r) {
            add(QStringLiteral("stats %1 %2 %3").arg(g).arg(c).arg(r));
        });
        connect(game, &SudokuGame::ready, this,
                [add](bool r) { add(QStringLiteral("ready %1").arg(int(r))); });
        connect(game, &SudokuGame::durationUpdated, this,
                [add](uint d) { add(QStringLiteral("duration %1").arg(d)); });
        connect(game, &SudokuGame::working, this,
                [add](bool w) { add(QStringLiteral("working %1").arg(int(w))); });
    }

    // The entries so far, which are then forgotten.
    QStringList take() { return std::exchange(entries, {}); }

    // As take(), without the working brackets.
    QStringList takeReports()
    {
        // The working(true)/working(false) pairs bracket each check the game runs. Dropping them
        // leaves the reports whose order the tests compare.
        QStringList reports;
        for (const QString& entry : take())
            if (!entry.startsWith(QLatin1String("working")))
                reports << entry;
        return reports;
    }

    // Public so that QTRY_COMPARE_WITH_TIMEOUT can poll the list while the event loop runs,
    // without emptying it.
    QStringList entries;
};

// Column order: x is the outer loop, giving "changed 0 0", "changed 0 1" … "changed 8 8", 81
// entries in all. reset() and solve() report their cells in this same order.
QStringList changedForEveryCell()
{
    QStringList list;
    for (int x = 0; x < 9; ++x)
        for (int y = 0; y < 9; ++y)
            list << QStringLiteral("changed %1 %2").arg(x).arg(y);
    return list;
}

// start() runs before the caller can attach a log, so the forced start-up reports never show up in
// that log.
std::unique_ptr<SudokuGame> startedGame(const char* board)
{
    auto game = std::make_unique<SudokuGame>(new Board(boardFromString(QLatin1String(board))));
    game->start();
    return game;
}

QTimer* clockOf(SudokuGame& game)
{
    // Returns null until play begins; notStartedGameIgnoresPlay relies on there being no timer
    // before start().
    return game.findChild<QTimer*>();
}

// What one second of the clock does, without waiting for it.
void tick(SudokuGame& game)
{
    // Runs the slot by name, synchronously in this thread. If no invokable updateDuration exists,
    // the call returns false and the test fails here.
    QVERIFY(QMetaObject::invokeMethod(&game, "updateDuration", Qt::DirectConnection));
}

} // namespace

// Each private slot is one test function; a function with a _data partner runs once per row that
// the partner adds.
class TestSudokuGame : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void boardGameBeginsPlayAtOnce();
    void generatedGameBeginsPlayAfterGeneration();
    void destructionWaitsForReturningGenerator();
    void notStartedGameIgnoresPlay();

    void movesReportOnlyChanges();
    void clearingEmptyCellReportsNoCounts();
    void switchesLimitReports_data();
    void switchesLimitReports();
    void lastReportsAreSharedBetweenGames();

    void finishTest_data();
    void finishTest();
    void finishedGameKeepsClockStopped();
    void clockTicksAndPauses();
    void resetRestoresGivensAndKeepsTime();
    void solve_data();
    void solve();
    void solvedGameFinishesOnReentry();
    void solveReportsCountsWhateverTheSwitches_data();
    void solveReportsCountsWhateverTheSwitches();
    void forcedCheckHonoursValiditySwitch_data();
    void forcedCheckHonoursValiditySwitch();

    void menuButtonRequests_data();
    void menuButtonRequests();
    void requestHandlerMayDeleteGame();
    void badCoordinatesAreIgnored_data();
    void badCoordinatesAreIgnored();
    void marksAndNumbers();

private:
    // Created once in initTestCase, before any test function runs, and held by the test object for
    // the whole run.
    std::unique_ptr<TestSettingsStore> settings;
};

void TestSudokuGame::initTestCase()
{
    settings = std::make_unique<TestSettingsStore>();
}

// A game built from a board has difficulty -1, and it keeps a separate copy of the givens that
// compares equal to the board. The expected sequence is ready, duration 0, and then one bracketed
// check each for validity, solvability and stats. The cell -1 -1 marks checks that were not caused
// by a move. "stats 78 0 3" reads as 78 givens, 0 cells completed and 3 remaining.
void TestSudokuGame::boardGameBeginsPlayAtOnce()
{
    Board* board = new Board(boardFromString(QLatin1String(threeMissing)));
    SudokuGame game(board);
    QCOMPARE(game.difficulty, -1);
    QCOMPARE(game.board(), board);
    QVERIFY(game.generatedBoard() != board);
    QCOMPARE(*game.generatedBoard(), *board);
    QVERIFY(!game.isWorking());

    SignalLog log(&game);
    game.start();
    // The first checks are forced: a second identical game reports the same
    // values again although nothing changed since the first.
    const QStringList expected = {
        "ready 1",
        "duration 0",
        "working 1", "working 0", "validity 1 -1 -1",
        "working 1", "working 0", "solvability 1 -1 -1",
        "working 1", "working 0", "stats 78 0 3",
    };
    QCOMPARE(log.take(), expected);
    QVERIFY(clockOf(game) && clockOf(game)->isActive());
    QCOMPARE(clockOf(game)->interval(), 1000);
    QVERIFY(!game.findChild<BoardGenerator*>());

    // A second start must not begin play again beside the first.
    game.start();
    QCOMPARE(log.take(), QStringList{});
    QCOMPARE(game.findChildren<QTimer*>().size(), 1);

    // A fresh game on an equal board must report the same start-up values again, even though the
    // last reports already carry them.
    SudokuGame again(new Board(*board));
    SignalLog againLog(&again);
    again.start();
    QCOMPARE(againLog.take(), expected);
}

// A game built from a difficulty has no givens until its BoardGenerator child finishes. Until then
// start() only emits "working 1", and isWorking() stays true.
void TestSudokuGame::generatedGameBeginsPlayAfterGeneration()
{
    SudokuGame game(5);
    SignalLog log(&game);
    QVERIFY(!game.generatedBoard());

    QElapsedTimer timer;
    timer.start();
    QSignalSpy ready(&game, &SudokuGame::ready);
    game.start();
    QVERIFY(game.isWorking());
    QVERIFY(!game.generatedBoard());
    QCOMPARE(log.take(), QStringList{"working 1"});

    // While the generator digs, play is refused but marks may change.
    game.pause(true);
    game.setFinalChoice(0, 0, 5);
    game.unsetFinalChoice(0, 0);
    game.reset();
    QVERIFY(!game.solve());
    game.enableChoice(2, 3, 4);
    QCOMPARE(log.take(), QStringList{"changed 2 3"});

    // The wait allows up to two minutes. The elapsed check asserts that generation takes at least
    // half a second.
    QVERIFY(ready.wait(120000));
    QVERIFY(timer.elapsed() >= 500);
    QCOMPARE(ready.count(), 1);
    QCOMPARE(ready.at(0).at(0).toBool(), true);
    QVERIFY(!game.isWorking());

    QVERIFY(game.generatedBoard());
    QCOMPARE(*game.generatedBoard(), *game.board());
    QVERIFY(game.generatedBoard() != game.board());
    const Board puzzle = *game.board();
    QVERIFY(puzzle.isValid());
    QVERIFY(puzzle.filledCount() > 0 && puzzle.filledCount() < 81);
    Board copy(puzzle);
    QVERIFY(solveBoard(copy, true));
    // Marks are indexed from number 1 at slot 0, so enableChoice(2, 3, 4) shows up in slot 3. The
    // mark survives generation.
    QCOMPARE(int(game.choices(2, 3)[3]), 1);

    const int givens = puzzle.filledCount();
    // The generated board's stats are its given count, 0 completed and 81 minus that count
    // remaining. For instance, 30 givens gives "stats 30 0 51".
    const QStringList expected = {
        "working 0", "ready 1", "duration 0",
        "working 1", "working 0", "validity 1 -1 -1",
        "working 1", "working 0", "solvability 1 -1 -1",
        "working 1", "working 0", QStringLiteral("stats %1 0 %2").arg(givens).arg(81 - givens),
    };
    QCOMPARE(log.take(), expected);

    // Play has begun: the clock runs and moves are taken.
    QVERIFY(clockOf(game) && clockOf(game)->isActive());
    QCOMPARE(clockOf(game)->interval(), 1000);
    tick(game);
    QCOMPARE(log.take(), QStringList{"duration 1"});
    // i walks row by row, with x = i % 9 and y = i / 9, to find the first empty cell. The loop
    // ends because filledCount() is below 81.
    int i = 0;
    while (puzzle[i % 9][i / 9] != 0)
        ++i;
    // Entering the value found by the solver on the copy is accepted, and numberAt reads it back.
    game.setFinalChoice(i % 9, i / 9, copy[i % 9][i / 9]);
    QCOMPARE(game.numberAt(i % 9, i / 9), copy[i % 9][i / 9]);
}

// Deletes the game while the generator's thread is still inside its emission, to check that
// destruction waits for that thread instead of crashing or hanging.
void TestSudokuGame::destructionWaitsForReturningGenerator()
{
    auto game = std::make_unique<SudokuGame>(5);
    game->start();
    BoardGenerator* generator = game->findChild<BoardGenerator*>();
    QVERIFY(generator);

    // Hold the generator's thread just after its signal, then delete the
    // game while that thread has not yet returned.
    std::atomic<bool> emitted{false};
    // DirectConnection runs this slot in the generator's own thread, right after it emits. The 300
    // ms sleep keeps that thread running while the main thread deletes the game. The flag is
    // atomic because that thread writes it while this one reads it.
    connect(generator, &BoardGenerator::boardGenerated, generator, [&emitted] {
        emitted = true;
        QThread::msleep(300);
    }, Qt::DirectConnection);
    QElapsedTimer timer;
    timer.start();
    // Polls every 5 ms, for up to two minutes, until generation reaches the signal.
    while (!emitted && timer.elapsed() < 120000)
        QThread::msleep(5);
    QVERIFY(emitted);
    QVERIFY(generator->isRunning());
    // release() hands the pointer over, so the unique_ptr does not delete the game a second time.
    delete game.release();
}

// Before start() the game's play calls change nothing. The only report they produce is "duration
// 0".
void TestSudokuGame::notStartedGameIgnoresPlay()
{
    const Board original = boardFromString(QLatin1String(threeMissing));
    SudokuGame game(new Board(original));
    SignalLog log(&game);

    game.pause(true);
    game.reset();
    QVERIFY(!game.solve());
    game.setFinalChoice(0, 0, 1);
    game.unsetFinalChoice(1, 0);
    game.updateState(true);
    QCOMPARE(log.take(), QStringList{"duration 0"});
    QCOMPARE(*game.board(), original);
    QVERIFY(!clockOf(game));

    // Marks and the menu cells work before start(): (10,1) is the csvExp button.
    game.enableChoice(0, 0, 3);
    game.unsetFinalChoice(10, 1);
    QCOMPARE(log.take(), (QStringList{"changed 0 0", "csvExp"}));
}

// Every move first reports the duration, here 0 because the clock never ticked. After that it
// reports only the values that differ from the last reports, each with the cell of the move, and
// finally the changed cell.
void TestSudokuGame::movesReportOnlyChanges()
{
    auto game = startedGame(threeMissing);
    SignalLog log(game.get());

    // (0,0) := 2 repeats the 2 of row 0.
    game->setFinalChoice(0, 0, 2);
    QCOMPARE(log.takeReports(), (QStringList{"duration 0", "validity 0 0 0", "solvability 0 0 0",
                                             "stats 78 1 2", "changed 0 0"}));
    QVERIFY(!game->isValid());

    // Still invalid and unsolvable: only the count changes.
    game->setFinalChoice(4, 4, 3);
    QCOMPARE(log.takeReports(), (QStringList{"duration 0", "stats 78 2 1", "changed 4 4"}));

    game->unsetFinalChoice(4, 4);
    QCOMPARE(log.takeReports(), (QStringList{"duration 0", "stats 78 1 2", "changed 4 4"}));

    // Valid again, reported at the last number entered, not at the cell cleared.
    game->unsetFinalChoice(0, 0);
    QCOMPARE(log.takeReports(), (QStringList{"duration 0", "validity 1 4 4", "solvability 1 4 4",
                                             "stats 78 0 3", "changed 0 0"}));
    QVERIFY(game->isValid());

    // A forced check repeats what has not changed.
    game->updateState(true);
    QCOMPARE(log.takeReports(), (QStringList{"duration 0", "validity 1 4 4", "solvability 1 4 4",
                                             "stats 78 0 3"}));
}

// Clearing a cell that is already empty still runs three checks. Because no value differs, nothing
// but their brackets and the changed cell is reported.
void TestSudokuGame::clearingEmptyCellReportsNoCounts()
{
    auto game = startedGame(threeMissing);
    SignalLog log(game.get());
    game->unsetFinalChoice(4, 4);
    QCOMPARE(log.take(), (QStringList{"duration 0", "working 1", "working 0", "working 1", "working 0",
                                      "working 1", "working 0", "changed 4 4"}));
    QVERIFY(!game->isWorking());
}

// brackets counts the checks that run. The validity check runs even when its switch is off, and
// the solvability and stats checks run only when their switches are on. So all on gives 3,
// validity off still gives 3, either of the other two off gives 2, and all off gives 1.
void TestSudokuGame::switchesLimitReports_data()
{
    QTest::addColumn<bool>("validity");
    QTest::addColumn<bool>("solvability");
    QTest::addColumn<bool>("stats");
    QTest::addColumn<QStringList>("reports");
    QTest::addColumn<int>("brackets");

    QTest::newRow("all on") << true << true << true
        << QStringList{"validity 0 0 0", "solvability 0 0 0", "stats 78 1 2"} << 3;
    QTest::newRow("validity off") << false << true << true
        << QStringList{"solvability 0 0 0", "stats 78 1 2"} << 3;
    QTest::newRow("solvability off") << true << false << true
        << QStringList{"validity 0 0 0", "stats 78 1 2"} << 2;
    QTest::newRow("stats off") << true << true << false
        << QStringList{"validity 0 0 0", "solvability 0 0 0"} << 2;
    QTest::newRow("all off") << false << false << false << QStringList{} << 1;
}

void TestSudokuGame::switchesLimitReports()
{
    QFETCH(bool, validity);
    QFETCH(bool, solvability);
    QFETCH(bool, stats);
    QFETCH(QStringList, reports);
    QFETCH(int, brackets);

    // The switches change after start(), so the forced start-up reports were made with every
    // switch on.
    auto game = startedGame(threeMissing);
    game->validitySwitch = validity;
    game->solvabilitySwitch = solvability;
    game->statsSwitch = stats;
    SignalLog log(game.get());

    // The move is (0,0) := 2, which repeats the 2 at (1,0). The move makes the board invalid,
    // unsolvable and one cell completed.
    game->setFinalChoice(0, 0, 2);
    const QStringList entries = log.take();
    QCOMPARE(entries.count(QStringLiteral("working 1")), brackets);
    QCOMPARE(entries.count(QStringLiteral("working 0")), brackets);
    QStringList found;
    for (const QString& entry : entries)
        if (entry.startsWith(QLatin1String("validity")) || entry.startsWith(QLatin1String("solvability"))
            || entry.startsWith(QLatin1String("stats")))
            found << entry;
    QCOMPARE(found, reports);
    // The validity result is kept even while it is not shown.
    QVERIFY(!game->isValid());
}

// The last reported values are shared between games. After the second game's forced start-up
// reports say solvable and none completed, the first game repeats its unchanged solvability and
// count. The 3 repeats no digit, so validity, which the second game already reported as 1, is not
// reported again.
void TestSudokuGame::lastReportsAreSharedBetweenGames()
{
    auto first = startedGame(threeMissing);
    first->setFinalChoice(0, 0, 2); // unsolvable, one cell completed
    auto second = startedGame(threeMissing); // forced: solvable, none completed

    SignalLog log(first.get());
    // Unsolvable and one completed as before in this game, but the reports
    // last made, by the second game, said otherwise.
    first->setFinalChoice(0, 0, 3);
    QCOMPARE(log.takeReports(), (QStringList{"duration 0", "solvability 0 0 0", "stats 78 1 2",
                                             "changed 0 0"}));
}

void TestSudokuGame::finishTest_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<bool>("finishes");

    QTest::newRow("correct last number") << 1 << true;
    QTest::newRow("full but repeated digit") << 2 << false;
}

void TestSudokuGame::finishTest()
{
    QFETCH(int, number);
    QFETCH(bool, finishes);

    // Blanking the first character empties cell (0,0) of the solved grid, so a single entry fills
    // the board.
    QByteArray oneMissing(solvedGrid);
    oneMissing[0] = '.';
    auto game = startedGame(oneMissing.constData());
    SignalLog log(game.get());

    game->setFinalChoice(0, 0, number);
    QVERIFY(game->board()->isFull());
    QCOMPARE(game->isFinished(), finishes);
    // Only a finishing entry stops the clock; a full board with a repeated digit keeps it running.
    QCOMPARE(clockOf(*game)->isActive(), !finishes);
    const QStringList entries = log.takeReports();
    // The finished report carries the duration, 0 here, and it comes after the cell's changed
    // report.
    QCOMPARE(entries.last(), finishes ? QStringLiteral("finished 0") : QStringLiteral("changed 0 0"));
    QCOMPARE(entries.filter(QStringLiteral("finished")).size(), finishes ? 1 : 0);
}

// Once finished, pause and resume are still reported, but resuming does not restart the clock.
void TestSudokuGame::finishedGameKeepsClockStopped()
{
    QByteArray oneMissing(solvedGrid);
    oneMissing[0] = '.';
    auto game = startedGame(oneMissing.constData());
    game->setFinalChoice(0, 0, 1);
    QVERIFY(game->isFinished());
    SignalLog log(game.get());

    game->pause(true);
    game->pause(false);
    QCOMPARE(log.take(), (QStringList{"paused 1", "paused 0"}));
    QVERIFY(!clockOf(*game)->isActive());

    // Every entry that completes the board finishes the game again.
    game->unsetFinalChoice(0, 0);
    QVERIFY(game->isFinished());
    game->setFinalChoice(0, 0, 1);
    QCOMPARE(log.takeReports().filter(QStringLiteral("finished")), QStringList{"finished 0"});
}

void TestSudokuGame::clockTicksAndPauses()
{
    auto game = startedGame(threeMissing);
    SignalLog log(game.get());
    // This waits on the real timer, up to three seconds, for the first one-second tick.
    QTRY_COMPARE_WITH_TIMEOUT(log.entries, QStringList{"duration 1"}, 3000);
    log.take();

    game->pause(true);
    QCOMPARE(log.take(), QStringList{"paused 1"});
    QVERIFY(!clockOf(*game)->isActive());
    game->pause(false);
    QCOMPARE(log.take(), QStringList{"paused 0"});
    QVERIFY(clockOf(*game)->isActive());
    QCOMPARE(clockOf(*game)->interval(), 1000);
    // After resuming, the count continues from 1 to 2 rather than starting over.
    tick(*game);
    QCOMPARE(log.take(), QStringList{"duration 2"});
}

// Reset puts the givens back and clears every mark, including marks on givens and on cells that
// have numbers. The clock keeps running.
void TestSudokuGame::resetRestoresGivensAndKeepsTime()
{
    auto game = startedGame(threeMissing);
    const Board givens = *game->generatedBoard();
    game->setFinalChoice(0, 0, 1);
    game->setFinalChoice(4, 4, 3);
    game->enableChoice(8, 8, 2);
    game->enableChoice(0, 0, 9);
    SignalLog log(game.get());
    tick(*game);
    QCOMPARE(log.take(), QStringList{"duration 1"});

    game->reset();
    QCOMPARE(*game->board(), givens);
    for (int x = 0; x < 9; ++x)
        for (int y = 0; y < 9; ++y)
            for (int n = 0; n < 9; ++n)
                QCOMPARE(int(game->choices(x, y)[n]), 0);
    QVERIFY(clockOf(*game)->isActive());

    // One working bracket encloses the whole reset: the duration so far, forced checks reported at
    // the last move (4,4), and then a changed report for every cell.
    const QStringList entries = log.take();
    QCOMPARE(entries.first(), QStringLiteral("working 1"));
    QCOMPARE(entries.last(), QStringLiteral("working 0"));
    QStringList reports;
    for (const QString& entry : entries)
        if (!entry.startsWith(QLatin1String("working")))
            reports << entry;
    // Forced checks at the elapsed time, then every cell in column order; the
    // last move stays where it was.
    QCOMPARE(reports, QStringList({"duration 1", "validity 1 4 4", "solvability 1 4 4", "stats 78 0 3"})
                          + changedForEveryCell());
}

void TestSudokuGame::solve_data()
{
    QTest::addColumn<QString>("board");
    QTest::addColumn<bool>("solvable");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QStringList>("stats");

    // threeMissing has 78 givens and 3 empty cells, so solving it gives "stats 78 3 0".
    QTest::newRow("solvable") << QString::fromLatin1(threeMissing) << true
                              << QString::fromLatin1(solvedGrid) << QStringList{"stats 78 3 0"};
    // The solver's deductions stay: (7,1) can only hold 2.
    QTest::newRow("no solution") << QString::fromLatin1(unsolvable) << false
                                 << QString::fromLatin1(unsolvable).replace(16, 1, QLatin1Char('2'))
                                 << QStringList{"stats 78 1 2"};
}

void TestSudokuGame::solve()
{
    QFETCH(QString, board);
    QFETCH(bool, solvable);
    QFETCH(QString, result);
    QFETCH(QStringList, stats);

    // The mark for 5 at (3,3) is placed before solving, to check that solve() leaves marks alone.
    auto game = startedGame(board.toLatin1().constData());
    game->enableChoice(3, 3, 5);
    SignalLog log(game.get());
    tick(*game);
    QCOMPARE(log.take(), QStringList{"duration 1"});

    // Whether or not a solution exists, solve() leaves the game unfinished and the clock stopped.
    QCOMPARE(game->solve(), solvable);
    QCOMPARE(boardToString(*game->board()), boardToString(boardFromString(result)));
    QVERIFY(!game->isFinished());
    QVERIFY(!clockOf(*game)->isActive());
    QCOMPARE(int(game->choices(3, 3)[4]), 1);

    // First a bracket for filling the board, with every cell reported in column order, then a
    // bracket for the counts. The last report is duration 0, even though the tick had reported 1.
    const QStringList expected = QStringList{"working 1", "working 0"} + changedForEveryCell()
                                 + QStringList{"working 1", "working 0"} + stats
                                 + QStringList{"duration 0"};
    QCOMPARE(log.take(), expected);
}

// After solve(), clearing a cell and entering its solved value again finishes the game.
void TestSudokuGame::solvedGameFinishesOnReentry()
{
    auto game = startedGame(threeMissing);
    QVERIFY(game->solve());
    SignalLog log(game.get());

    game->unsetFinalChoice(4, 4);
    game->setFinalChoice(4, 4, 9);
    QVERIFY(game->isFinished());
    QCOMPARE(log.takeReports().last(), QStringLiteral("finished 0"));
}

void TestSudokuGame::solveReportsCountsWhateverTheSwitches_data()
{
    QTest::addColumn<bool>("validity");
    QTest::addColumn<bool>("solvability");
    QTest::addColumn<bool>("stats");
    QTest::newRow("all on") << true << true << true;
    QTest::newRow("statistics off") << true << true << false;
    QTest::newRow("all off") << false << false << false;
}

// solve() emits no validity or solvability report, and it reports the counts even when the stats
// switch is off.
void TestSudokuGame::solveReportsCountsWhateverTheSwitches()
{
    QFETCH(bool, validity);
    QFETCH(bool, solvability);
    QFETCH(bool, stats);

    auto game = startedGame(threeMissing);
    game->validitySwitch = validity;
    game->solvabilitySwitch = solvability;
    game->statsSwitch = stats;
    SignalLog log(game.get());

    QVERIFY(game->solve());
    const QStringList reports = log.takeReports();
    // Only the counts are reported, and they are, switch or not.
    QCOMPARE(reports.filter(QRegularExpression(QStringLiteral("^(stats|validity|solvability)"))),
             QStringList{"stats 78 3 0"});
}

void TestSudokuGame::forcedCheckHonoursValiditySwitch_data()
{
    QTest::addColumn<bool>("validity");
    QTest::addColumn<QString>("board");
    QTest::addColumn<QStringList>("reports");

    // Putting a 2 at (0,0) repeats the 2 at (1,0).
    const QString repeated = QString::fromLatin1(threeMissing).replace(0, 1, QLatin1Char('2'));
    QTest::newRow("on, valid board") << true << QString::fromLatin1(threeMissing)
                                     << QStringList{"validity 1 -1 -1"};
    QTest::newRow("on, repeated digit") << true << repeated << QStringList{"validity 0 -1 -1"};
    QTest::newRow("off, valid board") << false << QString::fromLatin1(threeMissing) << QStringList{};
    QTest::newRow("off, repeated digit") << false << repeated << QStringList{};
}

void TestSudokuGame::forcedCheckHonoursValiditySwitch()
{
    QFETCH(bool, validity);
    QFETCH(QString, board);
    QFETCH(QStringList, reports);

    auto game = startedGame(board.toLatin1().constData());
    game->validitySwitch = validity;
    SignalLog log(game.get());

    // As when the scene turns another switch on: the checks are forced.
    game->updateState(true);
    const QStringList entries = log.take();
    QCOMPARE(entries.filter(QStringLiteral("validity")), reports);
    // The check itself runs and keeps its result, shown or not.
    QCOMPARE(entries.first(), QStringLiteral("duration 0"));
    QCOMPARE(entries.mid(1, 2), (QStringList{"working 1", "working 0"}));
    QCOMPARE(game->isValid(), boardFromString(board).isValid());
}

// Columns 9 and 10 act as two columns of menu buttons. Rows 0 to 5 of each map, in order, to the
// requests listed. Other rows, and column 11, request nothing.
void TestSudokuGame::menuButtonRequests_data()
{
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<QStringList>("requests");

    const char* const column9[] = {"setMDispx", "loadImages", "setMFontReq", "setMColorReq",
                                   "setMTextReq", "setMName"};
    const char* const column10[] = {"csvInd", "csvExp", "gprint", "gshot", "gaboutd", "userPic"};
    for (int y = 0; y < 6; ++y) {
        QTest::addRow("(9,%d)", y) << 9 << y << QStringList{QLatin1String(column9[y])};
        QTest::addRow("(10,%d)", y) << 10 << y << QStringList{QLatin1String(column10[y])};
    }
    QTest::newRow("(9,6)") << 9 << 6 << QStringList{};
    QTest::newRow("(10,8)") << 10 << 8 << QStringList{};
    QTest::newRow("(9,-1)") << 9 << -1 << QStringList{};
    QTest::newRow("(11,0)") << 11 << 0 << QStringList{};
}

void TestSudokuGame::menuButtonRequests()
{
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(QStringList, requests);

    auto game = startedGame(threeMissing);
    const Board before = *game->board();
    SignalLog log(game.get());
    // A request comes from clearing a menu cell. It emits just that one signal and leaves the
    // board as it was.
    game->unsetFinalChoice(x, y);
    QCOMPARE(log.take(), requests);
    QCOMPARE(*game->board(), before);
}

// The handler deletes the game while the game is still emitting the signal. The test passes if the
// call returns without touching the freed game and destroyed fires exactly once.
void TestSudokuGame::requestHandlerMayDeleteGame()
{
    SudokuGame* game = new SudokuGame(new Board(boardFromString(QLatin1String(threeMissing))));
    game->start();
    QSignalSpy destroyed(game, &QObject::destroyed);
    connect(game, &SudokuGame::csvInd, game, [game] { delete game; });
    game->unsetFinalChoice(10, 0);
    QCOMPARE(destroyed.count(), 1);
}

// Cell coordinates outside 0 to 8, and numbers outside 1 to 9, are rejected. The menu columns are
// included because only clearing triggers their requests; entering a number there, or changing
// marks there, does nothing.
void TestSudokuGame::badCoordinatesAreIgnored_data()
{
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<int>("number");

    QTest::newRow("menu column 9") << 9 << 0 << 1;
    QTest::newRow("menu column 10") << 10 << 5 << 6;
    QTest::newRow("column -1") << -1 << 0 << 1;
    QTest::newRow("row 9") << 0 << 9 << 1;
    QTest::newRow("row -1") << 0 << -1 << 1;
    QTest::newRow("number 0") << 4 << 4 << 0;
    QTest::newRow("number 10") << 4 << 4 << 10;
}

void TestSudokuGame::badCoordinatesAreIgnored()
{
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(int, number);

    auto game = startedGame(threeMissing);
    const Board before = *game->board();
    SignalLog log(game.get());
    const char flags[9] = {1, 1, 1, 1, 1, 1, 1, 1, 1};

    game->setFinalChoice(x, y, number);
    game->enableChoice(x, y, number);
    game->disableChoice(x, y, number);
    // setChoices is tried only off the board, because at (4,4) it would rightly set marks. Reads
    // off the board give -1 for the number and zeros for the marks.
    if (x > 8 || x < 0 || y < 0 || y > 8) {
        game->setChoices(x, y, flags);
        QCOMPARE(game->numberAt(x, y), -1);
        for (int n = 0; n < 9; ++n)
            QCOMPARE(int(game->choices(x, y)[n]), 0);
    }
    QCOMPARE(log.take(), QStringList{});
    QCOMPARE(*game->board(), before);
    for (int cx = 0; cx < 9; ++cx)
        for (int cy = 0; cy < 9; ++cy)
            for (int n = 0; n < 9; ++n)
                QCOMPARE(int(game->choices(cx, cy)[n]), 0);
}

void TestSudokuGame::marksAndNumbers()
{
    auto game = startedGame(threeMissing);
    SignalLog log(game.get());

    QCOMPARE(game->numberAt(0, 0), -1);
    QCOMPARE(game->numberAt(1, 0), 2);
    QCOMPARE(game->numberAt(8, 7), 1);

    // Any nonzero flag is stored as 1. After disabling 9 (slot 8) and enabling 1 (slot 0), the 2
    // in slot 1 reads back as 1, so the result is 1 1 0 0 1 0 0 0 0.
    const char flags[9] = {0, 2, 0, 0, 1, 0, 0, 0, 1};
    game->setChoices(7, 2, flags);
    game->disableChoice(7, 2, 9);
    game->enableChoice(7, 2, 1);
    QCOMPARE(QByteArray(game->choices(7, 2), 9), QByteArray("\1\1\0\0\1\0\0\0\0", 9));
    // Each of the three mark calls reports the cell once.
    QCOMPARE(log.take(), (QStringList{"changed 7 2", "changed 7 2", "changed 7 2"}));

    // Entering and clearing a number leaves the cell's marks alone.
    game->setFinalChoice(7, 2, 5);
    game->unsetFinalChoice(7, 2);
    QCOMPARE(QByteArray(game->choices(7, 2), 9), QByteArray("\1\1\0\0\1\0\0\0\0", 9));
}

QTEST_GUILESS_MAIN(TestSudokuGame)
#include "tst_sudokugame.moc"
