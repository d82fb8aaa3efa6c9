// Handing games to the scene: installation at once or after the shown game's
// generation, the cells' wiring after many games, the copy of the game's
// state into the cells, hints, the display switches and the pause overlay.

#include "scenefixture.h"
#include "testsettings.h"

#include "pauseoverlay.h"

#include <QSettings>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

const int generationTimeout = 10000;

// Few givens, so a hint shows several candidates: (0, 0) may hold anything
// but 3 (its row) and 8 (its column).
Board sparseBoard()
{
    Board board;
    board[1][0] = 3;
    board[0][5] = 8;
    board[4][4] = 7;
    return board;
}

bool boardCellsEnabled(const SceneHarness& harness, bool enabled)
{
    for (int x = 0; x < 9; ++x)
        for (int y = 0; y < 9; ++y)
            if (harness.cell(x, y)->isEnabled() != enabled)
                return false;
    return true;
}

QList<int> marksOf(const SudokuGame* game, int x, int y)
{
    QList<int> marks;
    const char* flags = game->choices(x, y);
    for (int n = 1; n <= 9; ++n)
        if (flags[n - 1])
            marks << n;
    return marks;
}

} // namespace

class TestSceneWiring : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void firstGameIsInstalledAtOnce();
    void generatingGameKeepsCellsDisabled();
    void gameHandedOverWhileGeneratingWaits();
    void gameHandedOverWhilePausedIsInstalledAtOnce();
    void sameGameHandedOverAgainIsKept();
    void cellsReachEachReceiverOnceAfterManyGames();
    void hints();
    void switches_data();
    void switches();
    void switchRepaintsThePanelAtItsScale();
    void pauseOverlayFollowsTheGame();
    void doubleClickResumes_data();
    void doubleClickResumes();
    void displayModeCycle();

private:
    std::unique_ptr<TestSettingsStore> store;
};

void TestSceneWiring::initTestCase()
{
    store = std::make_unique<TestSettingsStore>();
}

void TestSceneWiring::init()
{
    store->clear();
}

void TestSceneWiring::firstGameIsInstalledAtOnce()
{
    SceneHarness harness;
    QImage printButton(3, 3, QImage::Format_RGB32);
    printButton.fill(Qt::magenta);
    harness.scene->images[20] = printButton;
    QSignalSpy active(harness.scene, &SudokuScene::gameIsActive);
    const Board board = boardWithHoles({{0, 0}, {4, 4}, {8, 8}});
    SudokuGame* game = new SudokuGame(new Board(board));

    harness.scene->setGame(game);

    QCOMPARE(active.count(), 1);
    QCOMPARE(active.first().first().toBool(), true);
    QCOMPARE(harness.scene->currentGame(), game);
    QVERIFY(harness.scene->headsUpDisplay()->isLoaded());
    QCOMPARE(harness.scene->headsUpDisplay()->shownDifficulty(), -1);
    QVERIFY(boardCellsEnabled(harness, true));
    for (int x = 0; x < 9; ++x) {
        for (int y = 0; y < 9; ++y) {
            SudokuElement* cell = harness.cell(x, y);
            const int value = board[x][y];
            QCOMPARE(cell->isGenerated(), value > 0);
            QCOMPARE(cell->finalNumber(), value > 0 ? value : -1);
            QCOMPARE(cell->currentDisplayMode(), 3);
            QCOMPARE(cell->currentLetters(), QString("ABCDEFGHI"));
        }
    }
    // Menu buttons: their row plus one, so that their digit key sends the
    // request; the display-mode button previews the next mode.
    for (int x = 9; x <= 10; ++x)
        for (int y = 0; y < 6; ++y)
            QCOMPARE(harness.cell(x, y)->finalNumber(), y + 1);
    QCOMPARE(harness.cell(9, 0)->currentDisplayMode(), 4);
    QCOMPARE(harness.cell(9, 4)->currentDisplayMode(), 4);
    QCOMPARE(harness.cell(9, 5)->currentDisplayMode(), 4);
    QCOMPARE(harness.cell(9, 5)->currentLetters(), harness.scene->headsUpDisplay()->playerName());
    QCOMPARE(harness.cell(10, 3)->currentDisplayMode(), 3);
    // The cells get their pictures in a form that the raster engine draws
    // fastest (premultiplied, or opaque), one copy shared by all cells.
    const QImage button = harness.scene->images[20].convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int k = 0; k < 9; ++k) {
        const QImage::Format format = harness.cell(10, 2)->image(k).format();
        QVERIFY(format == QImage::Format_ARGB32_Premultiplied || format == QImage::Format_RGB32);
        QCOMPARE(harness.cell(10, 2)->image(k).convertToFormat(QImage::Format_ARGB32_Premultiplied), button);
        QCOMPARE(harness.cell(10, 2)->image(k).cacheKey(), harness.cell(10, 2)->image(0).cacheKey());
    }
    QCOMPARE(harness.cell(0, 0)->image(4).cacheKey(), harness.cell(8, 8)->image(4).cacheKey());
}

void TestSceneWiring::generatingGameKeepsCellsDisabled()
{
    SceneHarness harness;
    const Board board = boardWithHoles({{0, 0}, {1, 0}});
    harness.handImported(board);
    QPointer<SudokuGame> generated = new SudokuGame(1);
    harness.hand(generated);

    QCOMPARE(harness.scene->currentGame(), generated.data());
    QVERIFY(generated->isWorking());
    QVERIFY(!harness.scene->headsUpDisplay()->isLoaded());
    QVERIFY(boardCellsEnabled(harness, false));
    QVERIFY(harness.cell(9, 0)->isEnabled());
    // No numbers while the worker fills the board; the given flags are
    // still those of the previous game.
    for (int x = 0; x < 9; ++x) {
        for (int y = 0; y < 9; ++y) {
            QCOMPARE(harness.cell(x, y)->finalNumber(), -1);
            QCOMPARE(harness.cell(x, y)->isGenerated(), board[x][y] > 0);
        }
    }
    // Appearance changes and hint requests meanwhile do not touch the board
    // under generation; the changes show once it is ready.
    harness.scene->setMDispx();
    QCOMPARE(harness.cell(0, 0)->currentDisplayMode(), 3);
    QMetaObject::invokeMethod(harness.scene, "loadHints", Q_ARG(int, 2), Q_ARG(int, 2));
    QVERIFY(marksOf(generated, 2, 2).isEmpty());

    QTRY_VERIFY_WITH_TIMEOUT(harness.scene->headsUpDisplay()->isLoaded(), generationTimeout);
    QVERIFY(boardCellsEnabled(harness, true));
    QCOMPARE(harness.cell(0, 0)->currentDisplayMode(), 4);
    const Board* givens = generated->generatedBoard();
    QVERIFY(givens);
    for (int x = 0; x < 9; ++x) {
        for (int y = 0; y < 9; ++y) {
            const int value = (*givens)[x][y];
            QCOMPARE(harness.cell(x, y)->isGenerated(), value > 0);
            QCOMPARE(harness.cell(x, y)->finalNumber(), value > 0 ? value : -1);
        }
    }
}

void TestSceneWiring::gameHandedOverWhileGeneratingWaits()
{
    SceneHarness harness;
    QPointer<SudokuGame> first = harness.handImported(boardWithHoles({{0, 0}}));
    QPointer<SudokuGame> generating = new SudokuGame(1);
    harness.hand(generating);
    QVERIFY(first.isNull());
    QSignalSpy active(harness.scene, &SudokuScene::gameIsActive);

    // When the generation ends the generating game is still the one shown
    // and re-synchronised; the waiting one follows from the event loop.
    bool shownAtReady = false;
    bool installPending = false;
    bool cellsEnabledAtReady = false;
    QObject::connect(generating, &SudokuGame::ready, harness.scene, [&]() {
        shownAtReady = harness.scene->currentGame() == generating;
        installPending = harness.scene->isAnimating();
        cellsEnabledAtReady = boardCellsEnabled(harness, true);
    });

    QPointer<SudokuGame> second = new SudokuGame(new Board(boardWithHoles({{1, 1}})));
    harness.hand(second);
    QCOMPARE(harness.scene->currentGame(), generating.data());
    QCOMPARE(harness.scene->waitingGame(), second.data());

    // A newer game replaces the waiting one, which never started.
    harness.showSolvability = false;
    QPointer<SudokuGame> third = new SudokuGame(new Board(boardWithHoles({{2, 2}})));
    harness.hand(third);
    QVERIFY(second.isNull());
    QVERIFY(!generating.isNull());
    QCOMPARE(harness.scene->waitingGame(), third.data());
    QCOMPARE(active.count(), 0);

    QTRY_COMPARE_WITH_TIMEOUT(harness.scene->currentGame(), third.data(), generationTimeout);
    QVERIFY(shownAtReady);
    QVERIFY(installPending);
    QVERIFY(cellsEnabledAtReady);
    QVERIFY(generating.isNull());
    QVERIFY(harness.scene->waitingGame() == nullptr);
    QCOMPARE(active.count(), 1);
    // The waiting game takes the switches applied when it was handed over.
    QVERIFY(third->validitySwitch);
    QVERIFY(!third->solvabilitySwitch);
    QVERIFY(third->statsSwitch);
    QCOMPARE(harness.cell(2, 2)->finalNumber(), -1);
    QCOMPARE(harness.cell(0, 0)->finalNumber(), 5);
    QVERIFY(boardCellsEnabled(harness, true));
}

void TestSceneWiring::gameHandedOverWhilePausedIsInstalledAtOnce()
{
    SceneHarness harness;
    harness.handImported(boardWithHoles({{0, 0}}));
    harness.pauseAction.setChecked(true);
    QVERIFY(harness.scene->isPaused());

    // Straight to the scene, without the main window's resume first.
    SudokuGame* next = new SudokuGame(new Board(boardWithHoles({{3, 3}})));
    harness.scene->setGame(next);

    QCOMPARE(harness.scene->currentGame(), next);
    QVERIFY(!harness.scene->isPaused());
    QVERIFY(harness.scene->pauseOverlay()->scene() == nullptr);
    // The input filter went with the overlay: a key reaches the cell again.
    QSignalSpy changed(next, &SudokuGame::changed);
    harness.key(3, 3, Qt::Key_4);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(harness.cell(3, 3)->finalNumber(), 4);
}

void TestSceneWiring::sameGameHandedOverAgainIsKept()
{
    SceneHarness harness;
    QPointer<SudokuGame> game = harness.handImported(boardWithHoles({{0, 0}}));
    QSignalSpy active(harness.scene, &SudokuScene::gameIsActive);
    harness.scene->setGame(game);
    harness.scene->setGame(nullptr);
    QVERIFY(!game.isNull());
    QCOMPARE(harness.scene->currentGame(), game.data());
    QCOMPARE(active.count(), 0);
}

void TestSceneWiring::cellsReachEachReceiverOnceAfterManyGames()
{
    SceneHarness harness;
    harness.showView();
    QList<QPointer<SudokuGame>> games;
    auto install = [&](int count) {
        for (int i = 0; i < count; ++i)
            games << harness.handImported(boardWithHoles({{4, 4}, {5, 5}}));
    };

    // A zoom request that reached the scene once per installation would
    // cycle the three levels; after two games it would land on level 3.
    install(2);
    harness.key(4, 4, Qt::Key_0);
    QCOMPARE(harness.scene->currentZoomLevel(), 2);
    harness.key(4, 4, Qt::Key_0);
    harness.key(4, 4, Qt::Key_0);
    QCOMPARE(harness.scene->currentZoomLevel(), 1);

    install(8);
    for (int i = 0; i < 9; ++i)
        QVERIFY(games.at(i).isNull());
    SudokuGame* tenth = games.last();
    QCOMPARE(harness.scene->currentGame(), tenth);

    harness.key(4, 4, Qt::Key_0);
    QCOMPARE(harness.scene->currentZoomLevel(), 2);

    // One hint request, one change; one move, one change and one report.
    QSignalSpy changed(tenth, &SudokuGame::changed);
    harness.key(5, 5, Qt::Key_H);
    QCOMPARE(changed.count(), 1);
    QSignalSpy validity(tenth, &SudokuGame::validityChanged);
    harness.key(5, 5, Qt::Key_1); // wrong: 1 is already in that row
    QCOMPARE(changed.count(), 2);
    QCOMPARE(validity.count(), 1);
    QCOMPARE(harness.cell(5, 5)->finalNumber(), 1);
}

void TestSceneWiring::hints()
{
    SceneHarness harness;
    harness.showView();
    SudokuGame* game = harness.handImported(sparseBoard());

    harness.key(0, 0, Qt::Key_H);
    QCOMPARE(marksOf(game, 0, 0), (QList<int>{1, 2, 4, 5, 6, 7, 9}));
    for (int n : {1, 2, 4, 5, 6, 7, 9})
        QVERIFY(harness.cell(0, 0)->hasChoice(n));
    QVERIFY(!harness.cell(0, 0)->hasChoice(3));

    // A cell holding the player's number has no digit left to place.
    harness.key(2, 2, Qt::Key_1, Qt::ControlModifier);
    harness.key(2, 2, Qt::Key_2, Qt::ControlModifier);
    QCOMPARE(marksOf(game, 2, 2), (QList<int>{1, 2}));
    harness.key(2, 2, Qt::Key_5);
    QCOMPARE(harness.cell(2, 2)->finalNumber(), 5);
    harness.key(2, 2, Qt::Key_H);
    QVERIFY(marksOf(game, 2, 2).isEmpty());
    harness.key(2, 2, Qt::Key_Backspace);
    QCOMPARE(harness.cell(2, 2)->finalNumber(), -1);
    for (int n = 1; n <= 9; ++n)
        QVERIFY(!harness.cell(2, 2)->hasChoice(n));

    // The hint key on a menu button asks for nothing.
    QSignalSpy changed(game, &SudokuGame::changed);
    harness.key(10, 2, Qt::Key_H);
    QMetaObject::invokeMethod(harness.scene, "loadHints", Q_ARG(int, 9), Q_ARG(int, 9));
    QCOMPARE(changed.count(), 0);

    // Hints for the whole board in one go.
    QMetaObject::invokeMethod(harness.scene, "loadAllHints", Q_ARG(int, 0), Q_ARG(int, 0));
    QCOMPARE(changed.count(), 81);
    QCOMPARE(marksOf(game, 4, 4), QList<int>());
    QCOMPARE(marksOf(game, 0, 5), QList<int>());
    QCOMPARE(marksOf(game, 0, 0), (QList<int>{1, 2, 4, 5, 6, 7, 9}));
}

namespace {
enum Switch { Validity, Solvability, Stats };
}

void TestSceneWiring::switches_data()
{
    QTest::addColumn<int>("which");
    QTest::addColumn<QString>("key");

    QTest::newRow("validity") << int(Validity) << "hud/validity";
    QTest::newRow("solvability") << int(Solvability) << "hud/solvability";
    QTest::newRow("statistics") << int(Stats) << "hud/stats";
}

void TestSceneWiring::switches()
{
    QFETCH(int, which);
    QFETCH(QString, key);

    SceneHarness harness;
    SudokuGame* game = harness.handImported(boardWithHoles({{0, 0}, {1, 1}}));
    SudokuScene* scene = harness.scene;
    SudokuHUD* hud = scene->headsUpDisplay();

    auto apply = [&](bool on) {
        switch (which) {
        case Validity: scene->validityEnabled(on); break;
        case Solvability: scene->solvabilityEnabled(on); break;
        default: scene->statsEnabled(on); break;
        }
    };
    auto shown = [&]() {
        switch (which) {
        case Validity: return hud->isShowingValidity();
        case Solvability: return hud->isShowingSolvability();
        default: return hud->isShowingStats();
        }
    };
    auto gameSwitch = [&]() {
        switch (which) {
        case Validity: return game->validitySwitch;
        case Solvability: return game->solvabilitySwitch;
        default: return game->statsSwitch;
        }
    };
    QSignalSpy validity(game, &SudokuGame::validityChanged);
    QSignalSpy solvability(game, &SudokuGame::solvabilityChanged);
    QSignalSpy stats(game, &SudokuGame::statsChanged);
    QSignalSpy working(game, &SudokuGame::working);
    auto reported = [&]() {
        switch (which) {
        case Validity: return validity.count();
        case Solvability: return solvability.count();
        default: return stats.count();
        }
    };

    // Off: stored and shown at once, without running any check.
    apply(false);
    QVERIFY(!shown());
    QVERIFY(!gameSwitch());
    QCOMPARE(QSettings().value(key, true).toBool(), false);
    QCOMPARE(working.count(), 0);
    QCOMPARE(validity.count() + solvability.count() + stats.count(), 0);

    // On: the game reports the value at once, even though it did not change.
    hud->setDifficulty(4);
    apply(true);
    QVERIFY(shown());
    QVERIFY(gameSwitch());
    QCOMPARE(QSettings().value(key, false).toBool(), true);
    QVERIFY(reported() >= 1);
    if (which == Stats)
        QCOMPARE(hud->shownDifficulty(), -1);
    else
        QCOMPARE(hud->shownDifficulty(), 4);
}

void TestSceneWiring::switchRepaintsThePanelAtItsScale()
{
    SceneHarness harness;
    harness.handImported(boardWithHoles({{0, 0}}));
    harness.scene->fitToView(1152, 918);
    QCoreApplication::processEvents();

    QSignalSpy repainted(harness.scene, &QGraphicsScene::changed);
    harness.scene->statsEnabled(false);
    QTRY_VERIFY(!repainted.isEmpty());
    QRectF area;
    for (const QList<QVariant>& emission : std::as_const(repainted))
        for (const QRectF& rect : emission.first().value<QList<QRectF>>())
            area |= rect;
    // The statistics shown before must be painted over where the panel now
    // stands, not where it stood at scale 1.
    const QRectF panel = harness.scene->headsUpDisplay()->sceneBoundingRect();
    QVERIFY2(area.contains(panel.adjusted(10 * 2, 0, 0, 0)),
             qPrintable(QString("repainted %1,%2 %3x%4")
                            .arg(area.x()).arg(area.y()).arg(area.width()).arg(area.height())));
}

void TestSceneWiring::pauseOverlayFollowsTheGame()
{
    SceneHarness harness;
    SudokuGame* game = harness.handImported(boardWithHoles({{0, 0}}));
    SudokuScene* scene = harness.scene;
    PauseOverlay* overlay = scene->pauseOverlay();
    scene->fitToView(1152, 918);

    // A repeated pause shows one overlay, at the scale in force.
    game->pause(true);
    game->pause(true);
    QVERIFY(scene->isPaused());
    QCOMPARE(overlay->scene(), scene);
    QCOMPARE(overlay->transform().m11(), 2.0);
    QCOMPARE(overlay->transform().m22(), 2.0);

    // Resized while paused: the overlay scales with the board.
    scene->fitToView(576, 459);
    QCOMPARE(overlay->transform().m11(), 1.0);
    scene->fitToView(1728, 1377);
    QCOMPARE(overlay->transform().m11(), 3.0);

    // Resumed, its own transformation is as before pausing, also after a
    // repeated resume.
    game->pause(false);
    game->pause(false);
    QVERIFY(!scene->isPaused());
    QVERIFY(overlay->scene() == nullptr);
    QVERIFY(qFuzzyCompare(overlay->transform().m11(), 1.0));
    QVERIFY(qFuzzyCompare(overlay->transform().m22(), 1.0));
}

void TestSceneWiring::doubleClickResumes_data()
{
    QTest::addColumn<QPointF>("where");

    QTest::newRow("board") << QPointF(230, 230);
    QTest::newRow("menu button") << QPointF(490, 70);
    QTest::newRow("heads-up display") << QPointF(530, 400);
}

void TestSceneWiring::doubleClickResumes()
{
    QFETCH(QPointF, where);

    SceneHarness harness;
    harness.showView();
    SudokuGame* game = harness.handImported(boardWithHoles({{4, 4}}));
    harness.scene->fitToView(576, 459);
    QSignalSpy paused(game, &SudokuGame::paused);

    harness.pauseAction.setChecked(true);
    QCOMPARE(paused.count(), 1);
    QVERIFY(harness.scene->isPaused());

    // Input is swallowed while paused.
    QSignalSpy changed(game, &SudokuGame::changed);
    harness.key(4, 4, Qt::Key_5);
    QCOMPARE(changed.count(), 0);

    harness.doubleClickScene(where);
    QVERIFY(!harness.pauseAction.isChecked());
    QCOMPARE(paused.count(), 2);
    QCOMPARE(paused.last().first().toBool(), false);
    QVERIFY(!harness.scene->isPaused());
    QVERIFY(harness.scene->pauseOverlay()->scene() == nullptr);

    harness.key(4, 4, Qt::Key_5);
    QCOMPARE(harness.cell(4, 4)->finalNumber(), 5);
}

void TestSceneWiring::displayModeCycle()
{
    SceneHarness harness;
    harness.showView();
    harness.handImported(boardWithHoles({{0, 0}}));

    // Each press of the display-mode button (its digit key, 1) selects the
    // mode the button previewed; five presses come back to the start.
    const QList<int> modes{4, 5, 1, 2, 3};
    for (int mode : modes) {
        const int previewed = harness.cell(9, 0)->currentDisplayMode();
        harness.key(9, 0, Qt::Key_1);
        QCOMPARE(harness.scene->currentDisplayMode(), mode);
        QCOMPARE(previewed, mode);
        QCOMPARE(harness.cell(3, 7)->currentDisplayMode(), mode);
        QCOMPARE(harness.cell(9, 0)->currentDisplayMode(), mode % 5 + 1);
        QCOMPARE(harness.cell(9, 4)->currentDisplayMode(), 4);
        QCOMPARE(harness.cell(10, 0)->currentDisplayMode(), 3);
    }
    // The button press does not pause the game.
    QVERIFY(!harness.pauseAction.isChecked());
}

QTEST_MAIN(TestSceneWiring)
#include "tst_sudokuscene_wiring.moc"
