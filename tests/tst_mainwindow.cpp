// The main window: its menu and switches at start-up, its geometry, the
// new-game road with its dialog, pausing, and the hand-over of games.

#include "dialoganswers.h"
#include "scenefixture.h"
#include "testsettings.h"
#include "windowfixture.h"

#include "pauseoverlay.h"
#include "solver.h"
#include "sudokuhud.h"

#include <QKeyEvent>
#include <QSettings>
#include <QSpinBox>

#include <memory>

namespace {

// How the player gets rid of a dialog without choosing a level.
void dismiss(WindowHarness& harness, const QString& how)
{
    // "Cancel" clicks the button, "Escape" sends the key to the dialog, and anything else closes
    // it as the title-bar close button would.
    if (how == "Cancel")
        QTest::mouseClick(harness.dialogButton("Cancel"), Qt::LeftButton);
    else if (how == "Escape")
        QTest::keyClick(harness.dialog(), Qt::Key_Escape);
    else
        harness.dialog()->close();
}

// Rows shared by both dismissal tests, one for each way dismiss knows.
void addDismissals()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Cancel") << "Cancel";
    QTest::newRow("Escape") << "Escape";
    QTest::newRow("close button") << "close";
}

// Runs the event loop until something ends it or the wait runs out; the
// result is the loop's exit code, or -1 after the wait.
int runEventLoop(std::function<void()> first, int waitMs)
{
    // first runs from a zero timer, so it starts only once exec has the loop running.
    QTimer::singleShot(0, qApp, first);
    QTimer timeout;
    timeout.setSingleShot(true);
    // Exit code -1 marks the timeout; a quit by the program returns its own code instead, 0 in
    // firstDialogEndsTheProgram.
    QObject::connect(&timeout, &QTimer::timeout, qApp, []() { QCoreApplication::exit(-1); });
    timeout.start(waitMs);
    return QCoreApplication::exec();
}

Board solved(const Board& puzzle)
{
    Board board = puzzle;
    // Callers use the returned board; the result of solveBoard is not looked at.
    solveBoard(board);
    return board;
}

bool isFull(const Board& board)
{
    // Zero is an empty cell.
    for (int x = 0; x < 9; ++x)
        for (int y = 0; y < 9; ++y)
            if (board[x][y] == 0)
                return false;
    return true;
}

// Whether the game's one-second clock is running; a game has no other timer.
bool clockRuns(const SudokuGame* game)
{
    // Direct children only, so timers of deeper children do not count.
    const auto timers = game->findChildren<QTimer*>(Qt::FindDirectChildrenOnly);
    for (const QTimer* timer : timers)
        if (timer->isActive())
            return true;
    return false;
}

} // namespace

// Each test builds its own WindowHarness and so its own window; the settings store is made once
// and emptied before every test.
class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void menuAfterStartUp();
    void slotsInOrder();
    void switchesRestored_data();
    void switchesRestored();
    void storedDifficulty_data();
    void storedDifficulty();
    void okStoresTheLevel();
    void firstDialogEndsTheProgram_data();
    void firstDialogEndsTheProgram();
    void laterDialogLeavesTheGamePaused_data();
    void laterDialogLeavesTheGamePaused();
    void newGameResumesThePausedGame();
    void newGameWhileGenerating();
    void pauseAskedWhileDigging_data();
    void pauseAskedWhileDigging();
    void solveWhileGeneratingDoesNothing();
    void solveFillsTheBoard();
    void playAsAPlayer();

private:
    std::unique_ptr<TestSettingsStore> store;
};

void TestMainWindow::initTestCase()
{
    store = std::make_unique<TestSettingsStore>();
}

void TestMainWindow::init()
{
    // Cleared before each test, so a stored difficulty or switch from one test never reaches the
    // next; playAsAPlayer counts on the dialog starting at level 1.
    store->clear();
}

void TestMainWindow::menuAfterStartUp()
{
    WindowHarness harness;
    // Exactly one menu in the bar.
    QCOMPARE(harness.window->menuBar()->actions().size(), 1);
    QCOMPARE(harness.menu()->title(), QString("brindova"));

    // Order and exact text both matter, including the two trailing spaces of "Languages  ".
    const QStringList expected = {"Show validity", "Show solvability", "Show statistics",
                                  "New game",      "Pause game",       "Reset game",
                                  "Solve game",    "Languages  ",      "Quit"};
    const QList<QAction*> actions = harness.menu()->actions();
    QStringList texts;
    QStringList enabled;
    for (QAction* action : actions) {
        texts << action->text();
        if (action->isEnabled())
            enabled << action->text();
        QVERIFY2(action->shortcut().isEmpty(), qPrintable(action->text()));
        QVERIFY(!action->isSeparator());
    }
    QCOMPARE(texts, expected);
    // Before any game only these three can act; pause, reset, solve and the three switches wait
    // for a game.
    QCOMPARE(enabled, QStringList({"New game", "Languages  ", "Quit"}));
    QVERIFY(harness.action(PauseGame)->isCheckable());
    QVERIFY(!harness.action(PauseGame)->isChecked());
    // New game is also one of the window's own actions, not only a menu entry.
    QVERIFY(harness.window->actions().contains(harness.action(NewGame)));

    // At start-up the window is maximized, its view disabled, it deletes itself on close, and the
    // first modal dialog shows over it before any game exists.
    QVERIFY(harness.window->isMaximized());
    QVERIFY(!harness.view()->isEnabled());
    QCOMPARE(harness.window->centralWidget(), harness.view());
    QVERIFY(harness.window->testAttribute(Qt::WA_DeleteOnClose));
    QVERIFY(harness.dialog());
    QVERIFY(harness.dialog()->isVisible());
    QVERIFY(harness.dialog()->isModal());
    QCOMPARE(harness.dialog()->parentWidget(), harness.window.data());
    QVERIFY(!harness.game());
}

// Later functions of the window hang on these; the order is the one Qt's
// meta-object lists.
void TestMainWindow::slotsInOrder()
{
    const QStringList expected = {
        "spawnNewGameDialog()", "newGame(int)", "newGame(SudokuGame*,bool)",
        "newGame(SudokuGame*)", "newGame()", "loadGame()", "saveGame()", "solveGame()",
        "gquit()", "gval()", "chngLang()", "about()", "loadImages()", "userPic()",
        "importBoardFromCSV()", "exportBoardToCSV()", "gmenu()", "fullScreen(bool)", "print()",
        "screenshot()", "gameFinished(uint)", "enableGameActions(bool)"};
    const QMetaObject& meta = MainWindow::staticMetaObject;
    QStringList declared;
    // From methodOffset on, so only MainWindow's own methods count, not inherited ones; any of
    // them that is not a private slot fails the test, and so does a change of order.
    for (int i = meta.methodOffset(); i < meta.methodCount(); ++i) {
        const QMetaMethod method = meta.method(i);
        QCOMPARE(method.methodType(), QMetaMethod::Slot);
        QCOMPARE(method.access(), QMetaMethod::Private);
        declared << QString::fromLatin1(method.methodSignature());
    }
    QCOMPARE(declared, expected);
}

void TestMainWindow::switchesRestored_data()
{
    QTest::addColumn<QVariant>("validity");
    QTest::addColumn<QVariant>("solvability");
    QTest::addColumn<QVariant>("stats");
    QTest::addColumn<bool>("showValidity");
    QTest::addColumn<bool>("showSolvability");
    QTest::addColumn<bool>("showStats");

    // An invalid QVariant means nothing is written for that key.
    const QVariant none;
    QTest::newRow("nothing stored") << none << none << none << true << true << true;
    QTest::newRow("solvability off") << none << QVariant(false) << none << true << false << true;
    QTest::newRow("all off") << QVariant(false) << QVariant(false) << QVariant(false)
                             << false << false << false;
    // Whatever else the store holds reads as the default.
    QTest::newRow("damaged values") << QVariant("banana") << QVariant(QStringList{"a", "b"})
                                    << QVariant("") << true << true << true;
}

void TestMainWindow::switchesRestored()
{
    QFETCH(QVariant, validity);
    QFETCH(QVariant, solvability);
    QFETCH(QVariant, stats);
    QFETCH(bool, showValidity);
    QFETCH(bool, showSolvability);
    QFETCH(bool, showStats);

    {
        // The block ends this QSettings before the window reads the store.
        QSettings settings;
        const QList<std::pair<QString, QVariant>> stored = {
            {"hud/validity", validity}, {"hud/solvability", solvability}, {"hud/stats", stats}};
        for (const auto& [key, value] : stored)
            if (value.isValid())
                settings.setValue(key, value);
    }

    // Building the harness builds the window, which reads the switches.
    WindowHarness harness;
    QCOMPARE(harness.action(ShowValidity)->isChecked(), showValidity);
    QCOMPARE(harness.action(ShowSolvability)->isChecked(), showSolvability);
    QCOMPARE(harness.action(ShowStatistics)->isChecked(), showStats);
    // Restoring the actions tells neither the scene nor the store.
    QSettings settings;
    // Each stored value, or its absence, must be unchanged after start-up.
    QCOMPARE(settings.value("hud/validity"), validity);
    QCOMPARE(settings.value("hud/solvability"), solvability);
    QCOMPARE(settings.value("hud/stats"), stats);
    SudokuHUD* hud = harness.scene()->headsUpDisplay();

    // Installing a game hands the switches on to it and to the HUD.
    SudokuGame* game = harness.handImported(boardWithHoles({{0, 0}}));
    QCOMPARE(game->validitySwitch, showValidity);
    QCOMPARE(game->solvabilitySwitch, showSolvability);
    QCOMPARE(game->statsSwitch, showStats);
    QCOMPARE(hud->isShowingSolvability(), showSolvability);
    // In the "nothing stored" row the key was absent, and an invalid QVariant's toBool is false,
    // yet true is expected: the entry is written with the switch once a game comes in.
    QCOMPARE(QSettings().value("hud/solvability").toBool(), showSolvability);
}

void TestMainWindow::storedDifficulty_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<int>("shown");

    // The spin box runs from 1 to 5: 7 shows as 5, while 0, -4 and "hard", whose toInt is 0, show
    // as 1.
    QTest::newRow("nothing stored") << QVariant() << 1;
    QTest::newRow("0") << QVariant(0) << 1;
    QTest::newRow("text") << QVariant("hard") << 1;
    QTest::newRow("3") << QVariant(3) << 3;
    QTest::newRow("7") << QVariant(7) << 5;
    QTest::newRow("-4") << QVariant(-4) << 1;
}

void TestMainWindow::storedDifficulty()
{
    QFETCH(QVariant, stored);
    QFETCH(int, shown);

    if (stored.isValid())
        QSettings().setValue("difficulty", stored);
    WindowHarness harness;
    auto* spinBox = harness.dialog()->findChild<QSpinBox*>();
    QVERIFY(spinBox);
    QCOMPARE(spinBox->value(), shown);
    QCOMPARE(spinBox->minimum(), 1);
    QCOMPARE(spinBox->maximum(), 5);
    // The dialog's own difficulty stays 0 until a level is chosen.
    QCOMPARE(harness.dialog()->difficulty, 0);
}

void TestMainWindow::okStoresTheLevel()
{
    WindowHarness harness;
    // A QPointer, so the test can tell later whether the first dialog still exists.
    QPointer<NewGameDialog> first = harness.dialog();
    QSignalSpy chosen(first.data(), &NewGameDialog::newGame);
    QSignalSpy rejected(first.data(), &QDialog::rejected);
    harness.chooseLevel(4);

    QCOMPARE(chosen.count(), 1);
    QCOMPARE(chosen.first().first().toInt(), 4);
    QCOMPARE(rejected.count(), 1); // closing the dialog rejects it, and the program runs on
    QVERIFY(!first->isVisible());
    // The chosen level goes to the store under "difficulty", from which the next dialog starts.
    QCOMPARE(QSettings().value("difficulty").toInt(), 4);
    QVERIFY(harness.game());
    QCOMPARE(harness.game()->difficulty, 4);
    QCOMPARE(harness.scene()->currentGame(), harness.game());
    // With a game in place the view and the pause and solve actions come alive.
    QVERIFY(harness.view()->isEnabled());
    QVERIFY(harness.action(PauseGame)->isEnabled());
    QVERIFY(harness.action(SolveGame)->isEnabled());

    // The next dialog starts at the level chosen, and the earlier one lives
    // on hidden.
    harness.action(NewGame)->trigger();
    QVERIFY(harness.dialog() != first);
    QVERIFY(first);
    QCOMPARE(harness.dialog()->findChild<QSpinBox*>()->value(), 4);
    // Lets the level-4 digging deliver its board before the test ends.
    QVERIFY(harness.waitForBoard());
}

void TestMainWindow::firstDialogEndsTheProgram_data()
{
    addDismissals();
}

void TestMainWindow::firstDialogEndsTheProgram()
{
    QFETCH(QString, how);

    WindowHarness harness;
    // Ten seconds is only a bound: dismissing the first dialog quits, so exec returns 0, while -1
    // would mean the wait ran out.
    const int result = runEventLoop([&]() { dismiss(harness, how); }, 10000);
    QCOMPARE(result, 0);
    // The window deletes itself on close, so it may be gone; if it lives, it holds no game.
    QVERIFY(!harness.window || !harness.game());
}

void TestMainWindow::laterDialogLeavesTheGamePaused_data()
{
    addDismissals();
}

void TestMainWindow::laterDialogLeavesTheGamePaused()
{
    QFETCH(QString, how);

    WindowHarness harness;
    // handImported installs a game from the given board without digging; here one hole at (0, 0).
    SudokuGame* game = harness.handImported(boardWithHoles({{0, 0}}));
    // Opening a later dialog pauses the running game.
    harness.action(NewGame)->trigger();
    QVERIFY(harness.action(PauseGame)->isChecked());
    QVERIFY(harness.scene()->isPaused());

    // The loop goes on past the dismissal: only the wait ends it.
    const int result = runEventLoop([&]() { dismiss(harness, how); }, 200);
    // The loop had to run the full 200 ms: the program kept running after the dialog went.
    QCOMPARE(result, -1);
    QVERIFY(!harness.dialog()->isVisible());
    // Same game, still paused: dismissing does not resume it.
    QCOMPARE(harness.game(), game);
    QVERIFY(harness.action(PauseGame)->isChecked());
    QVERIFY(harness.scene()->isPaused());
}

void TestMainWindow::newGameResumesThePausedGame()
{
    WindowHarness harness;
    // A QPointer, so the test can see the old game being deleted.
    QPointer<SudokuGame> old = harness.handImported(boardWithHoles({{0, 0}, {4, 4}}));
    harness.action(PauseGame)->trigger();
    QVERIFY(harness.scene()->isPaused());

    bool resumed = false;
    bool stillShown = false;
    bool overlayGone = false;
    // The context is old, so the connection goes with the game; the lambda records the scene at
    // the moment the game is told to resume.
    QObject::connect(old, &SudokuGame::paused, old, [&](bool paused) {
        if (paused)
            return;
        resumed = true;
        stillShown = harness.scene()->currentGame() == old;
        overlayGone = !harness.scene()->pauseOverlay()->scene();
    });
    harness.action(NewGame)->trigger();
    harness.chooseLevel(5);

    // The old game was resumed while still shown and after the overlay left the scene, before the
    // new game took its place.
    QVERIFY(resumed);
    QVERIFY(stillShown);
    QVERIFY(overlayGone);
    QVERIFY(!old); // the scene deleted it when it installed the new game
    QVERIFY(!harness.action(PauseGame)->isChecked());
    QVERIFY(!harness.scene()->isPaused());
    QCOMPARE(harness.scene()->currentGame(), harness.game());
    QVERIFY(harness.waitForBoard());
}

void TestMainWindow::newGameWhileGenerating()
{
    WindowHarness harness;
    harness.chooseLevel(5);
    QPointer<SudokuGame> shown = harness.game();
    // At level 5 the game is still digging when chooseLevel returns.
    QVERIFY(shown->isWorking());

    // Three holes: (0, 0) wants 5, (4, 4) wants 5, (8, 8) wants 9.
    SudokuGame* waiting = harness.handImported(boardWithHoles({{0, 0}, {4, 4}, {8, 8}}));
    // While the shown game digs, the imported game waits: harness.game() is the newest game, while
    // the scene keeps showing the digging one.
    QCOMPARE(harness.game(), waiting);
    QCOMPARE(harness.scene()->waitingGame(), waiting);
    QCOMPARE(harness.scene()->currentGame(), shown.data());

    // Pause, reset and solve reach the waiting game, which ignores them.
    harness.action(PauseGame)->trigger();
    // The check mark follows the action, but the scene, still showing the digging game, does not
    // pause.
    QVERIFY(harness.action(PauseGame)->isChecked());
    QVERIFY(!harness.scene()->isPaused());
    // The second trigger clears the mark again before reset and solve are tried.
    harness.action(PauseGame)->trigger();
    harness.action(ResetGame)->trigger();
    harness.action(SolveGame)->trigger();
    // numberAt gives -1 for an open cell: solving left the waiting game's hole open.
    QCOMPARE(waiting->numberAt(0, 0), -1);

    // The shown game's requests that the window serves reach nothing any
    // more; those the scene serves still act.
    {
        // watch counts the dialogs that open while it lives.
        DialogWatch watch;
        shown->gaboutd();
        shown->loadImages();
        shown->csvInd();
        shown->csvExp();
        shown->gprint();
        shown->gshot();
        shown->userPic();
        QCOMPARE(watch.count, 0);
    }
    // Finishing the shown game leaves the view enabled.
    shown->finished(42);
    QVERIFY(harness.view()->isEnabled());
    const int mode = harness.scene()->currentDisplayMode();
    shown->setMDispx();
    // setMDispx steps the mode by mode % 5 + 1: 2 becomes 3, and 5 becomes 1.
    QCOMPARE(harness.scene()->currentDisplayMode(), mode % 5 + 1);

    // Once the puzzle is dug the waiting game is installed and played.
    QVERIFY(harness.waitForBoard());
    // The shown game is deleted when the waiting one takes its place.
    QVERIFY(!shown);
    QCOMPARE(harness.scene()->currentGame(), waiting);
    QCOMPARE(waiting->numberAt(0, 0), -1);
    QVERIFY(harness.scene()->element(0, 0)->isEnabled());
    // Its hole is still open and enabled; a final choice of 5, the digit it wants, sets it.
    waiting->setFinalChoice(0, 0, 5);
    QCOMPARE(waiting->numberAt(0, 0), 5);
    // The window's own requests now reach it: the about display opens.
    DialogWatch watch;
    waiting->gaboutd();
    QCOMPARE(watch.count, 1);
}

void TestMainWindow::pauseAskedWhileDigging_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Pause game") << "action";
    // What the application does when it loses the focus.
    QTest::newRow("focus lost") << "focus";
    // A menu-button function that the window serves pauses first.
    QTest::newRow("CSV export asked") << "export";
}

// The check mark and the clock agree once the puzzle has been dug: the game
// starts paused, and every later pause stops its clock.
void TestMainWindow::pauseAskedWhileDigging()
{
    QFETCH(QString, how);

    WindowHarness harness;
    harness.chooseLevel(5);
    SudokuGame* game = harness.game();
    QVERIFY(game->isWorking());
    QAction* pause = harness.action(PauseGame);
    // Each way asks for a pause while the game is still digging.
    if (how == "action")
        pause->trigger();
    else if (how == "focus")
        harness.window->pauseRunningGame();
    else
        game->csvExp();
    // The check mark is set at once, before any board exists.
    QVERIFY(pause->isChecked());

    QSignalSpy ticks(game, &SudokuGame::durationUpdated);
    QVERIFY(harness.waitForBoard());
    // Polled, because the pause can reach the scene only after the board arrives.
    QTRY_VERIFY(harness.scene()->isPaused());
    QVERIFY(pause->isChecked());
    QVERIFY(!clockRuns(game));
    QCOMPARE(harness.scene()->pauseOverlay()->scene(), harness.scene());

    // The player resumes as after any pause, and the clock ticks.
    pause->trigger();
    QVERIFY(!harness.scene()->isPaused());
    QVERIFY(clockRuns(game));
    ticks.clear();
    // A tick within three seconds shows the one-second clock runs again.
    QVERIFY(ticks.wait(3000));

    // A dialog opened now pauses the game like any other.
    harness.action(NewGame)->trigger();
    QVERIFY(pause->isChecked());
    QVERIFY(!clockRuns(game));
    QVERIFY(harness.scene()->isPaused());
    // Rejected so that no dialog stays open when the test ends.
    harness.dialog()->reject();
}

void TestMainWindow::solveWhileGeneratingDoesNothing()
{
    WindowHarness harness;
    harness.chooseLevel(5);
    QVERIFY(harness.game()->isWorking());
    harness.action(SolveGame)->trigger();
    QVERIFY(harness.waitForBoard());
    // The solve asked for during digging had no effect: the board is the dug puzzle and not full.
    QVERIFY(!isFull(*harness.game()->board()));
    QCOMPARE(*harness.game()->board(), *harness.game()->generatedBoard());
}

void TestMainWindow::solveFillsTheBoard()
{
    WindowHarness harness;
    const Board puzzle = boardWithHoles({{0, 0}, {4, 4}, {8, 8}, {2, 7}});
    SudokuGame* game = harness.handImported(puzzle);
    QSignalSpy finished(game, &SudokuGame::finished);
    // (0, 0) wants 5, so 1 is wrong; solving must overwrite it.
    game->setFinalChoice(0, 0, 1); // a wrong number goes with the reset

    harness.action(SolveGame)->trigger();
    QCOMPARE(*game->board(), boardFromString(QString::fromLatin1(solvedBoardText())));
    QCOMPARE(harness.scene()->element(4, 4)->finalNumber(), 5);
    // Solving fills the board without finishing the game: finished is never emitted.
    QVERIFY(!game->isFinished());
    QCOMPARE(finished.count(), 0);
}

// The whole road through input events, as a player takes it.
void TestMainWindow::playAsAPlayer()
{
    WindowHarness harness;
    MainWindow* window = harness.window;
    QVERIFY(QTest::qWaitForWindowExposed(harness.dialog()));
    // Nothing is stored after init, so the spin box starts at 1 and four Up keys reach 5; Return
    // accepts.
    auto* spinBox = harness.dialog()->findChild<QSpinBox*>();
    for (int i = 0; i < 4; ++i)
        QTest::keyClick(spinBox, Qt::Key_Up);
    QTest::keyClick(spinBox, Qt::Key_Return);
    QVERIFY(harness.game());
    QCOMPARE(harness.game()->difficulty, 5);
    QVERIFY(harness.waitForBoard());
    // Key events go to the active window, so the test waits until the window is active.
    QVERIFY(QTest::qWaitForWindowActive(window));

    SudokuGame* game = harness.game();
    SudokuScene* scene = harness.scene();
    QWidget* viewport = harness.view()->viewport();
    const Board givens = *game->generatedBoard();
    const Board solution = solved(givens);

    // open lists the empty cells row by row, y outer; with at least two, first and last are
    // different cells.
    QList<QPoint> open;
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 9; ++x)
            if (givens[x][y] == 0)
                open << QPoint(x, y);
    QVERIFY(open.size() >= 2);
    // Maps a point local to a cell item through scene coordinates into viewport coordinates, where
    // the mouse events go.
    const auto inCell = [&](const QPoint& cell, const QPointF& local) {
        return harness.view()->mapFromScene(scene->element(cell.x(), cell.y())->mapToScene(local));
    };

    // A digit key on the cell under the pointer sets its number.
    const QPoint first = open.first();
    // Hovering at (25, 25) inside the cell gives it focus; QTRY waits for that to happen.
    QTest::mouseMove(viewport, inCell(first, QPointF(25, 25)));
    QTRY_COMPARE(scene->focusItem(), scene->element(first.x(), first.y()));
    // The digit comes from the solution, so the entry is a correct one.
    const int digit = solution[first.x()][first.y()];
    QTest::keyClick(harness.view(), Qt::Key(Qt::Key_0 + digit));
    QCOMPARE(game->numberAt(first.x(), first.y()), digit);
    QCOMPARE(scene->element(first.x(), first.y())->finalNumber(), digit);

    // A click sets a pencil mark, Ctrl and a digit another.
    const QPoint second = open.last();
    // A click at (10, 10) sets the first pencil mark, index 0; Ctrl+9 later sets index 8.
    QTest::mouseClick(viewport, Qt::LeftButton, Qt::NoModifier, inCell(second, QPointF(10, 10)));
    QVERIFY(game->choices(second.x(), second.y())[0]);
    QTest::mouseMove(viewport, inCell(second, QPointF(25, 25)));
    QTRY_COMPARE(scene->focusItem(), scene->element(second.x(), second.y()));
    QTest::keyClick(harness.view(), Qt::Key_9, Qt::ControlModifier);
    QVERIFY(game->choices(second.x(), second.y())[8]);

    // Pause and resume through the menu.
    QMenuBar* bar = window->menuBar();
    QMenu* menu = harness.menu();
    // Opens the menu by clicking the bar's only entry, clicks the wanted action inside it, then
    // waits for the menu to close.
    const auto choose = [&](MenuEntry entry) {
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier,
                          bar->actionGeometry(bar->actions().first()).center());
        QTRY_VERIFY(menu->isVisible());
        QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier,
                          menu->actionGeometry(harness.action(entry)).center());
        QTRY_VERIFY(!menu->isVisible());
    };
    // Through the menu, pause shows the overlay, and choosing it again resumes.
    choose(PauseGame);
    QVERIFY(harness.action(PauseGame)->isChecked());
    QCOMPARE(scene->pauseOverlay()->scene(), scene);
    choose(PauseGame);
    QVERIFY(!harness.action(PauseGame)->isChecked());
    QVERIFY(!scene->isPaused());

    // Solve fills the board with the solution.
    choose(SolveGame);
    // Solve writes the solution, and once more the game does not count as finished.
    QCOMPARE(*game->board(), solution);
    QVERIFY(isFull(*game->board()));
    QVERIFY(!game->isFinished());
}

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
