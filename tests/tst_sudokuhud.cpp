/*
 * Tests the heads-up panel by rendering it alone into images and checking which exact ink colours
 * land in which of its rectangles. Each test builds a fresh HudScene, sets switches and values,
 * then compares pixel counts, bounding boxes or whole images. The spinner's rotation is measured
 * by sampling a ring of pixels and finding the turn between two frames. Repaint areas are captured
 * by a view subclass that records every paint region. Before each test the settings store is
 * cleared and both mark pictures are rewritten, so tests that remove or damage them leave nothing
 * behind.
 */
#include "itemrender.h"
#include "sudokuelement.h"
#include "sudokuhud.h"
#include "testsettings.h"

#include <QBitArray>
#include <QDir>
#include <QFile>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPaintEvent>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QtMath>

#include <climits>
#include <memory>

namespace {

// The inks the tests expect the panel to draw with; pixels are compared for exact equality, so a
// shade one step off counts as a different colour.
const QRgb textInk = qRgb(56, 165, 211);
const QRgb goodInk = qRgb(0, 202, 73);
const QRgb badInk = qRgb(226, 6, 30);
const QRgb countInk = qRgb(80, 80, 80);
const QRgb trophyColor = qRgb(250, 200, 0);
const QRgb userColor = qRgb(120, 0, 200);
// Every pixel the panel leaves unpainted reads as this value in a render.
const QRgb transparent = qRgba(0, 0, 0, 0);

// Folder beside the test executable where trophy.png and user.png are written; markImageSource
// shows that the panel's marks follow the state of these files.
QString imageFolder()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/bri/");
}

// A solid 10x10 picture, so any pixel of the drawn mark shows this one colour however it is
// scaled; a failing QVERIFY here only leaves this helper, not the calling test.
void writeImage(const QString& name, QRgb color)
{
    QImage image(10, 10, QImage::Format_ARGB32);
    image.fill(color);
    QVERIFY(image.save(imageFolder() + name));
}

// The file exists but holds bytes no image reader accepts, so loading it fails.
void writeGarbage(const QString& name)
{
    QFile file(imageFolder() + name);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("not a picture at all");
}

// The result is ignored; removing an absent file is harmless here.
void removeImage(const QString& name)
{
    QFile::remove(imageFolder() + name);
}

// The panel alone in a scene at the origin.
struct HudScene
{
    // The scene takes ownership of the item, so the panel is deleted with the scene and hud is
    // only a borrowed pointer.
    HudScene()
    {
        hud = new SudokuHUD;
        scene.addItem(hud);
    }

    // A loaded game with every switch on; the values set are drawn.
    void showEverything(int difficulty)
    {
        // Switches and values are set before gameLoaded(true), so the first render already shows
        // every part.
        hud->setShowValidity(true);
        hud->setShowSolvability(true);
        hud->setShowStats(true);
        hud->setDifficulty(difficulty);
        hud->validity(true);
        hud->solvability(true);
        hud->stats(30, 5, 46);
        hud->gameLoaded(true);
    }

    // Always 455 tall from the origin; a width above 150 lets a test see anything drawn past the
    // panel's right edge.
    QImage render(int width = 150) { return renderScene(scene, QRectF(0, 0, width, 455)); }

    QGraphicsScene scene;
    SudokuHUD* hud = nullptr;
};

// Counts pixels whose colour is not in allowed; the area is first clipped to the image so
// rectangles reaching outside never read out of bounds, and an empty intersection gives 0.
int countOtherThan(const QImage& image, const QRect& area, QList<QRgb> allowed)
{
    int count = 0;
    const QRect clipped = area & image.rect();
    for (int y = clipped.top(); y <= clipped.bottom(); ++y)
        for (int x = clipped.left(); x <= clipped.right(); ++x)
            if (!allowed.contains(image.pixel(x, y)))
                ++count;
    return count;
}

// The spinner's ink on a circle around its centre, one sample per degree,
// counter-clockwise from three o'clock as Qt counts angles.
QBitArray spinnerRing(const QImage& image)
{
    QBitArray ring(360);
    // Radius 45 around (75, 245) crosses the blades; y uses minus sine because image y grows
    // downward, e.g. degree 90 samples (75, 200), straight above the centre.
    const QPointF centre(75, 245);
    for (int degree = 0; degree < 360; ++degree) {
        const qreal angle = qDegreesToRadians(qreal(degree));
        const QPoint at = (centre + QPointF(45 * qCos(angle), -45 * qSin(angle))).toPoint();
        ring.setBit(degree, image.pixel(at) == textInk);
    }
    return ring;
}

// The turn, 0-44 degrees, that carries the first ring best onto the second.
int turnBetween(const QBitArray& before, const QBitArray& after)
{
    // Score counts degrees where the second ring matches the first turned by turn, e.g. turn 5
    // compares after[10] with before[5]; only a strictly higher score wins, so ties keep the
    // smaller turn. The search stops at 44 because the blades repeat every 45 degrees.
    int bestTurn = -1;
    int bestScore = -1;
    for (int turn = 0; turn < 45; ++turn) {
        int score = 0;
        for (int degree = 0; degree < 360; ++degree)
            score += after.testBit(degree) == before.testBit((degree - turn + 360) % 360);
        if (score > bestScore) {
            bestScore = score;
            bestTurn = turn;
        }
    }
    return bestTurn;
}

// A view of the panel at the origin that writes down the areas it repaints.
class PaintRecorder : public QGraphicsView
{
public:
    explicit PaintRecorder(QGraphicsScene* scene)
        : QGraphicsView(scene)
    {
        // No frame, no scroll bars and top-left alignment make viewport pixels equal scene
        // coordinates, so recorded regions compare directly with panel rectangles. The
        // antialiasing flag stops the view from widening each update, and minimal update mode
        // repaints only what changed.
        setFrameShape(QFrame::NoFrame);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setAlignment(Qt::AlignLeft | Qt::AlignTop);
        setOptimizationFlag(QGraphicsView::DontAdjustForAntialiasing);
        setViewportUpdateMode(QGraphicsView::MinimalViewportUpdate);
        setFixedSize(150, 455);
    }

    QRegion painted;

    // Waits until everything asked for so far has been painted: a marker
    // area is updated after it and painted in the same pass or a later one.
    // Returns the marker's painted region, to be left out of comparisons.
    QRegion flush()
    {
        // A one-pixel update at the top right, asked for last, so once it is painted every earlier
        // request has been handled.
        const QRectF marker(148, 0, 1, 1);
        scene()->update(marker);
        // Area the marker's paint may cover, margin included; callers subtract it from both sides
        // of a comparison.
        const QRegion markerRegion(QRect(146, 0, 4, 3));
        // qWaitFor keeps the event loop running; a timeout only warns, so the comparison that
        // follows still reports what was painted.
        if (!QTest::qWaitFor([&] { return painted.contains(QPoint(148, 0)); }, 5000))
            qWarning("the marker was never painted");
        return markerRegion;
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        // Regions accumulate across passes until a test resets painted.
        painted += event->region();
        QGraphicsView::paintEvent(event);
    }
};

} // namespace

class TestSudokuHUD : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void nameFromSettings_data();
    void nameFromSettings();

    void onlySpinnerBeforeGameLoads();
    void clockAndNameWithSwitchesOff();
    void textsStayInsideThePanel();
    void checkLetters_data();
    void checkLetters();
    void checkLetterCase();
    void statistics_data();
    void statistics();
    void givenCountIsNotShown();
    void markImageSource_data();
    void markImageSource();

    void spinnerTurns();
    void spinnerTimer();
    void repaintAreas_data();
    void repaintAreas();
    void clicksAndHoverReachCellsBelow();

private:
    std::unique_ptr<TestSettingsStore> settings;
};

void TestSudokuHUD::initTestCase()
{
    // Created once for the whole run; init clears it before each test.
    settings = std::make_unique<TestSettingsStore>();
    useAliasedText();
    // mkpath also succeeds when the folder already exists.
    QVERIFY(QDir().mkpath(imageFolder()));
}

void TestSudokuHUD::init()
{
    // Clearing the store and rewriting both pictures undoes what an earlier test removed, damaged
    // or stored.
    settings->clear();
    writeImage(QStringLiteral("trophy.png"), trophyColor);
    writeImage(QStringLiteral("user.png"), userColor);
}

void TestSudokuHUD::nameFromSettings_data()
{
    // An invalid QVariant marks rows that leave the key unset.
    QTest::addColumn<QVariant>("stored"); // invalid: no key
    QTest::addColumn<QString>("name");
    // Names shorter than two characters, non-ASCII included, fall back the same as no key; a
    // stored number shows as its digits.
    QTest::newRow("no key") << QVariant() << "Lirane";
    QTest::newRow("empty") << QVariant(QString()) << "Lirane";
    QTest::newRow("one character") << QVariant(QStringLiteral("Q")) << "Lirane";
    QTest::newRow("one non-ASCII character") << QVariant(QStringLiteral("\u00d8")) << "Lirane";
    QTest::newRow("two characters") << QVariant(QStringLiteral("Jo")) << "Jo";
    QTest::newRow("full name") << QVariant(QStringLiteral("Zora Ane\u017e")) << "Zora Ane\u017e";
    QTest::newRow("a number") << QVariant(1234) << "1234";
}

void TestSudokuHUD::nameFromSettings()
{
    QFETCH(QVariant, stored);
    QFETCH(QString, name);
    // Written and synced before the panel is constructed, since the panel reads the name when it
    // is built.
    if (stored.isValid()) {
        QSettings store;
        store.setValue(QStringLiteral("hud/hudname"), stored);
        store.sync();
    }
    SudokuHUD hud;
    QCOMPARE(hud.playerName(), name);
}

void TestSudokuHUD::onlySpinnerBeforeGameLoads()
{
    HudScene scene;
    scene.showEverything(3);
    // Called after showEverything, so every switch and value is set and yet only the spinner may
    // show.
    scene.hud->gameLoaded(false);
    scene.hud->calculating(true);
    const QImage image = scene.render();

    // Widened by one pixel on each side to take in edge pixels of the spinner.
    const QRect spinner = scene.hud->spinnerRect().adjusted(-1, -1, 1, 1);
    QVERIFY(countPixels(image, spinner, textInk) > 0);
    QCOMPARE(countOtherThan(image, spinner, {transparent, textInk}), 0);
    // 150 * 455 = 68250 pixels in all; every one that is not spinner ink must be transparent, so
    // no ink lies outside the spinner rectangle.
    QCOMPARE(countPixels(image, transparent), 150 * 455 - countPixels(image, spinner, textInk));
}

void TestSudokuHUD::clockAndNameWithSwitchesOff()
{
    HudScene scene;
    // No show switch is set here, and the checks below allow only the name and the clock.
    scene.hud->setDifficulty(3);
    scene.hud->validity(false);
    scene.hud->stats(30, 5, 46);
    scene.hud->gameLoaded(true);
    scene.hud->duration(75);
    const QImage image = scene.render();

    QCOMPARE(countOtherThan(image, image.rect(), {transparent, textInk}), 0);
    QVERIFY(countPixels(image, scene.hud->nameRect(), textInk) > 0);
    QVERIFY(countPixels(image, scene.hud->durationRect(), textInk) > 0);
    // Text ink anywhere must equal what falls in the two rectangles, so nothing else is drawn.
    QCOMPARE(countPixels(image, textInk), countPixels(image, scene.hud->nameRect(), textInk)
                                              + countPixels(image, scene.hud->durationRect(), textInk));

    // The clock shows its value: another time, another picture.
    scene.hud->duration(76);
    // sameArea compares only the clock's rectangle, cut to the image.
    QVERIFY(!sameArea(scene.render(), image, scene.hud->durationRect() & image.rect()));
}

void TestSudokuHUD::textsStayInsideThePanel()
{
    QSettings store;
    store.setValue(QStringLiteral("hud/hudname"), QStringLiteral("Bartholomew Fitzgerald-Okonkwo"));
    store.sync();

    HudScene scene;
    scene.showEverything(7);
    // Large counts and UINT_MAX seconds give the widest texts the panel can get.
    scene.hud->stats(30, 12345678, 12345678);
    scene.hud->duration(UINT_MAX);
    scene.hud->calculating(true);
    // Rendered 220 wide so anything drawn past x 150 would be visible.
    const QImage image = scene.render(220);

    // Several rectangles reach past x 150; the panel cuts them there.
    QCOMPARE(countOtherThan(image, QRect(150, 0, 70, 455), {transparent}), 0);
    // Nothing in the strip that lies over the board's last column.
    QCOMPARE(countOtherThan(image, QRect(0, 0, 10, 455), {transparent}), 0);
    // A long name is cut, not wrapped onto a second line.
    QVERIFY(countPixels(image, scene.hud->nameRect(), textInk) > 0);
    // The band x 10-149, y 377-416 must hold no text ink, which a second line of the name would
    // put there.
    QCOMPARE(countPixels(image, QRect(10, 377, 140, 40), textInk), 0);
}

void TestSudokuHUD::checkLetters_data()
{
    QTest::addColumn<bool>("showValidity");
    QTest::addColumn<bool>("showSolvability");
    QTest::addColumn<bool>("loaded");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<bool>("solvable");
    QTest::addColumn<bool>("green");
    QTest::addColumn<bool>("red");

    // green and red say whether good or bad ink appears anywhere; "valid, unsolvable" needs both,
    // and with no game loaded neither letter shows despite the switches.
    QTest::newRow("valid, solvable") << true << true << true << true << true << true << false;
    QTest::newRow("invalid, unsolvable") << true << true << true << false << false << false << true;
    QTest::newRow("valid, unsolvable") << true << true << true << true << false << true << true;
    QTest::newRow("validity only, invalid") << true << false << true << false << true << false << true;
    QTest::newRow("solvability only, solvable") << false << true << true << false << true << true << false;
    QTest::newRow("switches off") << false << false << true << false << false << false << false;
    QTest::newRow("no game loaded") << true << true << false << false << true << false << false;
}

void TestSudokuHUD::checkLetters()
{
    QFETCH(bool, showValidity);
    QFETCH(bool, showSolvability);
    QFETCH(bool, loaded);
    QFETCH(bool, valid);
    QFETCH(bool, solvable);
    QFETCH(bool, green);
    QFETCH(bool, red);

    HudScene scene;
    scene.hud->setShowValidity(showValidity);
    scene.hud->setShowSolvability(showSolvability);
    scene.hud->validity(valid);
    scene.hud->solvability(solvable);
    scene.hud->gameLoaded(loaded);
    const QImage image = scene.render();

    // Both letters' rectangles together; the final compare checks that no good or bad ink lies
    // outside them.
    const QRect letters = scene.hud->validityRect() | scene.hud->solvabilityRect();
    QCOMPARE(countPixels(image, goodInk) > 0, green);
    QCOMPARE(countPixels(image, badInk) > 0, red);
    QCOMPARE(countPixels(image, goodInk) + countPixels(image, badInk),
             countPixels(image, letters, goodInk) + countPixels(image, letters, badInk));
}

void TestSudokuHUD::checkLetterCase()
{
    // A broken board shows a small "x", an unsolvable one a capital "X" in bold.
    HudScene validity;
    validity.hud->setShowValidity(true);
    validity.hud->validity(false);
    validity.hud->gameLoaded(true);
    // Only one letter is drawn in each scene, so the bounding box of bad ink over the whole panel
    // is that letter.
    const QRect small = boxOf(validity.render(), QRect(0, 0, 150, 455), badInk);

    HudScene solvability;
    solvability.hud->setShowSolvability(true);
    solvability.hud->solvability(false);
    solvability.hud->gameLoaded(true);
    const QRect capital = boxOf(solvability.render(), QRect(0, 0, 150, 455), badInk);

    QVERIFY(!small.isEmpty());
    QVERIFY2(capital.height() > small.height(),
             qPrintable(QStringLiteral("%1 vs %2").arg(capital.height()).arg(small.height())));
    // Equal bottoms put both letters on one line; only the capital reaches higher.
    QCOMPARE(capital.bottom(), small.bottom()); // both on the clock's line
}

void TestSudokuHUD::statistics_data()
{
    QTest::addColumn<bool>("showStats");
    QTest::addColumn<int>("difficulty");
    QTest::addColumn<int>("marks");
    QTest::addColumn<bool>("counts");

    // marks is the trophy count expected: none for -1 and 0, one per level up to five, and level 7
    // still five; counts says whether completed and remaining numbers show.
    QTest::newRow("imported board") << true << -1 << 0 << true;
    QTest::newRow("level 0") << true << 0 << 0 << true;
    QTest::newRow("level 1") << true << 1 << 1 << true;
    QTest::newRow("level 3") << true << 3 << 3 << true;
    QTest::newRow("level 5") << true << 5 << 5 << true;
    QTest::newRow("level 7") << true << 7 << 5 << true;
    QTest::newRow("switch off") << false << 3 << 0 << false;
}

void TestSudokuHUD::statistics()
{
    QFETCH(bool, showStats);
    QFETCH(int, difficulty);
    QFETCH(int, marks);
    QFETCH(bool, counts);

    HudScene scene;
    scene.showEverything(difficulty);
    scene.hud->setShowStats(showStats);
    const QImage image = scene.render();

    // Mark i covers x 10 + 20i to 35 + 20i; x 20 + 20i lies in mark i alone.
    QString drawn;
    // One sample at y 405 per mark position, 'T' where the trophy colour is found; level 3 must
    // give "TTT...".
    for (int i = 0; i < 6; ++i)
        drawn += image.pixel(20 + 20 * i, 405) == trophyColor ? QLatin1Char('T') : QLatin1Char('.');
    QCOMPARE(drawn, QString(marks, QLatin1Char('T')) + QString(6 - marks, QLatin1Char('.')));
    if (marks > 0) {
        // Stretched over (10 + 20i, 383, 25, 43).
        QCOMPARE(boxOf(image, image.rect(), trophyColor), QRect(10, 383, 25 + 20 * (marks - 1), 43));
    }

    // Count ink appears only with the switch on, and only inside the two count rectangles.
    QCOMPARE(countPixels(image, scene.hud->completedRect() | scene.hud->remainingRect(), countInk) > 0, counts);
    QCOMPARE(countPixels(image, countInk),
             countPixels(image, scene.hud->completedRect() | scene.hud->remainingRect(), countInk));
}

void TestSudokuHUD::givenCountIsNotShown()
{
    HudScene scene;
    scene.showEverything(2);
    const QImage shown = scene.render();

    // A different first value leaves the picture unchanged, while changing the second or third
    // changes it.
    scene.hud->stats(81, 5, 46);
    QCOMPARE(scene.render(), shown);
    scene.hud->stats(30, 6, 46);
    QVERIFY(scene.render() != shown);
    scene.hud->stats(30, 5, 47);
    QVERIFY(scene.render() != shown);
}

void TestSudokuHUD::markImageSource_data()
{
    QTest::addColumn<QString>("trophy"); // "picture", "missing" or "damaged"
    QTest::addColumn<QString>("user");
    QTest::addColumn<QRgb>("shown");     // transparent: no mark at all

    QTest::newRow("both") << "picture" << "picture" << trophyColor;
    QTest::newRow("trophy only") << "picture" << "missing" << trophyColor;
    QTest::newRow("user only") << "missing" << "picture" << userColor;
    QTest::newRow("damaged trophy") << "damaged" << "picture" << userColor;
    QTest::newRow("neither") << "missing" << "missing" << transparent;
    QTest::newRow("both damaged") << "damaged" << "damaged" << transparent;
}

void TestSudokuHUD::markImageSource()
{
    QFETCH(QString, trophy);
    QFETCH(QString, user);
    QFETCH(QRgb, shown);

    const QList<QPair<QString, QString>> files{{QStringLiteral("trophy.png"), trophy},
                                               {QStringLiteral("user.png"), user}};
    // init has already written both pictures, so only missing and damaged states need work here.
    for (const auto& [file, state] : files) {
        if (state == QLatin1String("missing"))
            removeImage(file);
        else if (state == QLatin1String("damaged"))
            writeGarbage(file);
    }

    HudScene scene;
    scene.showEverything(1);
    const QImage image = scene.render();
    // (20, 405) lies in mark 0; a damaged trophy falls back to the user picture just as a missing
    // one does.
    QCOMPARE(image.pixel(20, 405), shown);
    QVERIFY(countPixels(image, countInk) > 0); // the counts stay, picture or not
}

void TestSudokuHUD::spinnerTurns()
{
    HudScene scene;
    scene.hud->calculating(true);
    // Each render paints the spinner once, so two renders give two successive frames.
    const QBitArray first = spinnerRing(scene.render());
    const QBitArray second = spinnerRing(scene.render());

    // Eight blades of 30 degrees with gaps of 15.
    QVERIFY2(first.count(true) >= 8 * 28 && first.count(true) <= 8 * 34, qPrintable(QString::number(first.count(true))));
    int blades = 0;
    for (int degree = 0; degree < 360; ++degree)
        blades += first.testBit(degree) && !first.testBit((degree + 359) % 360);
    QCOMPARE(blades, 8);

    // Five degrees counter-clockwise on every paint.
    QCOMPARE(turnBetween(first, second), 5);
    QCOMPARE(turnBetween(second, spinnerRing(scene.render())), 5);

    // Stopping and starting again carries on from where it stood.
    scene.hud->calculating(false);
    QCOMPARE(countPixels(scene.render(), textInk), 0);
    scene.hud->calculating(true);
    QBitArray afterPause = spinnerRing(scene.render());
    // Second to third frame is 5 and third to this one is 5, so the paint while stopped did not
    // advance the angle.
    QCOMPARE(turnBetween(second, afterPause), 10);
}

void TestSudokuHUD::spinnerTimer()
{
    HudScene scene;
    QVERIFY(!scene.hud->isSpinning());
    // Stopping a spinner that never started changes nothing.
    scene.hud->calculating(false); // nothing to stop
    QVERIFY(!scene.hud->isSpinning());
    QVERIFY(!scene.hud->isBusy());

    scene.hud->calculating(true);
    // Starting twice still leaves exactly one timer child.
    scene.hud->calculating(true);
    const QList<QTimer*> timers = scene.hud->findChildren<QTimer*>();
    QCOMPARE(timers.size(), 1);
    QVERIFY(timers.first()->isActive());
    // A repeating 50 ms timer; the two waits below show it fires more than once.
    QCOMPARE(timers.first()->interval(), 50);
    QVERIFY(!timers.first()->isSingleShot());
    QVERIFY(scene.hud->isBusy());

    QSignalSpy ticks(timers.first(), &QTimer::timeout);
    QVERIFY(ticks.wait(1000));
    QVERIFY(ticks.wait(1000));

    scene.hud->calculating(false);
    QVERIFY(!scene.hud->isSpinning());
    QVERIFY(!scene.hud->isBusy());
    // No tick within 200 ms, four intervals, after stopping.
    QVERIFY(!ticks.wait(200));
}

void TestSudokuHUD::repaintAreas_data()
{
    // A null area means the call must cause no repaint at all.
    QTest::addColumn<QString>("call");
    QTest::addColumn<QRectF>("area"); // null: no repaint

    // In panel coordinates, cut to the panel's own rectangle (0, 0, 150, 455).
    QTest::newRow("duration") << "duration" << QRectF(10, 418, 140, 37);
    QTest::newRow("validity") << "validity" << QRectF(12, 418, 20, 37);
    QTest::newRow("solvability") << "solvability" << QRectF(24, 418, 20, 37);
    QTest::newRow("stats") << "stats" << QRectF(20, 346, 130, 50);
    QTest::newRow("gameLoaded") << "gameLoaded" << QRectF();
    QTest::newRow("calculating true") << "calculating true" << QRectF(4, 180, 142, 136);
    QTest::newRow("calculating false") << "calculating false" << QRectF(0, 0, 150, 455);
    QTest::newRow("spinner tick") << "repaintSpinner" << QRectF(5, 175, 145, 145);
    QTest::newRow("setters") << "setters" << QRectF();
}

void TestSudokuHUD::repaintAreas()
{
    QFETCH(QString, call);
    QFETCH(QRectF, area);

    HudScene scene;
    // Fixing the scene rect to the panel keeps the view from scrolling, so viewport and panel
    // coordinates agree.
    scene.scene.setSceneRect(0, 0, 150, 455);
    PaintRecorder view(&scene.scene);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    // Waits out the first exposure paint, then clears the record so only what the call causes is
    // compared.
    QTRY_VERIFY(!view.painted.isEmpty());
    view.flush();
    view.painted = QRegion();

    if (call == QLatin1String("duration"))
        scene.hud->duration(61);
    else if (call == QLatin1String("validity"))
        scene.hud->validity(false);
    else if (call == QLatin1String("solvability"))
        scene.hud->solvability(false);
    else if (call == QLatin1String("stats"))
        scene.hud->stats(30, 5, 46);
    else if (call == QLatin1String("gameLoaded"))
        scene.hud->gameLoaded(true);
    else if (call == QLatin1String("calculating true"))
        scene.hud->calculating(true);
    else if (call == QLatin1String("calculating false"))
        scene.hud->calculating(false);
    else if (call == QLatin1String("repaintSpinner"))
        QVERIFY(QMetaObject::invokeMethod(scene.hud, "repaintSpinner"));
    else if (call == QLatin1String("setters")) {
        scene.hud->setShowValidity(true);
        scene.hud->setShowSolvability(true);
        scene.hud->setShowStats(true);
        scene.hud->setDifficulty(4);
        scene.hud->setPlayerName(QStringLiteral("Mira"));
    }
    // Stop the spinner's own repaints before they mix in.
    if (call == QLatin1String("calculating true"))
        scene.hud->findChild<QTimer*>()->stop();
    const QRegion marker = view.flush();
    // The view repaints one pixel around each area it is given.
    const QRegion expected = area.isNull() ? QRegion() : QRegion(area.toAlignedRect().adjusted(-1, -1, 1, 1) & view.viewport()->rect());
    // The marker is removed from both sides, since a whole-panel repaint such as calculating false
    // also covers it.
    QCOMPARE(view.painted - marker, expected - marker);
}

void TestSudokuHUD::clicksAndHoverReachCellsBelow()
{
    // As over the menu buttons: a cell under the panel still gets the pointer.
    QGraphicsScene scene(0, 0, 200, 200);
    // The cell sits at (60, 60), so (85, 85) lies on it and also inside the panel's 150x455 area
    // at the origin.
    auto* cell = new SudokuElement;
    cell->setCoordinates(10, 2);
    cell->setFinalChoice(3);
    cell->setPos(60, 60);
    scene.addItem(cell);
    auto* hud = new SudokuHUD;
    scene.addItem(hud);

    QGraphicsView view(&scene);
    view.setFrameShape(QFrame::NoFrame);
    view.setFixedSize(200, 200);
    view.show();
    QVERIFY(QTest::qWaitForWindowActive(&view));

    // qOverload picks the (int, int) form of the signal.
    QSignalSpy requests(cell, qOverload<int, int>(&SudokuElement::unsetFinalChoice));
    const QPoint onCell = view.viewport()->mapTo(&view, view.mapFromScene(QPointF(85, 85)));
    QTest::mouseMove(view.windowHandle(), onCell);
    // QTRY_VERIFY polls, since hover reaches the cell through the event loop.
    QTRY_VERIFY(cell->isFocused());
    QTest::mouseDClick(view.windowHandle(), Qt::LeftButton, Qt::NoModifier, onCell);
    QCOMPARE(requests.count(), 1);
    // The arguments are the coordinates given to the cell, 10 and 2.
    QCOMPARE(requests.first(), (QList<QVariant>{10, 2}));
}

// The moc include is needed because the test class is declared in this source file.
QTEST_MAIN(TestSudokuHUD)
#include "tst_sudokuhud.moc"
