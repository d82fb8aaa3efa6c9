// The board view: resizes reach the scene, the view draws the same under a
// right-to-left layout, and a whole game is played through mouse and key
// events on the view.

#include "itemrender.h"
#include "scenefixture.h"
#include "testsettings.h"

#include "pauseoverlay.h"

#include <QScopeGuard>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

// The centre of pencil mark n in a cell.
QPointF markCentre(int n)
{
    const int c = (n - 1) % 3;
    const int r = (n - 1) / 3;
    return QPointF(15 * c + 10, 15 * r + 10);
}

bool hasMark(const SudokuGame* game, int x, int y, int n)
{
    return game->choices(x, y)[n - 1] != 0;
}

} // namespace

class TestSudokuView : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void resizeReachesTheScene_data();
    void resizeReachesTheScene();
    void resizeWhilePausedScalesTheOverlay();
    void backgroundColour();
    void rightToLeftDrawsTheSame_data();
    void rightToLeftDrawsTheSame();
    void playAWholeGame();

private:
    std::unique_ptr<TestSettingsStore> store;
};

void TestSudokuView::initTestCase()
{
    store = std::make_unique<TestSettingsStore>();
}

void TestSudokuView::resizeReachesTheScene_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<double>("scale");

    QTest::newRow("design size") << QSize(576, 459) << 1.0;
    QTest::newRow("twice the design size") << QSize(1152, 918) << 2.0;
    QTest::newRow("wide") << QSize(1000, 459) << 1.0;
}

void TestSudokuView::resizeReachesTheScene()
{
    QFETCH(QSize, size);
    QFETCH(double, scale);

    SceneHarness harness;
    harness.handImported(boardWithHoles({{4, 4}}));
    SudokuView* view = harness.showView(QSize(300, 300));
    harness.resizeViewport(size);
    // The scene takes the size of the viewport, the view less its frame, so
    // it shows without scroll bars.
    QCOMPARE(view->viewport()->size(), size);
    QCOMPARE(harness.scene->sceneRect(), QRectF(QPointF(0, 0), QSizeF(size)));
    QVERIFY(!view->horizontalScrollBar()->isVisible());
    QVERIFY(!view->verticalScrollBar()->isVisible());
    QCOMPARE(harness.scene->currentItemScale(), scale);
    QCOMPARE(harness.cell(8, 8)->pos(), QPointF(417, 417) * scale);
}

void TestSudokuView::resizeWhilePausedScalesTheOverlay()
{
    SceneHarness harness;
    harness.handImported(boardWithHoles({{4, 4}}));
    SudokuView* view = harness.showView(QSize(576, 459));
    harness.pauseAction.setChecked(true);

    harness.resizeViewport(QSize(1152, 918));
    QCOMPARE(view->viewport()->width(), 1152);
    QCOMPARE(harness.scene->pauseOverlay()->transform().m11(), 2.0);
    QCOMPARE(harness.scene->pauseOverlay()->pos(), QPointF(0, 0));

    harness.pauseAction.setChecked(false);
    QVERIFY(qFuzzyCompare(harness.scene->pauseOverlay()->transform().m11(), 1.0));
    QCOMPARE(harness.scene->currentItemScale(), 2.0);
}

void TestSudokuView::backgroundColour()
{
    // Beside the scene rect the view shows its own background.
    SceneHarness harness;
    SudokuView* view = harness.showView(QSize(576, 459));
    harness.scene->setSceneRect(-2000, -2000, 100, 100);
    const QImage shot = view->viewport()->grab().toImage();
    QCOMPARE(shot.pixelColor(shot.width() - 5, shot.height() - 5), QColor(170, 218, 238));
}

void TestSudokuView::rightToLeftDrawsTheSame_data()
{
    QTest::addColumn<bool>("wholeApplication"); // false: the view alone
    QTest::addColumn<bool>("paused");

    QTest::newRow("application") << true << false;
    QTest::newRow("view") << false << false;
    QTest::newRow("application, paused") << true << true;
}

void TestSudokuView::rightToLeftDrawsTheSame()
{
    // A right-to-left catalogue turns the whole application; the items keep
    // their design positions all the same.
    QFETCH(bool, wholeApplication);
    QFETCH(bool, paused);
    const auto restore = qScopeGuard([] { QGuiApplication::setLayoutDirection(Qt::LeftToRight); });

    SceneHarness harness;
    SudokuHUD* hud = harness.scene->headsUpDisplay();
    // Long enough to run into the panel's right part; in a right-to-left
    // paragraph its full stop would go to the front.
    hud->setPlayerName(QStringLiteral("Mira Bel."));
    SudokuGame* game = harness.handImported(boardWithHoles({{0, 0}, {4, 4}, {8, 8}}));
    // Wide enough for the whole panel, at the design scale.
    SudokuView* view = harness.showView(QSize(700, 459));
    harness.key(4, 4, Qt::Key_1); // a wrong number: red letters
    harness.focus(0, 8);
    // The clock stands still, so both pictures show the same time.
    QTimer* clock = game->findChild<QTimer*>();
    QVERIFY(clock);
    clock->stop();
    hud->duration(754);
    harness.pauseAction.setChecked(paused);
    QVERIFY(hud->isLoaded());
    harness.settle();
    const QImage leftToRight = view->viewport()->grab().toImage();

    // The fixture reaches what a mirrored layout would move: the name's
    // right part, the counts and the letters.
    const QPointF panel = hud->pos();
    const auto inPanel = [&](const QRect& rect) {
        return QRect(view->mapFromScene(panel + rect.topLeft()), rect.size());
    };
    QVERIFY(countPixels(leftToRight, inPanel(QRect(110, 326, 40, 40)), qRgb(56, 165, 211)) > 0);
    QVERIFY(countPixels(leftToRight, inPanel(QRect(20, 346, 100, 50)), qRgb(80, 80, 80)) > 0);
    QVERIFY(countPixels(leftToRight, inPanel(QRect(12, 418, 32, 37)), qRgb(226, 6, 30)) > 0);

    if (wholeApplication)
        QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    else
        view->setLayoutDirection(Qt::RightToLeft);
    harness.settle();
    QCOMPARE(view->layoutDirection(), Qt::RightToLeft);
    QCOMPARE(harness.scene->isPaused(), paused);
    QCOMPARE(hud->shownDuration(), 754u);
    const QImage rightToLeft = view->viewport()->grab().toImage();
    QCOMPARE(rightToLeft, leftToRight);
}

void TestSudokuView::playAWholeGame()
{
    SceneHarness harness;
    SudokuView* view = harness.showView(QSize(576, 459));
    // Three holes: (0, 0) wants 5, (4, 4) wants 5, (8, 8) wants 9.
    SudokuGame* game = harness.handImported(boardWithHoles({{0, 0}, {4, 4}, {8, 8}}));
    SudokuHUD* hud = harness.scene->headsUpDisplay();
    QSignalSpy validity(game, &SudokuGame::validityChanged);
    QSignalSpy finished(game, &SudokuGame::finished);
    QWidget* viewport = view->viewport();

    // A click toggles the pencil mark under the pointer, on and off.
    QTest::mouseClick(viewport, Qt::LeftButton, Qt::NoModifier,
                      harness.viewPointInCell(0, 0, markCentre(7)));
    QVERIFY(hasMark(game, 0, 0, 7));
    QVERIFY(harness.cell(0, 0)->hasChoice(7));
    QTest::mouseClick(viewport, Qt::RightButton, Qt::NoModifier,
                      harness.viewPointInCell(0, 0, markCentre(7)));
    QVERIFY(!hasMark(game, 0, 0, 7));

    // Ctrl and a digit marks too; a given cell takes nothing.
    harness.key(0, 0, Qt::Key_3, Qt::ControlModifier);
    QVERIFY(hasMark(game, 0, 0, 3));
    harness.key(1, 0, Qt::Key_9);
    QCOMPARE(harness.cell(1, 0)->finalNumber(), 3);

    // A double-click on a pencil mark makes it the final number.
    QTest::mouseDClick(viewport, Qt::LeftButton, Qt::NoModifier,
                       harness.viewPointInCell(0, 0, markCentre(5)));
    QCOMPARE(harness.cell(0, 0)->finalNumber(), 5);
    QVERIFY(hasMark(game, 0, 0, 3)); // the marks stay beneath the number

    // A wrong number shows on the heads-up display, and so does its fix.
    harness.key(4, 4, Qt::Key_1);
    QCOMPARE(harness.cell(4, 4)->finalNumber(), 1);
    QVERIFY(!validity.isEmpty());
    QCOMPARE(validity.last().first().toBool(), false);
    harness.key(4, 4, Qt::Key_Backspace);
    QCOMPARE(harness.cell(4, 4)->finalNumber(), -1);
    QCOMPARE(validity.last().first().toBool(), true);

    // Hints for the last hole, then pause behind the overlay and resume.
    harness.key(8, 8, Qt::Key_H);
    for (int n = 1; n <= 9; ++n)
        QCOMPARE(harness.cell(8, 8)->hasChoice(n), n == 9);
    harness.pauseAction.setChecked(true);
    QCOMPARE(harness.scene->pauseOverlay()->scene(), harness.scene);
    harness.key(4, 4, Qt::Key_5);
    QCOMPARE(harness.cell(4, 4)->finalNumber(), -1);
    QTest::mouseDClick(viewport, Qt::LeftButton, Qt::NoModifier, harness.viewPoint(QPointF(100, 100)));
    QVERIFY(!harness.scene->isPaused());

    // Zoom in to the cell and play on there.
    harness.key(4, 4, Qt::Key_0);
    QCOMPARE(harness.scene->currentZoomLevel(), 2);
    QCOMPARE(harness.scene->focusItem(), harness.cell(4, 4));
    QTest::keyClick(view, Qt::Key_5);
    QCOMPARE(harness.cell(4, 4)->finalNumber(), 5);
    QCOMPARE(finished.count(), 0);

    // The clock reaches the heads-up display.
    QTRY_VERIFY_WITH_TIMEOUT(hud->shownDuration() >= 1, 3000);

    harness.key(8, 8, Qt::Key_9);
    QCOMPARE(finished.count(), 1);
    QVERIFY(game->isFinished());
}

QTEST_MAIN(TestSudokuView)
#include "tst_sudokuview.moc"
