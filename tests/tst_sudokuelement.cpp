/*
 * Tests SudokuElement, the graphics item for one cell: its fresh state, how it paints background,
 * pencil marks, final number, letters and pictures, where its mark areas lie, its range checks,
 * and the signals it emits for mouse and keys. Painting is checked by rendering a CellScene
 * through renderScene and counting pixels of exact colours, so the colour constants below must
 * equal what the cell draws. Interaction tests record every signal with SignalLog and compare the
 * list in emission order, and they also check that the cell's own number stays unchanged. Range
 * checks that end the process run in a child copy of this program started with --fatal-case, which
 * main handles before QTest starts.
 */
#include "itemrender.h"
#include "sudokuelement.h"
#include "testsettings.h"

#include <QApplication>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QMenu>
#include <QProcess>
#include <QPainter>
#include <QSignalSpy>
#include <QStyleOptionGraphicsItem>
#include <QTest>

#include <memory>

namespace {

// Colours the cell is expected to paint. Marks, numbers and pictures are found by counting pixels
// of exactly these values, so a change in the cell's palette must be mirrored here.
const QRgb frameColor = qRgb(0, 0, 51);
const QRgb plainColor = qRgb(223, 243, 252);
const QRgb focusColor = qRgb(100, 200, 255);
const QRgb givenColor = qRgb(170, 218, 238);
const QRgb givenCustomColor = qRgb(240, 255, 255);
const QRgb markedInk = qRgb(3, 73, 104);
const QRgb clearInk = qRgb(87, 106, 114);
const QRgb givenInk = qRgb(255, 5, 1);
const QRgb playerInk = qRgb(0, 0, 8);
// Two picture colours that match none of the cell's own colours, so their pixels can be told apart
// from marks, ink and background.
const QRgb imageColor = qRgb(255, 0, 255);
const QRgb otherImageColor = qRgb(0, 255, 255);

// The 2x20 default has a shape unlike any mark area, so a picture that fills a mark area whole
// shows it was stretched, not fitted.
QImage solidImage(QRgb color, const QSize& size = QSize(2, 20))
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(color);
    return image;
}

// One cell alone in an active scene, so that focus reaches it.
struct CellScene
{
    // The scene owns the cell once it is added. The activate event makes the scene active; without
    // it setFocus does not give the cell focus, and the focused looks would never appear.
    CellScene()
    {
        cell = new SudokuElement;
        scene.addItem(cell);
        QEvent activate(QEvent::WindowActivate);
        QCoreApplication::sendEvent(&scene, &activate);
    }

    // Each digit in the text sets one flag: "137" sets flags 0, 2 and 6. The flags for the other
    // numbers stay zero.
    void setMarks(const QString& digits)
    {
        char flags[9] = {};
        for (const QChar digit : digits)
            flags[digit.digitValue() - 1] = 1;
        cell->setHints(flags);
    }

    void focus(bool focused)
    {
        if (focused)
            cell->setFocus(Qt::OtherFocusReason);
        else
            cell->clearFocus();
    }

    // A size of 50 covers the cell alone; a larger size also shows what lies just outside it, on
    // white.
    QImage render(int size = 50) { return renderScene(scene, QRectF(0, 0, size, size), qRgb(255, 255, 255)); }

    QGraphicsScene scene;
    SudokuElement* cell = nullptr;
};

// Every signal of a cell, written down as text in the order emitted.
struct SignalLog
{
    // Every connection uses the cell as context, so the lambdas are dropped along with the cell.
    // Emissions run in this thread, so entries keep their order.
    explicit SignalLog(SudokuElement* cell)
    {
        auto record = [this](const QString& entry) { entries << entry; };
        // qOverload picks the three-argument signal, since the cell also has a one-argument
        // enableChoice, used in runFatalCase.
        QObject::connect(cell, qOverload<int, int, int>(&SudokuElement::enableChoice), cell,
                         [=](int x, int y, int n) { record(QStringLiteral("enableChoice(%1,%2,%3)").arg(x).arg(y).arg(n)); });
        QObject::connect(cell, qOverload<int, int, int>(&SudokuElement::disableChoice), cell,
                         [=](int x, int y, int n) { record(QStringLiteral("disableChoice(%1,%2,%3)").arg(x).arg(y).arg(n)); });
        QObject::connect(cell, qOverload<int, int, int>(&SudokuElement::setFinalChoice), cell,
                         [=](int x, int y, int n) { record(QStringLiteral("setFinalChoice(%1,%2,%3)").arg(x).arg(y).arg(n)); });
        QObject::connect(cell, qOverload<int, int>(&SudokuElement::unsetFinalChoice), cell,
                         [=](int x, int y) { record(QStringLiteral("unsetFinalChoice(%1,%2)").arg(x).arg(y)); });
        QObject::connect(cell, &SudokuElement::loadHints, cell,
                         [=](int x, int y) { record(QStringLiteral("loadHints(%1,%2)").arg(x).arg(y)); });
        QObject::connect(cell, &SudokuElement::loadAllHints, cell,
                         [=](int x, int y) { record(QStringLiteral("loadAllHints(%1,%2)").arg(x).arg(y)); });
        QObject::connect(cell, &SudokuElement::selectOtherSudokuElement, cell, [=](int fx, int fy, int tx, int ty) {
            record(QStringLiteral("selectOtherSudokuElement(%1,%2,%3,%4)").arg(fx).arg(fy).arg(tx).arg(ty));
        });
        QObject::connect(cell, &SudokuElement::reszScene, cell,
                         [=](int x, int y) { record(QStringLiteral("reszScene(%1,%2)").arg(x).arg(y)); });
    }

    QStringList entries;
};

// What a mark rectangle shows.
enum MarkShows : char {
    Nothing = '-',
    Marked = 'M',     // a strong (marked) number
    Clear = 'c',      // a pale (clear) number
    Image = 'I',      // the image alone
    ImageMarked = 'J',
    ImageClear = 'K',
};

// The helper process for the fatal range checks: runs one call and returns.
int runFatalCase(const QStringList& call)
{
    SudokuElement cell;
    const QString function = call.value(0);
    // Missing arguments read as empty text, which toInt turns into 0.
    const int a = call.value(1).toInt();
    const int b = call.value(2).toInt();
    if (function == QLatin1String("enableChoice"))
        cell.enableChoice(a);
    else if (function == QLatin1String("disableChoice"))
        cell.disableChoice(a);
    else if (function == QLatin1String("setFinalChoice"))
        cell.setFinalChoice(a);
    else if (function == QLatin1String("getboundingRectForChoice"))
        cell.getboundingRectForChoice(a);
    else if (function == QLatin1String("getBoundingRectForChoiceByCoords"))
        cell.getBoundingRectForChoiceByCoords(a, b);
    else
        return 2;
    return 0;
}

} // namespace

// Rendering tests share one TestSettingsStore, created in initTestCase and kept until the object
// goes.
class TestSudokuElement : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void freshCell();
    void background_data();
    void background();
    void drawingAtScale_data();
    void drawingAtScale();
    void pencilMarks_data();
    void pencilMarks();
    void markedNumbersAreBold();
    void finalNumberColourAndWeight_data();
    void finalNumberColourAndWeight();
    void finalNumberHidesMarksUntilCleared();
    void finalNumberModes_data();
    void finalNumberModes();
    void finalNumberText_data();
    void finalNumberText();
    void onlyHintsAndFocusRepaint();

    void choiceAt_data();
    void choiceAt();
    void fatalRangeChecks_data();
    void fatalRangeChecks();

    void mouse_data();
    void mouse();
    void hoverMovesFocus();
    void keys_data();
    void keys();
    void hintsMenuIsDiscarded();

private:
    std::unique_ptr<TestSettingsStore> settings;
};

void TestSudokuElement::initTestCase()
{
    settings = std::make_unique<TestSettingsStore>();
    // Called once, before any slot renders.
    useAliasedText();
}

void TestSudokuElement::freshCell()
{
    SudokuElement cell;
    // A z value of -1 keeps the cell below items left at the default z of 0.
    QCOMPARE(cell.zValue(), -1.0);
    QCOMPARE(cell.scale(), 1.0);
    QVERIFY(cell.acceptHoverEvents());
    QCOMPARE(cell.flags(), QGraphicsItem::GraphicsItemFlags(QGraphicsItem::ItemIsFocusable));
    // qt_metacast must resolve the QGraphicsItem interface name, not only the cell's own class.
    QVERIFY(cell.qt_metacast("QGraphicsItem") != nullptr);
    // -1 in number, column and row means none has been set yet.
    QCOMPARE(cell.finalNumber(), -1);
    QCOMPARE(cell.column(), -1);
    QCOMPARE(cell.row(), -1);
    QCOMPARE(cell.currentFont().pixelSize(), 28);
    QVERIFY(!cell.currentColor().isValid());
    // The mode comes from settings, so only its range 1-5 is fixed.
    QVERIFY(cell.currentDisplayMode() >= 1 && cell.currentDisplayMode() <= 5);

    // Painting must not leave its stops on the shared template.
    CellScene scene;
    // Renders with a custom colour and focus, the case that sets the most gradient stops.
    scene.cell->setColor(QColor(10, 20, 30));
    scene.focus(true);
    scene.render();
    // After painting, the template must still have no stops; if painting changed the shared
    // gradient, every later cell would inherit these colours.
    const QLinearGradient gradient = SudokuElement::cellGradient();
    // The gradient runs diagonally from 1/6 to 5/6 of the 50-unit cell: from about (8.33, 8.33) to
    // (41.67, 41.67).
    QCOMPARE(gradient.start(), QPointF(50.0 / 6, 50.0 / 6));
    QCOMPARE(gradient.finalStop(), QPointF(250.0 / 6, 250.0 / 6));
    QCOMPARE(gradient.stops(), QLinearGradient().stops());
    QCOMPARE(gradient.spread(), QGradient::PadSpread);
}

void TestSudokuElement::background_data()
{
    QTest::addColumn<bool>("given");
    QTest::addColumn<QColor>("custom");
    QTest::addColumn<bool>("focused");
    QTest::addColumn<QRgb>("topLeft");
    QTest::addColumn<QRgb>("bottomRight");

    // topLeft is the start colour of the gradient and bottomRight its end colour, which is the
    // focus colour only when the cell is focused.
    const QColor none;
    const QColor custom(200, 100, 50);
    QTest::newRow("plain") << false << none << false << plainColor << plainColor;
    QTest::newRow("plain focused") << false << none << true << plainColor << focusColor;
    QTest::newRow("given") << true << none << false << givenColor << plainColor;
    QTest::newRow("given focused") << true << none << true << givenColor << focusColor;
    QTest::newRow("custom") << false << custom << false << custom.rgb() << plainColor;
    QTest::newRow("custom focused") << false << custom << true << custom.rgb() << focusColor;
    // A given cell with a custom colour starts from givenCustomColor; the custom colour itself is
    // not used.
    QTest::newRow("given ignores custom") << true << custom << false << givenCustomColor << plainColor;
    // Drawn over white: half-transparent red shows as pink.
    QTest::newRow("custom alpha kept") << false << QColor(255, 0, 0, 128) << false << qRgb(255, 127, 127)
                                       << plainColor;
}

void TestSudokuElement::background()
{
    QFETCH(bool, given);
    QFETCH(QColor, custom);
    QFETCH(bool, focused);
    QFETCH(QRgb, topLeft);
    QFETCH(QRgb, bottomRight);

    CellScene scene;
    scene.cell->setGenerated(given);
    scene.cell->setColor(custom);
    scene.cell->setDisplayMode(3); // no images: nothing but the background
    scene.focus(focused);
    // 52 pixels leave room to see the frame at 50 and the white just beyond it at 51.
    const QImage image = scene.render(52);

    // Both gradient ends are checked inside the frame, allowing one step of rounding.
    QVERIFY2(closeTo(image.pixel(2, 2), topLeft, 1), qPrintable(QString::number(image.pixel(2, 2), 16)));
    QVERIFY2(closeTo(image.pixel(48, 48), bottomRight, 1), qPrintable(QString::number(image.pixel(48, 48), 16)));
    // The frame of the square (0, 0, 50, 50).
    for (const QPoint& onFrame : {QPoint(0, 25), QPoint(25, 0), QPoint(50, 25), QPoint(25, 50)})
        QCOMPARE(image.pixel(onFrame), frameColor);
    // Nothing is drawn past the frame.
    QCOMPARE(image.pixel(51, 25), qRgb(255, 255, 255));
}

void TestSudokuElement::drawingAtScale_data()
{
    QTest::addColumn<double>("scale");
    QTest::addColumn<bool>("antialiased");

    // Zoom level 1, level 2, fitted windows and level 2 over a fit.
    for (const double scale : {1.0, 1.555555555, 1.7, 2.0, 2.3, 3.0}) {
        for (const bool antialiased : {false, true})
            QTest::addRow("%g %s", scale, antialiased ? "antialiased" : "aliased") << scale << antialiased;
    }
}

void TestSudokuElement::drawingAtScale()
{
    // Large fills are drawn in pieces; each piece must join the next without
    // a seam, so the cell looks exactly as one fill and one picture draw.
    QFETCH(double, scale);
    QFETCH(bool, antialiased);

    // A picture with soft edges and partial transparency, as the player's
    // own pictures have, premultiplied as the scene hands it to the cells.
    QImage picture(128, 128, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    {
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(QColor(20, 90, 200, 160), 9));
        painter.setBrush(QColor(250, 120, 30, 90));
        painter.drawEllipse(QRectF(12.5, 20.3, 100, 80));
        painter.fillRect(QRect(60, 0, 8, 128), QColor(0, 160, 60, 220));
    }

    struct Case
    {
        const char* name;
        bool given;
        bool focused;
        QColor color;
        bool withPicture;
        bool clipped;
        // A translucent fill is blended with rounding that depends on how
        // Qt splits the work between threads, so one step either way.
        int tolerance;
    };
    const Case cases[] = {
        {"plain", false, false, QColor(), false, false, 0},
        {"given", true, false, QColor(), false, false, 0},
        {"focused", false, true, QColor(), false, false, 0},
        {"custom colour", false, true, QColor(200, 40, 90), false, false, 0},
        {"translucent custom colour", false, false, QColor(200, 40, 90, 120), false, false, 1},
        {"given with picture", true, true, QColor(), true, false, 0},
        {"clipped to an exposed area", false, true, QColor(), true, true, 0},
    };

    // The cell where the layout puts column 1, row 2: at a fractional device
    // position for most scales.
    const QPointF position = QPointF(54, 105) * scale;
    // The exposed area starts inside the cell, offset from the truncated position; at scale 2 it
    // is (115, 221) and 60x66 pixels.
    const QRect exposed(QPoint(int(position.x()) + 7, int(position.y()) + 11), QSize(int(30 * scale), int(33 * scale)));
    for (const Case& c : cases) {
        CellScene scene;
        scene.cell->setDisplayMode(3);
        scene.cell->setGenerated(c.given);
        scene.cell->setColor(c.color);
        if (c.withPicture) {
            for (int i = 0; i < 9; ++i)
                scene.cell->setImage(i, picture);
            // Number 4 becomes the final number, so its picture is drawn across the 40x40 area.
            scene.cell->setFinalChoice(4);
        }
        scene.focus(c.focused);
        // The focused gradient end would not appear unless focus really reached the cell.
        QCOMPARE(scene.cell->isFocused(), c.focused);

        // Both images get the same hints, clip and transform, so any difference comes from how the
        // cell paints.
        auto prepare = [&](QPainter& painter) {
            painter.setRenderHint(QPainter::Antialiasing, antialiased);
            painter.setRenderHint(QPainter::SmoothPixmapTransform, antialiased);
            if (c.clipped)
                painter.setClipRect(exposed);
            painter.translate(position);
            painter.scale(scale, scale);
        };
        QImage drawn(400, 500, QImage::Format_ARGB32_Premultiplied);
        drawn.fill(Qt::white);
        {
            QPainter painter(&drawn);
            prepare(painter);
            QStyleOptionGraphicsItem option;
            // The whole cell is exposed, so paint has to cover all of it.
            option.exposedRect = scene.cell->boundingRect();
            scene.cell->paint(&painter, &option, nullptr);
        }

        // The same drawn the plain way: one fill with its frame, one picture.
        QImage plain(drawn.size(), drawn.format());
        plain.fill(Qt::white);
        {
            QPainter painter(&plain);
            prepare(painter);
            QLinearGradient gradient = SudokuElement::cellGradient();
            // The expected start colour follows the same choice the background test pins down: a
            // given cell ignores its custom colour and uses its own pale shade.
            const QColor start = c.given ? (c.color.isValid() ? QColor(240, 255, 255) : QColor(170, 218, 238))
                                         : (c.color.isValid() ? c.color : QColor(223, 243, 252));
            gradient.setColorAt(0.0, start);
            gradient.setColorAt(1.0, c.focused ? QColor(100, 200, 255) : QColor(223, 243, 252));
            painter.setBrush(gradient);
            // A 1-pixel frame with square caps and bevel joins around the 50x50 square.
            painter.setPen(QPen(QBrush(QColor(0, 0, 51)), 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
            painter.drawRect(QRect(0, 0, 50, 50));
            if (c.withPicture)
                painter.drawImage(QRectF(5, 5, 40, 40), picture);
        }

        int differing = 0;
        // Every pixel of the 400x500 image must match within the case's tolerance.
        for (int y = 0; y < drawn.height(); ++y)
            for (int x = 0; x < drawn.width(); ++x)
                differing += !closeTo(drawn.pixel(x, y), plain.pixel(x, y), c.tolerance);
        QVERIFY2(differing == 0, qPrintable(QString("%1: %2 pixels differ").arg(c.name).arg(differing)));
        // Something was drawn at all, right down to the cell's bottom edge.
        const QPoint bottomInside = (position + QPointF(25, 49.5) * scale).toPoint();
        // A clipped case may not reach that point, so only unclipped cases check it.
        if (!c.clipped)
            QVERIFY(drawn.pixel(bottomInside) != qRgb(255, 255, 255));
    }
}

void TestSudokuElement::pencilMarks_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("letters");
    QTest::addColumn<bool>("withImages");
    QTest::addColumn<bool>("focused");
    QTest::addColumn<QString>("marks");
    QTest::addColumn<QString>("shows"); // one MarkShows per number 1-9

    // Modes 1 to 5 show digits, letters, images, images with letters and images with digits, as
    // named in finalNumberModes_data.
    const QString abc = QStringLiteral("ABCDEFGHI");
    QTest::newRow("fresh cell") << 1 << QString() << false << false << "" << "---------";
    QTest::newRow("unfocused shows marked only") << 1 << QString() << false << false << "25" << "-M--M----";
    QTest::newRow("focused shows all nine") << 1 << QString() << false << true << "25" << "cMccMcccc";
    QTest::newRow("letters") << 2 << abc << false << true << "9" << "ccccccccM";
    // With letters "AB" only numbers 1 and 2 have a label; number 3 is marked yet shows nothing.
    QTest::newRow("letters too short") << 2 << QStringLiteral("AB") << false << true << "13" << "Mc-------";
    QTest::newRow("images only") << 3 << abc << true << true << "1" << "IIIIIIIII";
    QTest::newRow("images unfocused") << 3 << abc << true << false << "17" << "I-----I--";
    // Mode 3 without pictures leaves every mark area blank, even focused.
    QTest::newRow("images without pictures") << 3 << abc << false << true << "1" << "---------";
    // In mode 4 or 5 each area shows its picture under the label, strong for the marked number and
    // pale for the rest.
    QTest::newRow("images and letters") << 4 << abc << true << true << "1" << "JKKKKKKKK";
    QTest::newRow("images and digits") << 5 << abc << true << true << "9" << "KKKKKKKKJ";
}

void TestSudokuElement::pencilMarks()
{
    QFETCH(int, mode);
    QFETCH(QString, letters);
    QFETCH(bool, withImages);
    QFETCH(bool, focused);
    QFETCH(QString, marks);
    QFETCH(QString, shows);

    // Mode 3 without pictures draws nothing but the background, the same focus applied, so Nothing
    // is judged against it.
    CellScene reference; // the same background with nothing on it
    reference.cell->setDisplayMode(3);
    reference.focus(focused);
    const QImage empty = reference.render();

    CellScene scene;
    scene.cell->setDisplayMode(mode);
    scene.cell->setLetters(letters);
    if (withImages)
        for (int i = 0; i < 9; ++i)
            scene.cell->setImage(i, solidImage(imageColor));
    scene.setMarks(marks);
    scene.focus(focused);
    const QImage image = scene.render();

    for (int number = 1; number <= 9; ++number) {
        // Each number's 14x14 area is inspected on its own.
        const QRect rect = scene.cell->getboundingRectForChoice(number);
        const int marked = countPixels(image, rect, markedInk);
        const int clear = countPixels(image, rect, clearInk);
        const int picture = countPixels(image, rect, imageColor);
        const QString where = QStringLiteral("number %1: marked %2 clear %3 picture %4").arg(number).arg(marked).arg(clear).arg(picture);
        switch (shows.at(number - 1).toLatin1()) {
        case Nothing:
            QVERIFY2(sameArea(image, empty, rect), qPrintable(where));
            break;
        case Marked:
            QVERIFY2(marked > 0 && clear == 0 && picture == 0, qPrintable(where));
            break;
        case Clear:
            QVERIFY2(clear > 0 && marked == 0 && picture == 0, qPrintable(where));
            break;
        case Image:
            // The picture fills the whole rectangle, stretched.
            QVERIFY2(picture == 14 * 14 && marked == 0 && clear == 0, qPrintable(where));
            break;
        case ImageMarked:
            QVERIFY2(picture > 0 && marked > 0 && clear == 0, qPrintable(where));
            break;
        case ImageClear:
            QVERIFY2(picture > 0 && clear > 0 && marked == 0, qPrintable(where));
            break;
        }
    }
}

void TestSudokuElement::markedNumbersAreBold()
{
    CellScene scene;
    scene.cell->setDisplayMode(1);
    // Focused, so number 5 is drawn pale before it is marked.
    scene.focus(true);
    const QRect five = scene.cell->getboundingRectForChoice(5);
    const int normalInk = countPixels(scene.render(), five, clearInk);
    scene.setMarks(QStringLiteral("5"));
    const int boldInk = countPixels(scene.render(), five, markedInk);
    // The same glyph in the same place takes more ink when marked, which is taken as the sign of
    // bold text.
    QVERIFY2(boldInk > normalInk, qPrintable(QStringLiteral("%1 vs %2").arg(boldInk).arg(normalInk)));
}

void TestSudokuElement::finalNumberColourAndWeight_data()
{
    QTest::addColumn<bool>("given");
    QTest::addColumn<QRgb>("ink");
    QTest::addColumn<QRgb>("otherInk");
    QTest::newRow("given") << true << givenInk << playerInk;
    QTest::newRow("player's") << false << playerInk << givenInk;
}

void TestSudokuElement::finalNumberColourAndWeight()
{
    QFETCH(bool, given);
    QFETCH(QRgb, ink);
    QFETCH(QRgb, otherInk);

    CellScene scene;
    scene.cell->setDisplayMode(1);
    scene.cell->setGenerated(given);
    scene.cell->setFinalChoice(8);
    const QImage image = scene.render();
    // The number's ink must appear inside finalChoiceRect and the other kind of ink nowhere.
    QVERIFY(countPixels(image, scene.cell->finalChoiceRect(), ink) > 0);
    QCOMPARE(countPixels(image, otherInk), 0);
    // Nothing but the number leaves its area.
    QCOMPARE(countPixels(image, ink), countPixels(image, scene.cell->finalChoiceRect(), ink));

    // A given number is drawn at normal weight, the player's in bold, both
    // at the same size; the cell's own font stays as it was.
    CellScene other;
    other.cell->setDisplayMode(1);
    other.cell->setGenerated(!given);
    other.cell->setFinalChoice(8);
    const int inkHere = countPixels(image, ink);
    const int inkThere = countPixels(other.render(), otherInk);
    if (given)
        QVERIFY(inkHere < inkThere);
    else
        QVERIFY(inkHere > inkThere);
    // Drawing the number in bold must not change the cell's own font, which stays 28 px at normal
    // weight.
    QCOMPARE(scene.cell->currentFont().pixelSize(), 28);
    QCOMPARE(scene.cell->currentFont().weight(), QFont().weight());

    // Height of a 30-pixel digit, whatever the cell's own font size.
    QFont big;
    big.setPixelSize(60);
    // A 60 px font on the other cell must not change the height of its number.
    other.cell->setFont(big);
    QCOMPARE(boxOf(other.render(), other.cell->finalChoiceRect(), otherInk).height(),
             boxOf(scene.render(), scene.cell->finalChoiceRect(), ink).height());
}

void TestSudokuElement::finalNumberHidesMarksUntilCleared()
{
    CellScene scene;
    scene.cell->setDisplayMode(1);
    scene.setMarks(QStringLiteral("137"));
    scene.focus(true);
    scene.cell->setFinalChoice(4);
    QImage image = scene.render();
    // While a final number is set, neither kind of mark ink appears.
    QCOMPARE(countPixels(image, markedInk), 0);
    QCOMPARE(countPixels(image, clearInk), 0);
    // The marks are hidden but kept: number 3 is still a choice.
    QVERIFY(scene.cell->hasChoice(3));

    scene.cell->unsetFinalChoice();
    QCOMPARE(scene.cell->finalNumber(), -1);
    image = scene.render();
    // With the number gone no player ink is left, and the three marks return in marked ink.
    QCOMPARE(countPixels(image, playerInk), 0);
    for (const int number : {1, 3, 7})
        QVERIFY(countPixels(image, scene.cell->getboundingRectForChoice(number), markedInk) > 0);

    // A second unset with no number set is harmless and leaves -1.
    scene.cell->unsetFinalChoice();
    QCOMPARE(scene.cell->finalNumber(), -1);
}

void TestSudokuElement::finalNumberModes_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("image");
    QTest::addColumn<bool>("text");
    QTest::newRow("digits") << 1 << false << true;
    QTest::newRow("letters") << 2 << false << true;
    QTest::newRow("images") << 3 << true << false;
    QTest::newRow("images and letters") << 4 << true << true;
    QTest::newRow("images and digits") << 5 << true << true;
}

void TestSudokuElement::finalNumberModes()
{
    QFETCH(int, mode);
    QFETCH(bool, image);
    QFETCH(bool, text);

    CellScene scene;
    scene.cell->setDisplayMode(mode);
    scene.cell->setLetters(QStringLiteral("ABCDEFGHI"));
    // Only number 4's picture is magenta, so cyan pixels would mean a wrong picture or a mark
    // picture shown under the final number.
    for (int i = 0; i < 9; ++i)
        scene.cell->setImage(i, solidImage(i == 3 ? imageColor : otherImageColor));
    scene.setMarks(QStringLiteral("4"));
    scene.cell->setFinalChoice(4);
    const QImage picture = scene.render();

    const QRect area = scene.cell->finalChoiceRect();
    QCOMPARE(countPixels(picture, otherImageColor), 0);
    if (image) {
        // Stretched over the whole area, the text on top of it.
        QCOMPARE(picture.pixel(area.topLeft()), imageColor);
        QCOMPARE(picture.pixel(area.bottomRight()), imageColor);
        // Picture and text together cover all 1600 pixels of the 40x40 area, the text drawn over
        // the picture.
        QCOMPARE(countPixels(picture, imageColor) + countPixels(picture, playerInk), 40 * 40);
    } else {
        QCOMPARE(countPixels(picture, imageColor), 0);
    }
    // Text ink appears in the area exactly when the mode shows text.
    QCOMPARE(countPixels(picture, area, playerInk) > 0, text);
}

void TestSudokuElement::finalNumberText_data()
{
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("letters");
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("shownDigit"); // 0: nothing

    // The letters are digits, so a letter can be checked against a plain digit rendering: number 3
    // in letter mode shows "987654321"[2], a 7.
    const QString reversed = QStringLiteral("987654321");
    QTest::newRow("digits ignore letters") << 0 << 0 << 1 << reversed << 3 << 3;
    QTest::newRow("letter of the number") << 0 << 0 << 2 << reversed << 3 << 7;
    QTest::newRow("last letter") << 0 << 0 << 2 << reversed << 9 << 1;
    QTest::newRow("images and letters") << 0 << 0 << 4 << reversed << 2 << 8;
    QTest::newRow("images and digits") << 0 << 0 << 5 << reversed << 2 << 2;
    // With letters "98", number 5 has no letter and nothing is shown.
    QTest::newRow("letters too short") << 0 << 0 << 2 << QStringLiteral("98") << 5 << 0;
    // Coordinates past column 8 are buttons: in mode 4, (9, 4) shows the first letter, 9, not
    // number 5's letter.
    QTest::newRow("letters button: first letter") << 9 << 4 << 4 << reversed << 5 << 9;
    // (9, 5) shows the first character of the letters, here 4, and nothing when they are empty.
    QTest::newRow("name button: first letter") << 9 << 5 << 4 << QStringLiteral("4ora") << 6 << 4;
    QTest::newRow("name button without name") << 9 << 5 << 4 << QString() << 6 << 0;
    QTest::newRow("letters button in digit mode") << 9 << 4 << 1 << reversed << 5 << 5;
    // (10, 4) shows its own number, 5, even in a letter mode.
    QTest::newRow("about button: its own letter") << 10 << 4 << 4 << reversed << 5 << 5;
    // In mode 2, (9, 0) shows number 1's letter, 9.
    QTest::newRow("mode button previews letters") << 9 << 0 << 2 << reversed << 1 << 9;
}

void TestSudokuElement::finalNumberText()
{
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(int, mode);
    QFETCH(QString, letters);
    QFETCH(int, number);
    QFETCH(int, shownDigit);

    CellScene scene;
    scene.cell->setCoordinates(x, y);
    scene.cell->setDisplayMode(mode);
    scene.cell->setLetters(letters);
    scene.cell->setFinalChoice(number);

    CellScene reference;
    reference.cell->setDisplayMode(1);
    if (shownDigit > 0)
        reference.cell->setFinalChoice(shownDigit);

    // The whole rendering must match pixel for pixel.
    QCOMPARE(scene.render(), reference.render());
}

void TestSudokuElement::onlyHintsAndFocusRepaint()
{
    CellScene scene;
    // Placed at (100, 100), so a repaint of the whole cell is the area (100, 100, 50, 50).
    scene.cell->setPos(100, 100);
    QSignalSpy changed(&scene.scene, &QGraphicsScene::changed);
    // Every area the scene was asked to repaint since the last call.
    auto repainted = [&changed]() {
        QCoreApplication::processEvents();
        QList<QRectF> areas;
        for (const QList<QVariant>& emission : std::as_const(changed))
            areas += emission.at(0).value<QList<QRectF>>();
        changed.clear();
        return areas;
    };
    // Drops the areas from adding and placing the cell.
    repainted();
    const QList<QRectF> wholeCell{QRectF(100, 100, 50, 50)};

    // None of these calls may ask for a repaint, however much they change.
    scene.cell->setFinalChoice(3);
    scene.cell->unsetFinalChoice();
    scene.cell->enableChoice(2);
    scene.cell->disableChoice(2);
    scene.cell->setGenerated(true);
    scene.cell->setDisplayMode(2);
    scene.cell->setLetters(QStringLiteral("ABCDEFGHI"));
    scene.cell->setColor(Qt::red);
    scene.cell->setFont(QFont());
    scene.cell->setImage(0, solidImage(imageColor));
    scene.cell->setCoordinates(1, 1);
    QCOMPARE(repainted(), QList<QRectF>());

    // Changing the marks repaints the whole cell, once.
    scene.setMarks(QStringLiteral("1"));
    QCOMPARE(repainted(), wholeCell);

    // Gaining and losing focus each repaint the whole cell too.
    scene.focus(true);
    QVERIFY(scene.cell->isFocused());
    QCOMPARE(repainted(), wholeCell);

    scene.focus(false);
    QVERIFY(!scene.cell->isFocused());
    QCOMPARE(repainted(), wholeCell);
}

void TestSudokuElement::choiceAt_data()
{
    QTest::addColumn<QPointF>("cellPoint");
    QTest::addColumn<int>("number");

    // The marks form a 3x3 grid of 14-unit squares starting at 3, 18 and 33 on each axis, with
    // one-unit gaps between.
    QTest::newRow("top-left corner of mark 1") << QPointF(3, 3) << 1;
    // 17 is the last point of mark 1; 17.5 lies in the gap and 18 starts mark 2.
    QTest::newRow("right edge of mark 1") << QPointF(17, 10) << 1;
    QTest::newRow("gap between 1 and 2") << QPointF(17.5, 10) << 0;
    QTest::newRow("left edge of mark 2") << QPointF(18, 10) << 2;
    QTest::newRow("gap between rows") << QPointF(25, 17.5) << 0;
    QTest::newRow("centre is 5") << QPointF(25, 25) << 5;
    QTest::newRow("mark 6") << QPointF(40, 25) << 6;
    QTest::newRow("mark 7") << QPointF(10, 40) << 7;
    QTest::newRow("bottom-right corner of mark 9") << QPointF(47, 47) << 9;
    // The strip below 3 and above 47 on either side belongs to no mark.
    QTest::newRow("border strip left") << QPointF(2.9, 25) << 0;
    QTest::newRow("border strip right") << QPointF(47.5, 25) << 0;
    QTest::newRow("outside the cell") << QPointF(-10, 25) << 0;
}

void TestSudokuElement::choiceAt()
{
    QFETCH(QPointF, cellPoint);
    QFETCH(int, number);

    // Placed and scaled as the scene does, so the mapping must count both.
    QGraphicsScene scene;
    auto* cell = new SudokuElement;
    scene.addItem(cell);
    cell->setPos(105, 54);
    cell->setScale(1.5);
    // choiceAt takes scene coordinates: the point (25, 25) in the cell lands at (142.5, 91.5) and
    // must still give 5.
    QCOMPARE(cell->choiceAt(QPointF(105, 54) + cellPoint * 1.5), number);
}

void TestSudokuElement::fatalRangeChecks_data()
{
    QTest::addColumn<QStringList>("call");
    // Each message is matched as a substring of the helper's error output.
    QTest::addColumn<QString>("message"); // empty: the call must pass

    QTest::newRow("setFinalChoice 0") << QStringList{"setFinalChoice", "0"}
        << "SudokuElement::setFinalChoice(): number was not in the valid range (1-9). number: 0.";
    QTest::newRow("setFinalChoice 10") << QStringList{"setFinalChoice", "10"}
        << "SudokuElement::setFinalChoice(): number was not in the valid range (1-9). number: 10.";
    // 9, 1 and (2, 2) are the edges of the valid ranges and must pass.
    QTest::newRow("setFinalChoice 9") << QStringList{"setFinalChoice", "9"} << QString();
    QTest::newRow("enableChoice 0") << QStringList{"enableChoice", "0"}
        << "SudokuElement::setChoice(): number was not in the valid range (1-9). number: 0.";
    QTest::newRow("disableChoice 10") << QStringList{"disableChoice", "10"}
        << "SudokuElement::unsetChoice(): number was not in the valid range (1-9). number: 10.";
    QTest::newRow("disableChoice 1") << QStringList{"disableChoice", "1"} << QString();
    QTest::newRow("mark rectangle -1") << QStringList{"getboundingRectForChoice", "-1"}
        << "SudokuElement::getboundingRectForChoice(): number was not in the valid range (1-9). number: -1.";
    QTest::newRow("mark grid 3,1") << QStringList{"getBoundingRectForChoiceByCoords", "3", "1"}
        << "SudokuElement::getBoundingRectForChoiceByCoords(): x or y was not in the valid range (0-2). x: 3, y: 1.";
    QTest::newRow("mark grid 0,-1") << QStringList{"getBoundingRectForChoiceByCoords", "0", "-1"}
        << "SudokuElement::getBoundingRectForChoiceByCoords(): x or y was not in the valid range (0-2). x: 0, y: -1.";
    QTest::newRow("mark grid 2,2") << QStringList{"getBoundingRectForChoiceByCoords", "2", "2"} << QString();
}

void TestSudokuElement::fatalRangeChecks()
{
    QFETCH(QStringList, call);
    QFETCH(QString, message);

    QProcess helper;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Offscreen, so the helper needs no display.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    helper.setProcessEnvironment(environment);
    helper.start(QCoreApplication::applicationFilePath(), QStringList{QStringLiteral("--fatal-case")} + call);
    QVERIFY(helper.waitForFinished(60000));
    const QString errors = QString::fromLocal8Bit(helper.readAllStandardError());
    if (message.isEmpty()) {
        QCOMPARE(helper.exitStatus(), QProcess::NormalExit);
        QCOMPARE(helper.exitCode(), 0);
    } else {
        QVERIFY2(errors.contains(message), qPrintable(errors));
        // A failing check may crash the helper or end it with a nonzero code; either counts.
        QVERIFY(helper.exitStatus() == QProcess::CrashExit || helper.exitCode() != 0);
    }
}

void TestSudokuElement::mouse_data()
{
    QTest::addColumn<bool>("given");
    QTest::addColumn<int>("number"); // the final number, -1 none
    QTest::addColumn<QString>("marks");
    QTest::addColumn<QPoint>("cellCoordinates");
    QTest::addColumn<QPointF>("cellPoint");
    QTest::addColumn<bool>("doubleClick");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<QStringList>("emitted");

    // (10, 4) lies past the grid: the menu button, which takes part of the number input.
    const QPoint cell(3, 7);
    const QPoint menu(10, 4);
    const auto none = QStringList();
    // (25, 25) is the centre mark, number 5, and toggles it.
    QTest::newRow("press on clear mark") << false << -1 << "" << cell << QPointF(25, 25) << false << Qt::LeftButton
                                         << QStringList{"enableChoice(3,7,5)"};
    QTest::newRow("press on set mark") << false << -1 << "5" << cell << QPointF(25, 25) << false << Qt::LeftButton
                                       << QStringList{"disableChoice(3,7,5)"};
    // The right button acts as the left does.
    QTest::newRow("right button on mark 1") << false << -1 << "" << cell << QPointF(10, 10) << false
                                            << Qt::RightButton << QStringList{"enableChoice(3,7,1)"};
    QTest::newRow("press in border strip") << false << -1 << "" << cell << QPointF(1, 25) << false << Qt::LeftButton
                                           << none;
    QTest::newRow("press in gap") << false << -1 << "" << cell << QPointF(17.5, 10) << false << Qt::LeftButton
                                  << none;
    // A given cell ignores presses.
    QTest::newRow("press on given cell") << true << 4 << "" << cell << QPointF(25, 25) << false << Qt::LeftButton
                                         << none;
    // Once a number is set, a press on a mark does nothing.
    QTest::newRow("press on cell with number") << false << 4 << "5" << cell << QPointF(25, 25) << false
                                               << Qt::LeftButton << none;
    // The first click of a double-click toggles the mark at (10, 25), number 4, before the
    // double-click makes 4 the final number.
    QTest::newRow("double-click on clear mark") << false << -1 << "" << cell << QPointF(10, 25) << true
                                                << Qt::LeftButton
                                                << QStringList{"enableChoice(3,7,4)", "setFinalChoice(3,7,4)"};
    QTest::newRow("double-click on set mark") << false << -1 << "4" << cell << QPointF(10, 25) << true
                                              << Qt::LeftButton
                                              << QStringList{"disableChoice(3,7,4)", "setFinalChoice(3,7,4)"};
    // 32.5 falls in the gap between the second and third mark columns.
    QTest::newRow("double-click in gap") << false << -1 << "" << cell << QPointF(32.5, 40) << true << Qt::LeftButton
                                         << none;
    QTest::newRow("double-click on number") << false << 6 << "" << cell << QPointF(25, 25) << true
                                            << Qt::LeftButton << QStringList{"unsetFinalChoice(3,7)"};
    // The number's area is 5 to 45, so (5, 45) still counts and 4.5 does not.
    QTest::newRow("double-click on number's edge") << false << 6 << "" << cell << QPointF(5, 45) << true
                                                   << Qt::LeftButton << QStringList{"unsetFinalChoice(3,7)"};
    QTest::newRow("double-click beside number") << false << 6 << "" << cell << QPointF(4.5, 25) << true
                                                << Qt::LeftButton << none;
    QTest::newRow("double-click on given cell") << true << 6 << "" << cell << QPointF(25, 25) << true
                                                << Qt::LeftButton << none;
    QTest::newRow("double-click on empty given") << true << -1 << "" << cell << QPointF(25, 25) << true
                                                 << Qt::LeftButton << none;
    // The menu button ignores a single press; a double-click clears its number.
    QTest::newRow("press on menu button") << false << 5 << "" << menu << QPointF(25, 25) << false << Qt::LeftButton
                                          << none;
    QTest::newRow("double-click on menu button") << false << 5 << "" << menu << QPointF(25, 25) << true
                                                 << Qt::LeftButton << QStringList{"unsetFinalChoice(10,4)"};
}

void TestSudokuElement::mouse()
{
    QFETCH(bool, given);
    QFETCH(int, number);
    QFETCH(QString, marks);
    QFETCH(QPoint, cellCoordinates);
    QFETCH(QPointF, cellPoint);
    QFETCH(bool, doubleClick);
    QFETCH(Qt::MouseButton, button);
    QFETCH(QStringList, emitted);

    // The cell at twice its size, so that half units land on view pixels.
    CellScene scene;
    // At scale 2, half units such as 17.5 become whole scene points such as 35.
    scene.cell->setScale(2);
    scene.cell->setCoordinates(cellCoordinates.x(), cellCoordinates.y());
    scene.cell->setGenerated(given);
    if (number > 0)
        scene.cell->setFinalChoice(number);
    scene.setMarks(marks);
    scene.scene.setSceneRect(0, 0, 150, 150);

    QGraphicsView view(&scene.scene);
    view.setFrameShape(QFrame::NoFrame);
    view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view.setFixedSize(150, 150);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));

    SignalLog log(scene.cell);
    const QPoint at = view.mapFromScene(cellPoint * 2);
    // The point must map back exactly, or the click could land beside the spot under test.
    QCOMPARE(view.mapToScene(at), cellPoint * 2);
    // Through the window, so that Qt itself turns two clicks into a double-click.
    const QPoint inWindow = view.viewport()->mapTo(&view, at);
    if (doubleClick)
        QTest::mouseDClick(view.windowHandle(), button, Qt::NoModifier, inWindow);
    else
        QTest::mouseClick(view.windowHandle(), button, Qt::NoModifier, inWindow);
    // Signals must match in kind, arguments and order.
    QCOMPARE(log.entries, emitted);
}

void TestSudokuElement::hoverMovesFocus()
{
    CellScene scene;
    scene.scene.setSceneRect(0, 0, 150, 150);
    QGraphicsView view(&scene.scene);
    view.setFrameShape(QFrame::NoFrame);
    view.setFixedSize(150, 150);
    view.show();
    // The view must be active for hover to move focus.
    QVERIFY(QTest::qWaitForWindowActive(&view));

    auto moveTo = [&view](const QPointF& scenePoint) {
        QTest::mouseMove(view.windowHandle(), view.viewport()->mapTo(&view, view.mapFromScene(scenePoint)));
    };
    // (120, 120) lies outside the 50x50 cell.
    moveTo(QPointF(120, 120));
    QVERIFY(!scene.cell->isFocused());
    moveTo(QPointF(25, 25));
    // Hover events arrive through the event loop, hence the retrying check.
    QTRY_VERIFY(scene.cell->isFocused());
    QCOMPARE(scene.scene.focusItem(), scene.cell);
    moveTo(QPointF(120, 120));
    QTRY_VERIFY(!scene.cell->isFocused());
    QCOMPARE(scene.scene.focusItem(), nullptr);
}

void TestSudokuElement::keys_data()
{
    QTest::addColumn<bool>("given");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("marks");
    QTest::addColumn<QPoint>("cellCoordinates");
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QStringList>("emitted");

    const Qt::KeyboardModifiers plain = Qt::NoModifier;
    const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
    const QPoint cell(4, 6);
    const QPoint corner(0, 0);
    const QPoint farCorner(8, 8);
    const QPoint menu(10, 4);
    const QStringList none;

    QTest::newRow("Ctrl+5 sets mark") << false << -1 << "" << cell << int(Qt::Key_5) << ctrl
                                      << QStringList{"enableChoice(4,6,5)"};
    QTest::newRow("Ctrl+5 clears mark") << false << -1 << "5" << cell << int(Qt::Key_5) << ctrl
                                        << QStringList{"disableChoice(4,6,5)"};
    // Ctrl+digit toggles the mark even when a number is set.
    QTest::newRow("Ctrl+5 on a number") << false << 7 << "" << cell << int(Qt::Key_5) << ctrl
                                        << QStringList{"enableChoice(4,6,5)"};
    QTest::newRow("Ctrl+Shift+5") << false << -1 << "" << cell << int(Qt::Key_5)
                                  << (Qt::ControlModifier | Qt::ShiftModifier)
                                  << QStringList{"setFinalChoice(4,6,5)"};
    QTest::newRow("Ctrl+Alt+5") << false << -1 << "" << cell << int(Qt::Key_5)
                                << (Qt::ControlModifier | Qt::AltModifier) << QStringList{"setFinalChoice(4,6,5)"};
    // The keypad turns a marked Ctrl+5 into a final number instead of clearing the mark.
    QTest::newRow("Ctrl+keypad 5") << false << -1 << "5" << cell << int(Qt::Key_5)
                                   << (Qt::ControlModifier | Qt::KeypadModifier)
                                   << QStringList{"setFinalChoice(4,6,5)"};
    QTest::newRow("keypad 5") << false << -1 << "" << cell << int(Qt::Key_5) << Qt::KeyboardModifiers(Qt::KeypadModifier)
                              << QStringList{"setFinalChoice(4,6,5)"};
    QTest::newRow("digit") << false << -1 << "" << cell << int(Qt::Key_9) << plain
                           << QStringList{"setFinalChoice(4,6,9)"};
    QTest::newRow("other digit replaces") << false << 5 << "" << cell << int(Qt::Key_3) << plain
                                          << QStringList{"setFinalChoice(4,6,3)"};
    QTest::newRow("same digit clears") << false << 5 << "" << cell << int(Qt::Key_5) << plain
                                       << QStringList{"unsetFinalChoice(4,6)"};
    QTest::newRow("Backspace") << false << 5 << "" << cell << int(Qt::Key_Backspace) << plain
                               << QStringList{"unsetFinalChoice(4,6)"};
    // Backspace asks to unset even on an empty cell.
    QTest::newRow("Backspace on empty cell") << false << -1 << "" << cell << int(Qt::Key_Backspace) << plain
                                             << QStringList{"unsetFinalChoice(4,6)"};
    QTest::newRow("H") << false << -1 << "" << cell << int(Qt::Key_H) << plain << QStringList{"loadHints(4,6)"};
    QTest::newRow("Shift+H on a number") << false << 2 << "" << cell << int(Qt::Key_H)
                                         << Qt::KeyboardModifiers(Qt::ShiftModifier)
                                         << QStringList{"loadHints(4,6)"};
    QTest::newRow("0 zooms") << false << -1 << "" << cell << int(Qt::Key_0) << plain << QStringList{"reszScene(4,6)"};
    QTest::newRow("Ctrl+0 zooms") << false << -1 << "" << cell << int(Qt::Key_0) << ctrl
                                  << QStringList{"reszScene(4,6)"};
    // Arrows report the target cell as it is, even outside the grid; the cell does not clamp it.
    QTest::newRow("Left at column 0") << false << -1 << "" << corner << int(Qt::Key_Left) << plain
                                      << QStringList{"selectOtherSudokuElement(0,0,-1,0)"};
    QTest::newRow("Up at row 0") << false << -1 << "" << corner << int(Qt::Key_Up) << plain
                                 << QStringList{"selectOtherSudokuElement(0,0,0,-1)"};
    QTest::newRow("Right at column 8") << false << -1 << "" << farCorner << int(Qt::Key_Right) << plain
                                       << QStringList{"selectOtherSudokuElement(8,8,9,8)"};
    QTest::newRow("Down at row 8") << false << -1 << "" << farCorner << int(Qt::Key_Down) << plain
                                   << QStringList{"selectOtherSudokuElement(8,8,8,9)"};
    QTest::newRow("other key") << false << -1 << "" << cell << int(Qt::Key_A) << plain << none;
    // On a given cell only zoom and arrows emit anything.
    QTest::newRow("given: digit") << true << 5 << "" << cell << int(Qt::Key_3) << plain << none;
    QTest::newRow("given: Ctrl+digit") << true << -1 << "" << cell << int(Qt::Key_3) << ctrl << none;
    QTest::newRow("given: Backspace") << true << 5 << "" << cell << int(Qt::Key_Backspace) << plain << none;
    QTest::newRow("given: H") << true << 5 << "" << cell << int(Qt::Key_H) << plain << none;
    QTest::newRow("given: 0 zooms") << true << 5 << "" << cell << int(Qt::Key_0) << plain
                                    << QStringList{"reszScene(4,6)"};
    QTest::newRow("given: arrow") << true << 5 << "" << cell << int(Qt::Key_Left) << plain
                                  << QStringList{"selectOtherSudokuElement(4,6,3,6)"};
    // The menu button handles digits as a player cell does: its own digit clears, another
    // replaces.
    QTest::newRow("menu: Backspace") << false << 5 << "" << menu << int(Qt::Key_Backspace) << plain
                                     << QStringList{"unsetFinalChoice(10,4)"};
    QTest::newRow("menu: its own digit") << false << 5 << "" << menu << int(Qt::Key_5) << plain
                                         << QStringList{"unsetFinalChoice(10,4)"};
    QTest::newRow("menu: other digit") << false << 5 << "" << menu << int(Qt::Key_3) << plain
                                       << QStringList{"setFinalChoice(10,4,3)"};
    QTest::newRow("menu: Ctrl+digit") << false << 5 << "" << menu << int(Qt::Key_3) << ctrl
                                      << QStringList{"enableChoice(10,4,3)"};
    QTest::newRow("menu: H") << false << 5 << "" << menu << int(Qt::Key_H) << plain
                             << QStringList{"loadHints(10,4)"};
}

void TestSudokuElement::keys()
{
    QFETCH(bool, given);
    QFETCH(int, number);
    QFETCH(QString, marks);
    QFETCH(QPoint, cellCoordinates);
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QStringList, emitted);

    CellScene scene;
    scene.cell->setCoordinates(cellCoordinates.x(), cellCoordinates.y());
    scene.cell->setGenerated(given);
    if (number > 0)
        scene.cell->setFinalChoice(number);
    scene.setMarks(marks);
    scene.focus(true);
    // Keys sent to the scene reach its focus item, so the cell must hold focus first.
    QCOMPARE(scene.scene.focusItem(), scene.cell);

    SignalLog log(scene.cell);
    // Sent to the scene and not straight to the cell, so the scene's own focus handling is part of
    // the test.
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QCoreApplication::sendEvent(&scene.scene, &press);
    QCOMPARE(log.entries, emitted);
    // Handled in every case, so no key travels on to scroll the view.
    QVERIFY(press.isAccepted());
    // The cell only asks; its own state waits for the game's answer.
    QCOMPARE(scene.cell->finalNumber(), number);
}

void TestSudokuElement::hintsMenuIsDiscarded()
{
    SudokuElement cell;
    // Once the call returns, no menu may be left as a top-level widget.
    cell.showHintsMenu();
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget* window : windows)
        QVERIFY(!qobject_cast<QMenu*>(window));
}

int main(int argc, char** argv)
{
    // The application exists before the mode is checked, because the helper builds a SudokuElement
    // too.
    QApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    // Helper mode runs a single call and returns without starting QTest.
    if (arguments.value(1) == QLatin1String("--fatal-case"))
        return runFatalCase(arguments.mid(2));
    TestSudokuElement test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_sudokuelement.moc"
