/*
 * Checks the pause overlay's drawing and its event filter. The drawing tests render a scene
 * holding a PauseOverlay and test single pixels against the expected tint, frames and panel. They
 * also compare the gray word's bounding box with text painted plainly by textBox at the size a
 * given translation should get, with OverlayTranslator feeding those translations in. The filter
 * tests call PauseOverlayEventFilter::eventFilter directly with bare events of each type, then
 * drive a real view to show that no input reaches a cell while paused and that a double-click
 * unchecks the pause action. initTestCase runs first and sets up the settings store they share.
 */
#include "itemrender.h"
#include "scenefixture.h"
#include "pauseoverlay.h"
#include "pauseoverlayeventfilter.h"
#include "sudokuelement.h"
#include "testsettings.h"

#include <QAction>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QSignalSpy>
#include <QStyleOptionGraphicsItem>
#include <QTest>
#include <QTranslator>

#include <memory>

namespace {

// Text pixels are found by exact match with this value, which is why the painters set up here turn
// text antialiasing off; a blended glyph edge would match no color and shrink the box.
const QRgb textGray = QColor(Qt::gray).rgb();
const QRgb black = qRgb(0, 0, 0);
const QRgb white = qRgb(255, 255, 255);
// Green backgrounds make the overlay's translucent tint come out as one known color, and show any
// pixel the overlay leaves uncovered.
const QRgb green = qRgb(0, 255, 0);

// Hands out the overlay's texts as a translation file would.
class OverlayTranslator : public QTranslator
{
public:
    // Translations keyed by source text; a text left out makes value() return a null string, which
    // QTranslator treats as untranslated.
    QHash<QString, QString> texts;

    // Without a loaded file a QTranslator counts as empty and installTranslator reports failure;
    // the test verifies that call, so the override keeps it true.
    bool isEmpty() const override { return false; }

    QString translate(const char* context, const char* sourceText, const char*, int) const override
    {
        // Strings of any other context stay untranslated, so only the overlay's texts change while
        // this translator is installed.
        if (qstrcmp(context, "PauseOverlay") != 0)
            return QString();
        return texts.value(QString::fromUtf8(sourceText));
    }
};

// Where the overlay's gray text lands when drawn at a given pixel size,
// painted here the plain way for comparison.
QRect textBox(const QString& text, int pixelSize, const QRectF& rect, const QRect& band)
{
    // Same 459-pixel square as the overlay, so the box found here compares directly with the box
    // found in a rendered scene.
    QImage image(459, 459, QImage::Format_ARGB32);
    image.fill(white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    QFont font = painter.font();
    font.setPixelSize(pixelSize);
    painter.setFont(font);
    painter.setPen(Qt::gray);
    painter.drawText(rect, Qt::AlignCenter, text);
    painter.end();
    return boxOf(image, band, textGray);
}

// The panel spans 102 to 306; wordBand holds its rows 102 to 253 and lineBand rows 255 to 305, so
// a second line's pixels are counted apart from the word's.
const QRect wordBand(102, 102, 204, 152);
// Inside the panel's 5-pixel frame.
const QRect panelInside(105, 105, 198, 198);
const QRect lineBand(102, 255, 204, 51);

} // namespace

class TestPauseOverlay : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void drawing();
    void coversTheBoard();
    void textSizeFollowsTranslation_data();
    void textSizeFollowsTranslation();
    void wordAfterABoldCell();
    void wordFitsInAView();

    void filter_data();
    void filter();
    void doubleClickWithoutCheckedAction();
    void whilePausedInputReachesNoCell();

private:
    std::unique_ptr<TestSettingsStore> settings;
};

void TestPauseOverlay::initTestCase()
{
    // Set up before any drawing, so every test below paints with the same settings.
    settings = std::make_unique<TestSettingsStore>();
    useAliasedText();
}

void TestPauseOverlay::drawing()
{
    QGraphicsScene scene;
    auto* overlay = new PauseOverlay;
    scene.addItem(overlay);
    // The overlay covers a 459 by 459 square from the origin and stacks at z 2.
    QCOMPARE(overlay->boundingRect(), QRectF(0, 0, 459, 459));
    QCOMPARE(overlay->zValue(), 2.0);

    // Rendered on 470 by 470 so the 11 pixels past the overlay stay green; the tint's green is
    // 1·200/255 + 255·55/255 ≈ 56 and red and blue ≈ 1, hence qRgb(1, 56, 1) with one step of
    // rounding allowed.
    const QImage image = renderScene(scene, QRectF(0, 0, 470, 470), green);
    // rgba(1, 1, 1, 200) over green.
    QVERIFY2(closeTo(image.pixel(50, 50), qRgb(1, 56, 1), 1), qPrintable(QString::number(image.pixel(50, 50), 16)));
    QVERIFY(closeTo(image.pixel(440, 440), qRgb(1, 56, 1), 1));
    // The 10-pixel black frame, cut at the overlay's edge.
    QCOMPARE(image.pixel(2, 200), black);
    // Row 456 lies in the frame's bottom 10 pixels, 449 to 458, while row and column 462 lie past
    // the overlay and show bare background.
    QCOMPARE(image.pixel(200, 456), black);
    QCOMPARE(image.pixel(200, 462), green);
    QCOMPARE(image.pixel(462, 200), green);
    // The white panel in its 5-pixel black frame.
    QCOMPARE(image.pixel(110, 110), white);
    QCOMPARE(image.pixel(300, 300), white);
    QCOMPARE(image.pixel(102, 200), black);
    QCOMPARE(image.pixel(306, 200), black);
    // Column 96 lies left of the panel's frame at 102, so it shows the plain tint.
    QVERIFY(closeTo(image.pixel(96, 200), qRgb(1, 56, 1), 1));
    // "Paused" in gray on the panel, and nowhere else.
    QVERIFY(countPixels(image, wordBand, textGray) > 0);
    // Equal counts mean no gray pixel lies outside wordBand.
    QCOMPARE(countPixels(image, textGray), countPixels(image, wordBand, textGray));
}

void TestPauseOverlay::coversTheBoard()
{
    QGraphicsScene scene;
    auto* cell = new SudokuElement;
    cell->setPos(3, 3);
    scene.addItem(cell);
    scene.addItem(new PauseOverlay);

    const QImage image = renderScene(scene, QRectF(0, 0, 459, 459), white);
    // The cell's pale blue shows only darkened through the overlay.
    const QRgb seen = image.pixel(30, 30);
    // Through the tint a channel reaches at most about 255·55/255 + 1 ≈ 56, so all three below 60
    // show the overlay was painted over the cell.
    QVERIFY2(qRed(seen) < 60 && qGreen(seen) < 60 && qBlue(seen) < 60, qPrintable(QString::number(seen, 16)));
}

void TestPauseOverlay::textSizeFollowsTranslation_data()
{
    QTest::addColumn<QString>("paused"); // null: untranslated
    QTest::addColumn<QString>("line");   // the translation of " "; null: untranslated
    // Expected pixel sizes of the word and of the second line; a lineSize of 0 means no second
    // line may be drawn.
    QTest::addColumn<int>("wordSize");
    QTest::addColumn<int>("lineSize");

    // The expected word sizes equal 306 divided by the letter count, rounded down: 306 / 6 = 51,
    // 306 / 7 = 43.7 gives 43, 306 / 5 = 61.2 gives 61, 306 / 12 = 25.5 gives 25.
    QTest::newRow("untranslated") << QString() << QString() << 51 << 0;
    QTest::newRow("six letters") << QStringLiteral("Pausar") << QString() << 51 << 0;
    QTest::newRow("seven letters") << QStringLiteral("Pausado") << QString() << 43 << 0;
    QTest::newRow("five letters") << QStringLiteral("Pausa") << QString() << 61 << 0;
    QTest::newRow("twelve letters, second line") << QStringLiteral("Unterbrochen") << QStringLiteral("Klick")
                                                 << 25 << 25;
    // An empty translation is expected to draw the English word at its six-letter size.
    QTest::newRow("empty translation") << QStringLiteral("") << QString() << 51 << 0;
}

void TestPauseOverlay::textSizeFollowsTranslation()
{
    QFETCH(QString, paused);
    QFETCH(QString, line);
    QFETCH(int, wordSize);
    QFETCH(int, lineSize);

    OverlayTranslator translator;
    if (!paused.isNull())
        translator.texts.insert(QStringLiteral("Paused"), paused);
    if (!line.isNull())
        translator.texts.insert(QStringLiteral(" "), line);
    // Installed before rendering and removed right after, so later rows and tests see the plain
    // texts.
    QVERIFY(QCoreApplication::installTranslator(&translator));

    QGraphicsScene scene;
    scene.addItem(new PauseOverlay);
    const QImage image = renderScene(scene, QRectF(0, 0, 459, 459), green);
    QCoreApplication::removeTranslator(&translator);

    const QString word = paused.isEmpty() ? QStringLiteral("Paused") : paused;
    // The word is centred in the whole panel, 102 to 306, while a second line gets the 51-pixel
    // strip at the panel's bottom.
    QCOMPARE(boxOf(image, wordBand, textGray), textBox(word, wordSize, QRectF(102, 102, 204, 204), wordBand));
    // With no second line expected, that bottom strip must hold no gray pixel.
    if (lineSize > 0)
        QCOMPARE(boxOf(image, lineBand, textGray), textBox(line, lineSize, QRectF(102, 255, 204, 51), lineBand));
    else
        QCOMPARE(countPixels(image, lineBand, textGray), 0);
}

void TestPauseOverlay::wordAfterABoldCell()
{
    // A view that does not save painter state hands the overlay the painter
    // as the cell before it left it: bold, at the final number's size.
    QGraphicsScene scene;
    auto* cell = new SudokuElement;
    cell->setFinalChoice(5);
    scene.addItem(cell);
    auto* overlay = new PauseOverlay;
    scene.addItem(overlay);
    QStyleOptionGraphicsItem option;
    option.exposedRect = overlay->boundingRect();

    // Paints straight onto an image with one painter and no view, so the overlay inherits whatever
    // font the cell's paint left set.
    auto draw = [&](bool afterCell) {
        QImage image(459, 459, QImage::Format_ARGB32);
        image.fill(green);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::TextAntialiasing, false);
        if (afterCell) {
            cell->paint(&painter, &option, nullptr);
            if (!painter.font().bold())
                qWarning("the cell left no bold font behind");
        }
        overlay->paint(&painter, &option, nullptr);
        return image;
    };
    const QImage fresh = draw(false);
    const QImage afterCell = draw(true);

    const QRect box = boxOf(afterCell, wordBand, textGray);
    QCOMPARE(box, textBox(QStringLiteral("Paused"), 51, QRectF(102, 102, 204, 204), wordBand));
    QVERIFY2(panelInside.contains(box), qPrintable(QString("%1 wide").arg(box.width())));
    // The panel, 102 to 306 inclusive, must match pixel for pixel whether or not the cell drew
    // first, so no painter state left by the cell shows.
    QVERIFY(sameArea(fresh, afterCell, QRect(102, 102, 205, 205)));
}

void TestPauseOverlay::wordFitsInAView()
{
    // The same in the running view, where the menu buttons' bold numbers are
    // drawn just before the overlay.
    SceneHarness harness;
    SudokuView* view = harness.showView(QSize(576, 459));
    harness.handImported(boardWithHoles({{4, 4}}));
    // Checking the action is what pauses the scene; the test verifies this before grabbing.
    harness.pauseAction.setChecked(true);
    QVERIFY(harness.scene->isPaused());

    // Converted to ARGB32 so pixels compare with the same QRgb values as the rendered images.
    const QImage shot = view->viewport()->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    const QRect box = boxOf(shot, wordBand, textGray);
    QCOMPARE(box, textBox(QStringLiteral("Paused"), 51, QRectF(102, 102, 204, 204), wordBand));
    QVERIFY2(panelInside.contains(box), qPrintable(QString("%1 wide").arg(box.width())));
}

void TestPauseOverlay::filter_data()
{
    // Each row gives an event type, whether eventFilter returns true for it, and whether it
    // unchecks the pause action.
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("swallowed");
    QTest::addColumn<bool>("resumes");

    // Key presses, focus changes and every scene mouse, hover and context-menu event are
    // swallowed; only the scene double-click resumes.
    QTest::newRow("key press") << int(QEvent::KeyPress) << true << false;
    QTest::newRow("focus in") << int(QEvent::FocusIn) << true << false;
    QTest::newRow("focus out") << int(QEvent::FocusOut) << true << false;
    QTest::newRow("mouse move") << int(QEvent::GraphicsSceneMouseMove) << true << false;
    QTest::newRow("mouse press") << int(QEvent::GraphicsSceneMousePress) << true << false;
    QTest::newRow("mouse release") << int(QEvent::GraphicsSceneMouseRelease) << true << false;
    QTest::newRow("double-click") << int(QEvent::GraphicsSceneMouseDoubleClick) << true << true;
    QTest::newRow("context menu") << int(QEvent::GraphicsSceneContextMenu) << true << false;
    QTest::newRow("hover enter") << int(QEvent::GraphicsSceneHoverEnter) << true << false;
    QTest::newRow("hover move") << int(QEvent::GraphicsSceneHoverMove) << true << false;
    QTest::newRow("hover leave") << int(QEvent::GraphicsSceneHoverLeave) << true << false;
    // Key releases, the wheel, widget-level mouse events and the remaining types pass through.
    QTest::newRow("key release") << int(QEvent::KeyRelease) << false << false;
    QTest::newRow("wheel") << int(QEvent::GraphicsSceneWheel) << false << false;
    QTest::newRow("widget double-click") << int(QEvent::MouseButtonDblClick) << false << false;
    QTest::newRow("widget press") << int(QEvent::MouseButtonPress) << false << false;
    QTest::newRow("drag enter") << int(QEvent::GraphicsSceneDragEnter) << false << false;
    QTest::newRow("help") << int(QEvent::GraphicsSceneHelp) << false << false;
    QTest::newRow("window deactivate") << int(QEvent::WindowDeactivate) << false << false;
}

void TestPauseOverlay::filter()
{
    QFETCH(int, type);
    QFETCH(bool, swallowed);
    QFETCH(bool, resumes);

    QAction pause;
    pause.setCheckable(true);
    pause.setChecked(true);
    QSignalSpy toggled(&pause, &QAction::toggled);
    QObject owner;
    // Parented to owner, which deletes it at the end of the function.
    PauseOverlayEventFilter* filter = new PauseOverlayEventFilter(&owner, &pause);
    QCOMPARE(filter->parent(), &owner);

    // A bare QEvent holding only its type is enough for every row.
    QEvent event(static_cast<QEvent::Type>(type));
    QCOMPARE(filter->eventFilter(&owner, &event), swallowed);
    QCOMPARE(pause.isChecked(), !resumes);
    // The action toggles exactly once on resume and never otherwise; the signal carries the new
    // checked state, false.
    QCOMPARE(toggled.count(), resumes ? 1 : 0);
    if (resumes)
        QCOMPARE(toggled.first().at(0).toBool(), false);
}

void TestPauseOverlay::doubleClickWithoutCheckedAction()
{
    QEvent doubleClick(QEvent::GraphicsSceneMouseDoubleClick);

    QAction pause;
    pause.setCheckable(true);
    QSignalSpy toggled(&pause, &QAction::toggled);
    PauseOverlayEventFilter filter(nullptr, &pause);
    // A double-click is swallowed even when the action is unchecked, and it leaves the action
    // unchecked without emitting.
    QVERIFY(filter.eventFilter(nullptr, &doubleClick));
    QVERIFY(!pause.isChecked());
    QCOMPARE(toggled.count(), 0);

    // With no action at all the double-click is still swallowed.
    PauseOverlayEventFilter withoutAction(nullptr, nullptr);
    QVERIFY(withoutAction.eventFilter(nullptr, &doubleClick));
}

void TestPauseOverlay::whilePausedInputReachesNoCell()
{
    QAction pause;
    pause.setCheckable(true);
    pause.setChecked(true);
    QSignalSpy toggled(&pause, &QAction::toggled);

    QGraphicsScene scene(0, 0, 300, 200);
    auto* focusedCell = new SudokuElement;
    focusedCell->setCoordinates(2, 3);
    scene.addItem(focusedCell);
    auto* otherCell = new SudokuElement;
    otherCell->setCoordinates(4, 3);
    otherCell->setPos(150, 0);
    scene.addItem(otherCell);
    // Parented to the scene, which deletes it; installed only further down.
    auto* filter = new PauseOverlayEventFilter(&scene, &pause);

    QGraphicsView view(&scene);
    // No frame and top-left alignment keep the scene's origin at the viewport's corner.
    view.setFrameShape(QFrame::NoFrame);
    view.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    view.setFixedSize(300, 200);
    view.show();
    QVERIFY(QTest::qWaitForWindowActive(&view));
    // Focus is given before the filter is installed, since FocusIn is among the types it swallows.
    focusedCell->setFocus();
    QVERIFY(focusedCell->isFocused());

    // Counts every signal from either cell; any input reaching a cell while paused shows up here.
    int cellSignals = 0;
    for (SudokuElement* cell : {focusedCell, otherCell}) {
        connect(cell, qOverload<int, int, int>(&SudokuElement::enableChoice), cell, [&cellSignals] { ++cellSignals; });
        connect(cell, qOverload<int, int, int>(&SudokuElement::disableChoice), cell, [&cellSignals] { ++cellSignals; });
        connect(cell, qOverload<int, int, int>(&SudokuElement::setFinalChoice), cell, [&cellSignals] { ++cellSignals; });
        connect(cell, qOverload<int, int>(&SudokuElement::unsetFinalChoice), cell, [&cellSignals] { ++cellSignals; });
        connect(cell, &SudokuElement::loadHints, cell, [&cellSignals] { ++cellSignals; });
        connect(cell, &SudokuElement::selectOtherSudokuElement, cell, [&cellSignals] { ++cellSignals; });
        connect(cell, &SudokuElement::reszScene, cell, [&cellSignals] { ++cellSignals; });
    }

    // QTest sends to the window, so scene points are mapped through the viewport into view
    // coordinates.
    auto at = [&view](const QPointF& scenePoint) {
        return view.viewport()->mapTo(&view, view.mapFromScene(scenePoint));
    };
    QWindow* window = view.windowHandle();
    scene.installEventFilter(filter);

    for (const Qt::Key key : {Qt::Key_5, Qt::Key_0, Qt::Key_Left, Qt::Key_H, Qt::Key_Backspace})
        QTest::keyClick(window, key);
    // Moves over the other cell, clicks the focused cell, then right-clicks near the corner.
    QTest::mouseMove(window, at(QPointF(175, 25)));
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, at(QPointF(25, 25)));
    QTest::mouseClick(window, Qt::RightButton, Qt::NoModifier, at(QPointF(10, 10)));
    QCOMPARE(cellSignals, 0);
    // Focus stays put: the click on a cell moved nothing.
    QVERIFY(focusedCell->isFocused());
    QVERIFY(!otherCell->isFocused());
    QVERIFY(pause.isChecked());

    // A double-click anywhere resumes, over a cell or beside it.
    QTest::mouseDClick(window, Qt::LeftButton, Qt::NoModifier, at(QPointF(100, 150)));
    QVERIFY(!pause.isChecked());
    QCOMPARE(toggled.count(), 1);
    // Paused again to check a double-click right over a cell.
    pause.setChecked(true);
    QTest::mouseDClick(window, Qt::LeftButton, Qt::NoModifier, at(QPointF(25, 25)));
    QVERIFY(!pause.isChecked());
    QCOMPARE(cellSignals, 0);

    // Once the filter is gone the same keys reach the cell again.
    scene.removeEventFilter(filter);
    // Without the filter one key press on the focused cell gives exactly one signal.
    QTest::keyClick(window, Qt::Key_5);
    QCOMPARE(cellSignals, 1);
}

QTEST_MAIN(TestPauseOverlay)
#include "tst_pauseoverlay.moc"
