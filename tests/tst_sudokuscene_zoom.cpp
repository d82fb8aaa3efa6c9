// Zoom steps, focus movement, fits to the view and rendering: every item
// stands at its design position times the item scale and is scaled by it.

#include "scenefixture.h"
#include "testsettings.h"

#include "pauseoverlay.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

// The item scale that zoom level 2 gives. zoomAfterFitIsTakenAgainstTheFittedScale divides it by
// the fitted 2.0, which gives the factor 0.7777777775 that cell positions move by.
const double levelTwoScale = 1.555555555;

// Every item in the scene against the start-up layout at the given scale.
QString layoutMismatch(const SudokuScene* scene, double scale)
{
    // The tolerance is relative, one millionth of the expected value, and never below an absolute
    // 1e-6. Large scaled coordinates at level 3 therefore pass despite rounding, while values near
    // zero must still be close.
    auto close = [](double a, double b) { return std::abs(a - b) < 1e-6 * std::max(1.0, std::abs(b)); };
    // Eleven columns take in the nine board columns and columns 9 and 10, which hold the buttons
    // that focusWraps moves through.
    for (int x = 0; x < 11; ++x) {
        for (int y = 0; y < 9; ++y) {
            const SudokuElement* cell = scene->element(x, y);
            // Elements that are in no scene are not checked.
            if (!cell->scene())
                continue;
            // Every element is held to one rule: its position is the design position times the
            // scale, and both diagonal transform entries equal the scale. The message names the
            // first element that breaks the rule.
            const QPointF expected = designPos(x, y) * scale;
            if (!close(cell->pos().x(), expected.x()) || !close(cell->pos().y(), expected.y())
                || !close(cell->transform().m11(), scale) || !close(cell->transform().m22(), scale))
                return QString("cell (%1, %2) at %3,%4 scaled %5")
                    .arg(x).arg(y).arg(cell->pos().x()).arg(cell->pos().y())
                    .arg(cell->transform().m11());
        }
    }
    // The heads-up display is checked the same way, but only its horizontal scale entry.
    const SudokuHUD* hud = scene->headsUpDisplay();
    const QPointF hudExpected = QPointF(457, 2) * scale;
    if (!close(hud->pos().x(), hudExpected.x()) || !close(hud->pos().y(), hudExpected.y())
        || !close(hud->transform().m11(), scale))
        return QString("heads-up display at %1,%2").arg(hud->pos().x()).arg(hud->pos().y());
    // An empty string means everything matched; callers test it with isEmpty in QVERIFY2.
    return QString();
}

QSize desktopSize()
{
    // The virtual geometry spans every screen of the primary screen's virtual desktop, so with
    // several monitors the level-1 scene rect is larger than one screen.
    return QGuiApplication::primaryScreen()->virtualGeometry().size();
}

QRectF desktopRect()
{
    // The scene rect expected at zoom level 1, placed at the origin.
    return QRectF(QPointF(0, 0), QSizeF(desktopSize()));
}

// The scene rect that zoom level and focus ask for: the whole desktop size at
// level 1, else 0.6 of it from the corner cell.
QRectF zoomedRect(int level, double scale, int tx, int ty)
{
    if (level == 1)
        return desktopRect();
    // At level 2 the table maps the focused cell's index to the corner cell, in steps of two and
    // never past 7. For example, focus (5, 3) gives anchor[5] = 4 and anchor[3] = 2, so the corner
    // is (4, 2), as sceneRectFollowsFocus expects.
    static const int anchor[9] = {0, 0, 2, 2, 4, 4, 6, 7, 7};
    // At level 3 the corner is the focused cell itself.
    const QPointF origin = level == 3 ? designPos(tx, ty) * scale
                                      : designPos(anchor[tx], anchor[ty]) * scale;
    const QSize desktop = desktopSize();
    // The expected rect truncates origin and size to whole numbers, so the comparison holds only
    // when the scene's rect is truncated the same way.
    return QRectF(int(origin.x()), int(origin.y()), int(0.6 * desktop.width()),
                  int(0.6 * desktop.height()));
}

bool looksDark(const QColor& colour)
{
    // A pixel counts as dark only when all three channels are below 90. renderLiftsTheOverlay
    // expects this at its board point with the overlay drawn, and not without it.
    return colour.red() < 90 && colour.green() < 90 && colour.blue() < 90;
}

} // namespace

// Each data slot feeds the slot of the same name without "_data"; every row runs that slot once
// with a fresh harness.
class TestSceneZoom : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void zoomCycle();
    void zoomSurvivesItsScrollBars_data();
    void zoomSurvivesItsScrollBars();
    void zoomAfterFitIsTakenAgainstTheFittedScale();
    void zoomKeepsFocus_data();
    void zoomKeepsFocus();
    void focusWraps_data();
    void focusWraps();
    void sceneRectFollowsFocus_data();
    void sceneRectFollowsFocus();
    void fit_data();
    void fit();
    void fitToNothingLeavesLayout_data();
    void fitToNothingLeavesLayout();
    void renderLiftsTheOverlay();

private:
    // Created once in initTestCase and kept for the whole run, so every QSettings opened during
    // the cases reads and writes the private store.
    std::unique_ptr<TestSettingsStore> store;
};

void TestSceneZoom::initTestCase()
{
    store = std::make_unique<TestSettingsStore>();
}

void TestSceneZoom::zoomCycle()
{
    SceneHarness harness;
    harness.showView();
    // One hole at (4, 4), which is the cell the keys below are sent to.
    harness.handImported(boardWithHoles({{4, 4}}));
    SudokuScene* scene = harness.scene;
    QCOMPARE(scene->currentItemScale(), 1.0);

    const QList<int> levels{2, 3, 1};
    const QList<double> scales{levelTwoScale, 3.0, 1.0};
    for (int i = 0; i < levels.size(); ++i) {
        // Key_0 on the focused cell steps the zoom level 1 → 2 → 3 → 1, with item scales
        // levelTwoScale, 3.0 and 1.0.
        harness.key(4, 4, Qt::Key_0);
        QCOMPARE(scene->currentZoomLevel(), levels.at(i));
        QCOMPARE(scene->currentItemScale(), scales.at(i));
        const QString mismatch = layoutMismatch(scene, scales.at(i));
        QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    }
    // Back at level 1 the view shows the whole desktop size.
    QCOMPARE(scene->sceneRect(), desktopRect());
}

void TestSceneZoom::zoomSurvivesItsScrollBars_data()
{
    QTest::addColumn<bool>("maximised");

    // The design size gets scroll bars for every zoomed rect; the maximised
    // view only for the desktop-sized rect of level 1.
    QTest::newRow("576 x 459") << false;
    QTest::newRow("maximised") << true;
}

void TestSceneZoom::zoomSurvivesItsScrollBars()
{
    QFETCH(bool, maximised);

    SceneHarness harness;
    // The maximised size comes from the window manager, so viewSize is read afterwards rather than
    // assumed.
    SudokuView* view = maximised ? harness.showMaximizedView() : harness.showView(QSize(576, 459));
    harness.handImported(boardWithHoles({{4, 4}}));
    // settle lets the pending resize and layout events run before the fitted scale is read.
    SceneHarness::settle();
    SudokuScene* scene = harness.scene;
    const QSize viewSize = view->size();
    // The scale the view's size gave. Level 1 must keep it, and the real resize at the end must go
    // below it.
    const double fitted = scene->currentItemScale();

    // Each key is followed by the event loop, as in the running program: the
    // scroll bars that the new scene rect brings must not undo it.
    QPoint focus(4, 4);
    // Right from (4, 4) moves focus to (5, 4) at level 1; focus then tracks the expected focused
    // cell through the loop.
    harness.key(focus.x(), focus.y(), Qt::Key_Right);
    focus = QPoint(5, 4);
    SceneHarness::settle();
    QCOMPARE(scene->currentZoomLevel(), 1);
    QCOMPARE(scene->currentItemScale(), fitted);
    QCOMPARE(scene->sceneRect(), desktopRect());

    const QList<int> levels{2, 3, 1};
    const QList<double> scales{levelTwoScale, 3.0, 1.0};
    for (int i = 0; i < levels.size(); ++i) {
        const int level = levels.at(i);
        const double scale = scales.at(i);
        // Each pass zooms on the current focus and then moves one row down, so the focus runs (5,
        // 4), (5, 5), (5, 6), (5, 7). Each level's rect is checked both before and after the move.
        harness.key(focus.x(), focus.y(), Qt::Key_0);
        SceneHarness::settle();
        QCOMPARE(scene->currentZoomLevel(), level);
        QCOMPARE(scene->currentItemScale(), scale);
        QCOMPARE(scene->sceneRect(), zoomedRect(level, scale, focus.x(), focus.y()));
        QString mismatch = layoutMismatch(scene, scale);
        QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));

        // The focus move must keep level and scale and carry the rect along; at level 3, for
        // example, the corner becomes the new cell.
        harness.key(focus.x(), focus.y(), Qt::Key_Down);
        focus.ry() += 1;
        SceneHarness::settle();
        QCOMPARE(scene->focusItem(), harness.cell(focus.x(), focus.y()));
        QCOMPARE(scene->currentZoomLevel(), level);
        QCOMPARE(scene->currentItemScale(), scale);
        QCOMPARE(scene->sceneRect(), zoomedRect(level, scale, focus.x(), focus.y()));
    }
    // Neither the zoom steps nor the scroll bars they bring may change the widget's own size.
    QCOMPARE(view->size(), viewSize);

    // A real resize of the window still fits the scene, also with scroll bars
    // shown: to the size that the viewport has once they are gone.
    harness.key(focus.x(), focus.y(), Qt::Key_0);
    SceneHarness::settle();
    QCOMPARE(scene->currentZoomLevel(), 2);
    // Shrinking by 40 x 30 is a real resize, unlike scroll bars appearing, so the scene refits.
    // Its rect becomes the viewport size without scroll bars and the scale drops below fitted,
    // while the zoom level stays 2.
    view->resize(viewSize - QSize(40, 30));
    SceneHarness::settle();
    const QSize fittedTo = view->maximumViewportSize();
    QCOMPARE(scene->sceneRect(), QRectF(QPointF(0, 0), QSizeF(fittedTo)));
    QCOMPARE(view->viewport()->size(), fittedTo);
    QCOMPARE(scene->currentZoomLevel(), 2);
    QVERIFY(scene->currentItemScale() < fitted);
}

void TestSceneZoom::zoomAfterFitIsTakenAgainstTheFittedScale()
{
    SceneHarness harness;
    harness.handImported(boardWithHoles({{4, 4}}));
    SudokuScene* scene = harness.scene;
    // 1152 x 918 is twice 576 x 459, so the fit gives scale 2.0.
    scene->fitToView(1152, 918);
    QCOMPARE(scene->currentItemScale(), 2.0);
    // The last board cell's position at the fitted scale, kept for the ratio check below.
    const QPointF before = harness.cell(8, 8)->pos();

    // One zoom step at the focused cell's coordinates. From the fitted 2.0 it ends at
    // levelTwoScale, so positions scale by levelTwoScale / 2.0 = 0.7777777775.
    scene->resizeScn(8, 8);

    QCOMPARE(scene->currentItemScale(), levelTwoScale);
    QVERIFY(qFuzzyCompare(harness.cell(8, 8)->pos().x(), before.x() * 0.7777777775));
    const QString mismatch = layoutMismatch(scene, levelTwoScale);
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

void TestSceneZoom::zoomKeepsFocus_data()
{
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("focused");

    // A board cell keeps the focus; the button at (10, 3) hands it to board cell (1, 3) in its
    // row.
    QTest::newRow("board cell") << QPoint(6, 7) << QPoint(6, 7);
    QTest::newRow("menu button") << QPoint(10, 3) << QPoint(1, 3);
}

void TestSceneZoom::zoomKeepsFocus()
{
    QFETCH(QPoint, from);
    QFETCH(QPoint, focused);

    SceneHarness harness;
    harness.showView();
    harness.handImported(boardWithHoles({{4, 4}}));
    harness.key(from.x(), from.y(), Qt::Key_0);
    QCOMPARE(harness.scene->focusItem(), harness.cell(focused.x(), focused.y()));
}

void TestSceneZoom::focusWraps_data()
{
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<QPoint>("focused");

    // Arrow keys wrap at the board edges. From the button columns 9 and 10, Right and Left lead
    // back into the board, and Up or Down reach a cell one row away, e.g. Up from (9, 2) ends at
    // (0, 1).
    QTest::newRow("left edge, Left") << QPoint(0, 4) << int(Qt::Key_Left) << QPoint(8, 4);
    QTest::newRow("right edge, Right") << QPoint(8, 4) << int(Qt::Key_Right) << QPoint(0, 4);
    QTest::newRow("bottom edge, Down") << QPoint(4, 8) << int(Qt::Key_Down) << QPoint(4, 0);
    QTest::newRow("top edge, Up") << QPoint(4, 0) << int(Qt::Key_Up) << QPoint(4, 8);
    QTest::newRow("inside, Right") << QPoint(3, 3) << int(Qt::Key_Right) << QPoint(4, 3);
    QTest::newRow("button (9, 2), Right") << QPoint(9, 2) << int(Qt::Key_Right) << QPoint(1, 2);
    QTest::newRow("button (9, 2), Left") << QPoint(9, 2) << int(Qt::Key_Left) << QPoint(8, 2);
    QTest::newRow("button (9, 2), Up") << QPoint(9, 2) << int(Qt::Key_Up) << QPoint(0, 1);
    QTest::newRow("button (10, 2), Right") << QPoint(10, 2) << int(Qt::Key_Right) << QPoint(2, 2);
    QTest::newRow("button (10, 2), Left") << QPoint(10, 2) << int(Qt::Key_Left) << QPoint(0, 2);
    QTest::newRow("button (10, 5), Down") << QPoint(10, 5) << int(Qt::Key_Down) << QPoint(1, 6);
}

void TestSceneZoom::focusWraps()
{
    QFETCH(QPoint, from);
    QFETCH(int, key);
    QFETCH(QPoint, focused);

    SceneHarness harness;
    harness.showView();
    harness.handImported(boardWithHoles({{4, 4}}));
    harness.key(from.x(), from.y(), Qt::Key(key));
    QCOMPARE(harness.scene->focusItem(), harness.cell(focused.x(), focused.y()));
    // The scene's focus item and the cell's own focused state must agree.
    QVERIFY(harness.cell(focused.x(), focused.y())->isFocused());
    // At zoom level 1 every focus move shows the whole desktop size.
    QCOMPARE(harness.scene->sceneRect(), desktopRect());
}

void TestSceneZoom::sceneRectFollowsFocus_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<QPoint>("corner");

    // Level 2 moves the corner in steps of two cells, level 3 cell by cell.
    QTest::newRow("level 2") << 2 << QPoint(4, 2);
    QTest::newRow("level 3") << 3 << QPoint(5, 3);
}

void TestSceneZoom::sceneRectFollowsFocus()
{
    QFETCH(int, level);
    QFETCH(QPoint, corner);

    SceneHarness harness;
    harness.showView();
    harness.handImported(boardWithHoles({{4, 4}}));
    // level − 1 presses of Key_0, starting from level 1, bring the scene to the requested level.
    for (int i = 1; i < level; ++i)
        harness.key(0, 0, Qt::Key_0);
    QCOMPARE(harness.scene->currentZoomLevel(), level);

    // Right from (4, 3) focuses (5, 3). At level 2 the corner is (anchor[5], anchor[3]) = (4, 2);
    // at level 3 it is the cell itself.
    harness.key(4, 3, Qt::Key_Right);

    QCOMPARE(harness.scene->focusItem(), harness.cell(5, 3));
    const double scale = harness.scene->currentItemScale();
    // The corner goes through zoomedRect again. At level 2, anchor[4] = 4 and anchor[2] = 2 leave
    // it unchanged.
    QCOMPARE(harness.scene->sceneRect(), zoomedRect(level, scale, corner.x(), corner.y()));
}

void TestSceneZoom::fit_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<double>("scale");

    // Each expected scale is the smaller of width / 576 and height / 459. For 800 x 800 that is
    // min(1.389, 1.743) = 800 / 576; for 288 x 300 it is min(0.5, 0.654) = 0.5.
    QTest::newRow("wide: height-bound") << QSize(1000, 459) << 1.0;
    QTest::newRow("tall: width-bound") << QSize(576, 1000) << 1.0;
    QTest::newRow("design aspect: width rule") << QSize(1152, 918) << 2.0;
    QTest::newRow("square") << QSize(800, 800) << 800 / 576.0;
    QTest::newRow("small") << QSize(288, 300) << 0.5;
}

void TestSceneZoom::fit()
{
    QFETCH(QSize, size);
    QFETCH(double, scale);

    SceneHarness harness;
    harness.handImported(boardWithHoles({{4, 4}}));
    SudokuScene* scene = harness.scene;
    // From a scale other than 1, so the ratio to the scale in force counts.
    scene->resizeScn(0, 0);

    // The fit sets the scene rect to the full given size from the origin, whatever its aspect; the
    // zoom level stays at the 2 that resizeScn set.
    scene->fitToView(size.width(), size.height());

    QCOMPARE(scene->sceneRect(), QRectF(QPointF(0, 0), QSizeF(size)));
    QCOMPARE(scene->currentItemScale(), scale);
    QCOMPARE(scene->currentZoomLevel(), 2);
    const QString mismatch = layoutMismatch(scene, scale);
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

void TestSceneZoom::fitToNothingLeavesLayout_data()
{
    QTest::addColumn<QSize>("size");

    // Sizes with a zero or negative side; fitting to them must change nothing.
    QTest::newRow("no width") << QSize(0, 500);
    QTest::newRow("no height") << QSize(500, 0);
    QTest::newRow("nothing") << QSize(0, 0);
    QTest::newRow("negative") << QSize(-10, 400);
}

void TestSceneZoom::fitToNothingLeavesLayout()
{
    QFETCH(QSize, size);

    SceneHarness harness;
    harness.handImported(boardWithHoles({{4, 4}}));
    SudokuScene* scene = harness.scene;
    // A known starting point: scale 2.0 and rect 1152 x 918.
    scene->fitToView(1152, 918);

    scene->fitToView(size.width(), size.height());
    QCOMPARE(scene->currentItemScale(), 2.0);
    QCOMPARE(scene->sceneRect(), QRectF(0, 0, 1152, 918));
    QString mismatch = layoutMismatch(scene, 2.0);
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));

    // Later fits and zoom steps still work from there.
    scene->fitToView(576, 459);
    mismatch = layoutMismatch(scene, 1.0);
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    // From the refit scale 1.0, one zoom step gives the level-2 scale again.
    scene->resizeScn(4, 4);
    QCOMPARE(scene->currentItemScale(), levelTwoScale);
}

void TestSceneZoom::renderLiftsTheOverlay()
{
    SceneHarness harness;
    harness.showView();
    SudokuGame* game = harness.handImported(boardWithHoles({{4, 4}}));
    SudokuScene* scene = harness.scene;
    // Scale 2.0, so that the overlay's transform afterwards can be told apart from 1.
    scene->fitToView(1152, 918);
    harness.pauseAction.setChecked(true);
    QVERIFY(scene->isPaused());

    // The overlay darkens the board when drawn ...
    QImage withOverlay(576, 459, QImage::Format_ARGB32);
    withOverlay.fill(Qt::white);
    {
        QPainter painter(&withOverlay);
        // A null target rect paints over the whole image, and the 1152 x 918 scene rect is scaled
        // into 576 x 459 with its aspect kept.
        scene->render(&painter, QRectF(), scene->sceneRect(), Qt::KeepAspectRatio);
    }
    // A point of cell (0, 0) beside the overlay's white panel.
    const QPoint boardPoint(20, 20);
    QVERIFY(looksDark(withOverlay.pixelColor(boardPoint)));

    // ... but not in a rendering for print or screenshot.
    QImage shot(576, 459, QImage::Format_ARGB32);
    shot.fill(Qt::white);
    {
        QPainter painter(&shot);
        // renderTo is the rendering used for print and screenshots; it must leave the overlay out
        // of the picture.
        scene->renderTo(&painter, QRectF());
    }
    QVERIFY2(!looksDark(shot.pixelColor(boardPoint)),
             qPrintable(shot.pixelColor(boardPoint).name()));

    // Afterwards the overlay is back at the current scale, the game is still
    // paused and input is still swallowed.
    QVERIFY(scene->isPaused());
    QCOMPARE(scene->pauseOverlay()->scene(), scene);
    // The overlay is scaled again by the 2.0 the earlier fit set.
    QCOMPARE(scene->pauseOverlay()->transform().m11(), 2.0);
    QVERIFY(harness.pauseAction.isChecked());
    // While paused, a digit on (4, 4) must not emit changed.
    QSignalSpy changed(game, &SudokuGame::changed);
    harness.key(4, 4, Qt::Key_5);
    QCOMPARE(changed.count(), 0);
}

QTEST_MAIN(TestSceneZoom)
#include "tst_sudokuscene_zoom.moc"
