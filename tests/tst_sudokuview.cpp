// The board view: resizes reach the scene, and a whole game is played through
// mouse and key events on the view.

#include "scenefixture.h"
#include "testsettings.h"

#include "pauseoverlay.h"

#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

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
