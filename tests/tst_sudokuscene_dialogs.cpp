// The appearance dialogs reached through the menu buttons (letters, player
// name, colour, font) and the about display.

#include "scenefixture.h"
#include "testsettings.h"

#include "pauseoverlay.h"

#include <QColorDialog>
#include <QFontDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPainter>
#include <QSettings>
#include <QTest>

#include <cmath>
#include <memory>

namespace {

// What a dialog looked like while it was open.
struct SeenDialog
{
    // Set only by remember, so it stays false when no dialog of the expected type was met; every
    // test checks it first.
    bool seen = false;
    QString title;
    QString label;
    QString text;
    // Captured while the dialog is open: whether it had a parent, and whether that parent was
    // visible at that moment.
    bool hasParent = false;
    bool parentShown = false;
    // True only when the scene and the pause action both report the pause, so a scene paused
    // without the action checked counts as not paused.
    bool gamePaused = false;
};

// Records what every dialog type offers; label and text are left to the caller, since only
// QInputDialog has them.
void remember(SeenDialog& seen, QWidget* dialog, const SceneHarness& harness)
{
    seen.seen = true;
    seen.title = dialog->windowTitle();
    seen.hasParent = dialog->parentWidget() != nullptr;
    // The && keeps parentWidget() from being dereferenced when the dialog has no parent.
    seen.parentShown = seen.hasParent && dialog->parentWidget()->isVisible();
    seen.gamePaused = harness.scene->isPaused() && harness.pauseAction.isChecked();
}

// Answers the next text entry with text, or cancels it when accept is false.
void answerText(SeenDialog& seen, const SceneHarness& harness, const QString& text, bool accept)
{
    // seen and harness are captured by reference, text and accept by copy, so the caller must keep
    // seen and harness alive until the key press that opens the dialog has returned.
    onNextModal([&seen, &harness, text, accept](QWidget* modal) {
        auto* dialog = qobject_cast<QInputDialog*>(modal);
        // Any other modal widget is closed unanswered, which leaves seen.seen false and fails the
        // test's first check.
        if (!dialog) {
            modal->close();
            return;
        }
        remember(seen, dialog, harness);
        // Label and text are read before setTextValue, so they hold what the dialog offered, not
        // the answer.
        seen.label = dialog->labelText();
        seen.text = dialog->textValue();
        if (accept) {
            dialog->setTextValue(text);
            dialog->accept();
        } else {
            dialog->reject();
        }
    });
}

// Compares red, green and blue only, ignoring alpha; e.g. (170, 218, 238) and (172, 216, 241)
// match at tolerance 3, since the differences are 2, 2 and 3.
bool near(const QColor& a, const QColor& b, int tolerance = 3)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance
           && std::abs(a.blue() - b.blue()) <= tolerance;
}

// A pixel of the scene as drawn now, at scale 1.
QColor sceneColourAt(QGraphicsScene* scene, const QPointF& point)
{
    // The fill gives a defined black background where the scene draws nothing, because a new
    // QImage's contents are not initialised.
    QImage image(1, 1, QImage::Format_ARGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    // Maps the 1x1 source square at point onto the whole target, so the single pixel is the
    // scene's colour there at scale 1.
    scene->render(&painter, QRectF(0, 0, 1, 1), QRectF(point, QSizeF(1, 1)));
    // Ends painting before the pixel is read.
    painter.end();
    return image.pixelColor(0, 0);
}

} // namespace

// Each private slot is a Qt Test function; init runs before every function and every data row, so
// each starts with cleared settings.
class TestSceneDialogs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    // A *_data slot supplies rows, and its test function runs once per row, reading them with
    // QFETCH.
    void letters_data();
    void letters();
    void playerName_data();
    void playerName();
    void colour();
    void font();
    void finishedGameIsNotPaused();
    void aboutDisplay();

private:
    // Created once for the whole run; only clear() is called between test functions.
    std::unique_ptr<TestSettingsStore> store;
};

void TestSceneDialogs::initTestCase()
{
    store = std::make_unique<TestSettingsStore>();
}

void TestSceneDialogs::init()
{
    store->clear();
}

void TestSceneDialogs::letters_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<bool>("accept");
    QTest::addColumn<QString>("letters");

    // The entry overwrites the leading letters of the current set and the rest is kept, e.g. "XY"
    // over the default gives "XYCDEFGHI"; an entry at least as long as the current set replaces it
    // whole, so twelve letters are kept.
    QTest::newRow("two letters replace the first two") << "" << "XY" << true << "XYCDEFGHI";
    QTest::newRow("one letter") << "" << "Z" << true << "ZBCDEFGHI";
    QTest::newRow("eight letters") << "" << "QRSTUVWX" << true << "QRSTUVWXI";
    QTest::newRow("nine letters") << "" << "JKLMNOPQR" << true << "JKLMNOPQR";
    QTest::newRow("twelve letters, stored whole") << "" << "abcdefghijkl" << true << "abcdefghijkl";
    // Stored "AB" is the current set here, so "X" gives "XB" and "XYZ" replaces it.
    QTest::newRow("over short stored letters") << "AB" << "X" << true << "XB";
    QTest::newRow("longer than the short stored letters") << "AB" << "XYZ" << true << "XYZ";
    QTest::newRow("empty entry") << "" << "" << true << "ABCDEFGHI";
    QTest::newRow("cancelled") << "" << "XY" << false << "ABCDEFGHI";
}

void TestSceneDialogs::letters()
{
    QFETCH(QString, stored);
    QFETCH(QString, entry);
    QFETCH(bool, accept);
    QFETCH(QString, letters);

    // The key is written only for rows that give a value, so the other rows start from the default
    // letters.
    if (!stored.isEmpty())
        QSettings().setValue("hud/ScnText", stored);
    SceneHarness harness;
    harness.showView();
    harness.handImported(boardWithHoles({{0, 0}}));
    const QString before = harness.scene->currentLetters();

    SeenDialog seen;
    // Set up before the key press that opens the dialog; the checks after it read what the
    // callback stored.
    answerText(seen, harness, entry, accept);
    harness.key(9, 4, Qt::Key_5); // the letters button

    QVERIFY(seen.seen);
    // The dialog's title, label and initial text all show the letters in force before the change.
    QCOMPARE(seen.title, before);
    QCOMPARE(seen.label, before);
    QCOMPARE(seen.text, before);
    QVERIFY(seen.hasParent);
    // The dialog has a parent that is hidden while it is open, and the game is already paused at
    // that time.
    QVERIFY(!seen.parentShown);
    QVERIFY(seen.gamePaused);

    QCOMPARE(harness.scene->currentLetters(), letters);
    const bool changed = letters != before;
    // The key exists only when the letters changed or a value was stored beforehand; e.g. the
    // "empty entry" row leaves "ABCDEFGHI", equal to before, and nothing is stored, so no key is
    // written.
    QCOMPARE(QSettings().contains("hud/ScnText"), changed || !stored.isEmpty());
    if (changed)
        QCOMPARE(QSettings().value("hud/ScnText").toString(), letters);
    // Cell (0, 0) is a board cell and (9, 4) is the letters button; both must show the new set.
    QCOMPARE(harness.cell(0, 0)->currentLetters(), letters);
    QCOMPARE(harness.cell(9, 4)->currentLetters(), letters);
    // Still paused afterwards; the player resumes.
    QVERIFY(harness.pauseAction.isChecked());

    // The next run starts with the letters chosen.
    SceneHarness nextRun;
    // A fresh harness reads the settings again; every row here yields at least two letters, so the
    // default branch is not reached by this data.
    QCOMPARE(nextRun.scene->currentLetters(), letters.size() >= 2 ? letters : QString("ABCDEFGHI"));
}

void TestSceneDialogs::playerName_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<bool>("accept");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("nextRun");

    QTest::newRow("new name") << "Mirela" << true << "Mirela" << "Mirela";
    // The shown name differs from the default here, so the check on the stored key expects it to
    // be written, yet the next run must still show the default.
    QTest::newRow("one character: shown, not kept") << "Q" << true << "Q" << "Lirane";
    QTest::newRow("empty") << "" << true << "Lirane" << "Lirane";
    QTest::newRow("cancelled") << "Mirela" << false << "Lirane" << "Lirane";
}

void TestSceneDialogs::playerName()
{
    QFETCH(QString, entry);
    QFETCH(bool, accept);
    QFETCH(QString, name);
    QFETCH(QString, nextRun);

    SceneHarness harness;
    harness.showView();
    harness.handImported(boardWithHoles({{0, 0}}));

    SeenDialog seen;
    answerText(seen, harness, entry, accept);
    harness.key(9, 5, Qt::Key_6); // the player-name button

    QVERIFY(seen.seen);
    QCOMPARE(seen.title, QString("Lirane"));
    QCOMPARE(seen.label, QString("Your name"));
    QCOMPARE(seen.text, QString("Lirane"));
    QVERIFY(seen.hasParent);
    QVERIFY(!seen.parentShown);
    QVERIFY(seen.gamePaused);

    QCOMPARE(harness.scene->headsUpDisplay()->playerName(), name);
    QCOMPARE(harness.cell(9, 5)->currentLetters(), name);
    // The key exists exactly when the name shown differs from the default; empty and cancelled
    // rows write nothing.
    QCOMPARE(QSettings().contains("hud/hudname"), name != "Lirane");

    SceneHarness next;
    QCOMPARE(next.scene->headsUpDisplay()->playerName(), nextRun);
}

void TestSceneDialogs::colour()
{
    SceneHarness harness;
    harness.showView();
    harness.handImported(boardWithHoles({{0, 0}}));
    SudokuScene* scene = harness.scene;
    // Only (0, 0) is a hole, so (1, 0) is a given; offset (2, 2) samples just inside each cell's
    // top-left corner.
    const QPointF givenCorner = harness.cell(1, 0)->mapToScene(2, 2);
    const QPointF openCorner = harness.cell(0, 0)->mapToScene(2, 2);
    const QColor defaultGiven = sceneColourAt(scene, givenCorner);
    // Given cells must draw near this light blue before any custom colour is set; on failure the
    // actual colour is printed.
    QVERIFY2(near(defaultGiven, QColor(170, 218, 238)), qPrintable(defaultGiven.name()));

    SeenDialog seen;
    QColor offered;
    bool nativeAvoided = false;
    onNextModal([&](QWidget* modal) {
        auto* dialog = qobject_cast<QColorDialog*>(modal);
        if (!dialog) {
            modal->close();
            return;
        }
        remember(seen, dialog, harness);
        offered = dialog->currentColor();
        nativeAvoided = dialog->testOption(QColorDialog::DontUseNativeDialog);
        dialog->setCurrentColor(QColor(200, 30, 40));
        dialog->accept();
    });
    harness.key(9, 3, Qt::Key_4); // the colour button

    QVERIFY(seen.seen);
    QCOMPARE(seen.title, QString("Select Color"));
    // With no custom colour yet, the dialog opens offering green.
    QCOMPARE(offered, QColor(Qt::green));
    QVERIFY(nativeAvoided);
    QVERIFY(seen.hasParent);
    QVERIFY(!seen.parentShown);
    QVERIFY(seen.gamePaused);
    QCOMPARE(scene->currentColor(), QColor(200, 30, 40));
    QCOMPARE(harness.cell(0, 0)->currentColor(), QColor(200, 30, 40));
    // Drawn without the overlay the dialog's pause put up: the custom colour
    // starts the open cells, given cells start nearly white.
    harness.pauseAction.setChecked(false);
    QVERIFY(!scene->isPaused());
    QColor open = sceneColourAt(scene, openCorner);
    QVERIFY2(near(open, QColor(200, 30, 40)), qPrintable(open.name()));
    QColor given = sceneColourAt(scene, givenCorner);
    QVERIFY2(near(given, QColor(240, 255, 255)), qPrintable(given.name()));

    // A cancelled dialog removes the custom colour again.
    onNextModal([](QWidget* modal) { modal->close(); });
    harness.key(9, 3, Qt::Key_4);
    QVERIFY(!scene->currentColor().isValid());
    QVERIFY(!harness.cell(0, 0)->currentColor().isValid());
    QVERIFY(!harness.cell(1, 0)->currentColor().isValid());

    // Given cells show their default colour again.
    harness.pauseAction.setChecked(false);
    given = sceneColourAt(scene, givenCorner);
    QVERIFY2(near(given, defaultGiven), qPrintable(given.name()));
    open = sceneColourAt(scene, openCorner);
    QVERIFY2(near(open, QColor(223, 243, 252)), qPrintable(open.name()));
}

void TestSceneDialogs::font()
{
    SceneHarness harness;
    harness.showView();
    harness.handImported(boardWithHoles({{0, 0}}));
    SudokuScene* scene = harness.scene;
    const QFont before = scene->cellFont();
    QFont chosen = before;
    // pointSize() is -1 for a pixel-sized font, hence the fixed 19; either way the size differs
    // from before, and italic is added as well.
    chosen.setPointSize(before.pointSize() > 0 ? before.pointSize() + 7 : 19);
    chosen.setItalic(true);

    SeenDialog seen;
    onNextModal([&](QWidget* modal) {
        auto* dialog = qobject_cast<QFontDialog*>(modal);
        if (!dialog) {
            modal->close();
            return;
        }
        remember(seen, dialog, harness);
        dialog->setCurrentFont(chosen);
        dialog->accept();
    });
    harness.key(9, 2, Qt::Key_3); // the font button

    QVERIFY(seen.seen);
    QCOMPARE(seen.title, QString("Select Font"));
    // Unlike the other dialogs, the font dialog opens without a parent, but the game is still
    // paused.
    QVERIFY(!seen.hasParent);
    QVERIFY(seen.gamePaused);
    QVERIFY(scene->cellFont().italic());
    // A board cell and a menu button both take the scene's font.
    QCOMPARE(harness.cell(4, 4)->currentFont(), scene->cellFont());
    QCOMPARE(harness.cell(10, 1)->currentFont(), scene->cellFont());

    // Cancelled: the font stays.
    const QFont kept = scene->cellFont();
    // Resumed first so the second key press reaches the button instead of being swallowed by the
    // pause.
    harness.pauseAction.setChecked(false);
    onNextModal([](QWidget* modal) { modal->close(); });
    harness.key(9, 2, Qt::Key_3);
    QCOMPARE(scene->cellFont(), kept);
}

void TestSceneDialogs::finishedGameIsNotPaused()
{
    SceneHarness harness;
    harness.showView();
    SudokuGame* game = harness.handImported(boardWithHoles({{0, 0}}));
    // Filling the only hole finishes the game, as the next line checks; after that the name dialog
    // must not pause it.
    harness.key(0, 0, Qt::Key_5);
    QVERIFY(game->isFinished());

    SeenDialog seen;
    answerText(seen, harness, "Noor", true);
    harness.key(9, 5, Qt::Key_6);
    QVERIFY(seen.seen);
    QVERIFY(!harness.pauseAction.isChecked());
    QVERIFY(!harness.scene->isPaused());
    QCOMPARE(harness.scene->headsUpDisplay()->playerName(), QString("Noor"));
}

void TestSceneDialogs::aboutDisplay()
{
    SceneHarness harness;
    // This view size gives an item scale above 1.4, so the checks afterwards tell the scaled grid
    // from the unscaled one.
    harness.showView(QSize(864, 689));
    harness.handImported(boardWithHoles({{0, 0}, {4, 4}}));
    SudokuScene* scene = harness.scene;
    const double scale = scene->currentItemScale();
    QVERIFY(scale > 1.4);

    bool seen = false;
    QString title;
    QString text;
    bool onOval = true;
    bool overlayShown = false;
    QColor topCell;
    onNextModal([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (!box) {
            modal->close();
            return;
        }
        seen = true;
        title = box->windowTitle();
        text = box->text();
        // While the box is open, all 11 x 9 cells must sit on an oval independent of the scale: k
        // = 1050 + 9c + r runs from 1050 to 1148, t = k / 2.3 * 0.2328, and the position is the
        // truncated (300 + 80 cos t, 300 + 100 sin t), with z value k, so later cells lie above
        // earlier ones.
        for (int c = 0; c < 11; ++c) {
            for (int r = 0; r < 9; ++r) {
                const int k = 1050 + 9 * c + r;
                const double t = k / 2.3 * 0.2328;
                const QPointF expected(int(300 + 80 * std::cos(t)), int(300 + 100 * std::sin(t)));
                SudokuElement* cell = scene->element(c, r);
                if (cell->pos() != expected || cell->zValue() != k)
                    onOval = false;
            }
        }
        // The overlay must be in the scene while the box is shown.
        overlayShown = scene->pauseOverlay()->scene() == scene;
        // The last shown cell of the oval lies on top of the others and above
        // the pause overlay, so its background is drawn undimmed.
        topCell = sceneColourAt(scene, scene->element(10, 5)->mapToScene(2.5, 2.5));
        box->accept();
    });
    harness.key(10, 4, Qt::Key_5); // the about button

    QVERIFY(seen);
    QCOMPARE(title, QString("brindova"));
    QVERIFY(text.contains("V1.0"));
    QVERIFY(text.contains("href=\"https://brindova.example.org/\""));
    QVERIFY(onOval);
    QVERIFY(overlayShown);
    QVERIFY2(topCell.lightness() > 150, qPrintable(topCell.name()));

    // Afterwards: the cells on the about grid at the scale the view had,
    // the game still paused.
    static const int gridLeft[11] = {2, 52, 102, 154, 204, 254, 306, 356, 406, 461, 511};
    static const int gridTop[9] = {2, 52, 102, 154, 204, 254, 306, 356, 406};
    const double after = scene->currentItemScale();
    // The about display leaves the item scale as it was, within 0.01.
    QVERIFY(std::abs(after - scale) < 0.01);
    for (int c = 0; c < 11; ++c) {
        for (int r = 0; r < 9; ++r) {
            SudokuElement* cell = scene->element(c, r);
            // The z value is reset to 0 for every cell, also for cells not in the scene, which
            // skip the position checks.
            QCOMPARE(cell->zValue(), 0.0);
            if (!cell->scene())
                continue;
            const QPointF expected = QPointF(gridLeft[c], gridTop[r]) * after;
            QVERIFY(std::abs(cell->pos().x() - expected.x()) < 1e-6);
            QVERIFY(std::abs(cell->pos().y() - expected.y()) < 1e-6);
            // Cells are scaled by their own transform, while their positions are already
            // multiplied by the scale.
            QVERIFY(std::abs(cell->transform().m11() - after) < 1e-9);
        }
    }
    // The heads-up display stands at x = 457 scaled.
    QVERIFY(std::abs(scene->headsUpDisplay()->pos().x() - 457 * after) < 1e-6);
    QVERIFY(scene->isPaused());
    QVERIFY(harness.pauseAction.isChecked());

    // A double-click on the overlay resumes the game.
    harness.doubleClickScene(QPointF(200, 200));
    QVERIFY(!harness.pauseAction.isChecked());
    QVERIFY(!scene->isPaused());
}

// Creates the application and runs every private slot; the .moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestSceneDialogs)
#include "tst_sudokuscene_dialogs.moc"
