// The scene as built: its layout, its image slots from the image folder and
// from the player's stored choices, and its letters.

#include "scenefixture.h"
#include "testsettings.h"

#include "pauseoverlay.h"

#include <QCoreApplication>
#include <QDir>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// Each picture of the image folder is painted in a colour of its own, so a
// slot shows which file it was loaded from.
QColor colourOf(int tag)
{
    return QColor(tag * 7 % 256, 255 - tag, 100);
}

bool writePicture(const QString& path, int tag, const char* format = "PNG")
{
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(colourOf(tag));
    return image.save(path, format);
}

QColor colourIn(const QImage& image)
{
    return image.isNull() ? QColor() : image.pixelColor(0, 0);
}

struct FolderFile
{
    int slot;
    const char* name;
};
// The files of the image folder and the slots they fill (user.png: 23).
const FolderFile folderFiles[] = {
    {0, "1.png"},   {1, "2.png"},   {2, "3.png"},   {3, "4.png"},   {4, "5.png"},
    {5, "6.png"},   {6, "7.png"},   {7, "8.png"},   {8, "9.png"},   {9, "10.png"},
    {10, "20.png"}, {11, "30.png"}, {12, "40.png"}, {13, "50.png"}, {14, "60.png"},
    {18, "11.png"}, {19, "21.png"}, {20, "31.png"}, {21, "41.png"}, {22, "51.png"},
    {23, "user.png"},
};

} // namespace

class TestSceneConstruction : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void layout();
    void startState();
    void defaultImages();
    void missingImageFolder();
    void storedLetters_data();
    void storedLetters();
    void storedDigitImages();
    void storedDigitImageMissing();
    void storedDigitImagesIgnored_data();
    void storedDigitImagesIgnored();
    void storedPlayerPicture_data();
    void storedPlayerPicture();
    void fallbackKeepsImageOnFailure();

private:
    QString folder() const { return QCoreApplication::applicationDirPath() + "/bri"; }

    std::unique_ptr<TestSettingsStore> store;
    QTemporaryDir pictures{QDir::tempPath() + "/brindovapicsXXXXXX"};
};

void TestSceneConstruction::initTestCase()
{
    store = std::make_unique<TestSettingsStore>();
    QVERIFY(pictures.isValid());
    // The fallback cuts a path at its first '.', so the fixture folder must
    // have none of its own.
    QVERIFY2(!pictures.path().contains('.'), qPrintable(pictures.path()));

    QDir().mkpath(folder());
    for (const FolderFile& file : folderFiles)
        QVERIFY(writePicture(folder() + "/" + file.name, file.slot));
    for (int i = 0; i < 12; ++i)
        QVERIFY(writePicture(pictures.filePath(QString("own%1.png").arg(i)), 100 + i));
}

void TestSceneConstruction::init()
{
    store->clear();
}

void TestSceneConstruction::layout()
{
    SceneHarness harness;
    SudokuScene* scene = harness.scene;

    QCOMPARE(scene->sceneRect(), QRectF(0, 0, 576, 459));
    for (int x = 0; x < 11; ++x) {
        for (int y = 0; y < 9; ++y) {
            SudokuElement* cell = scene->element(x, y);
            QCOMPARE(cell->pos(), designPos(x, y));
            QCOMPARE(cell->column(), x);
            QCOMPARE(cell->row(), y);
            // Menu rows 6-8 exist but are never drawn and take no input.
            const bool shown = x <= 8 || y <= 5;
            QCOMPARE(cell->scene() == scene, shown);
        }
    }
    QCOMPARE(scene->items().size(), 81 + 12 + 1);
    QCOMPARE(scene->headsUpDisplay()->scene(), scene);
    QCOMPARE(scene->headsUpDisplay()->pos(), QPointF(457, 2));
    // The heads-up display is stacked above the menu buttons it overlaps.
    const QList<QGraphicsItem*> atButton = scene->items(QPointF(500, 100));
    QVERIFY(!atButton.isEmpty());
    QCOMPARE(atButton.first(), static_cast<QGraphicsItem*>(scene->headsUpDisplay()));
}

void TestSceneConstruction::startState()
{
    SceneHarness harness;
    SudokuScene* scene = harness.scene;

    QCOMPARE(scene->currentItemScale(), 1.0);
    QCOMPARE(scene->currentZoomLevel(), 1);
    QCOMPARE(scene->currentDisplayMode(), 3);
    QVERIFY(!scene->currentColor().isValid());
    QVERIFY(!scene->isPaused());
    QVERIFY(!scene->isAnimating());
    QVERIFY(scene->pauseOverlay()->scene() == nullptr);
    QCOMPARE(scene->pauseOverlay()->zValue(), 2.0);
    QVERIFY(scene->currentGame() == nullptr);
    QVERIFY(scene->waitingGame() == nullptr);
}

void TestSceneConstruction::defaultImages()
{
    SceneHarness harness;
    SudokuScene* scene = harness.scene;

    for (const FolderFile& file : folderFiles)
        QCOMPARE(colourIn(scene->images[file.slot]), colourOf(file.slot));
    for (int k = 0; k < 9; ++k)
        QCOMPARE(scene->imagePaths[k], folder() + QString("/%1.png").arg(k + 1));
    // Slots of the never-shown menu rows stay empty, and only the digit
    // slots (and the player's own picture) record a path.
    for (int slot : {15, 16, 17, 24, 25, 26})
        QVERIFY(scene->images[slot].isNull());
    for (int slot = 9; slot < 27; ++slot)
        QVERIFY(scene->imagePaths[slot].isEmpty());
}

void TestSceneConstruction::missingImageFolder()
{
    const QString aside = folder() + "-aside";
    QVERIFY(QDir().rename(folder(), aside));
    {
        SceneHarness harness;
        for (int slot = 0; slot < 27; ++slot)
            QVERIFY2(harness.scene->images[slot].isNull(), qPrintable(QString::number(slot)));
        QCOMPARE(harness.scene->items().size(), 81 + 12 + 1);
    }
    QVERIFY(QDir().rename(aside, folder()));
}

void TestSceneConstruction::storedLetters_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QString>("letters");

    QTest::newRow("missing") << QVariant() << "ABCDEFGHI";
    QTest::newRow("one character") << QVariant("Q") << "ABCDEFGHI";
    QTest::newRow("two characters, unpadded") << QVariant("XY") << "XY";
    QTest::newRow("twelve characters, whole") << QVariant("KLMNOPQRSTUV") << "KLMNOPQRSTUV";
    QTest::newRow("damaged: a list") << QVariant(QStringList{"A", "B", "C"}) << "ABCDEFGHI";
}

void TestSceneConstruction::storedLetters()
{
    QFETCH(QVariant, stored);
    QFETCH(QString, letters);

    if (stored.isValid())
        QSettings().setValue("hud/ScnText", stored);
    SceneHarness harness;
    QCOMPARE(harness.scene->currentLetters(), letters);
}

void TestSceneConstruction::storedDigitImages()
{
    QStringList list;
    for (int i = 0; i < 12; ++i)
        list << pictures.filePath(QString("own%1.png").arg(i));
    QSettings().setValue("hud/imglist", list);

    SceneHarness harness;
    for (int k = 0; k < 9; ++k) {
        QCOMPARE(harness.scene->imagePaths[k], list.at(k));
        QCOMPARE(colourIn(harness.scene->images[k]), colourOf(100 + k));
    }
}

void TestSceneConstruction::storedDigitImageMissing()
{
    // The third entry names no file: slot 2 keeps its default picture but
    // records the entry, and the fourth entry still goes to slot 3.
    const QString missing = pictures.filePath("gone.png");
    const QStringList list{pictures.filePath("own0.png"), pictures.filePath("own1.png"), missing,
                           pictures.filePath("own3.png")};
    QSettings().setValue("hud/imglist", list);

    SceneHarness harness;
    SudokuScene* scene = harness.scene;
    QCOMPARE(colourIn(scene->images[0]), colourOf(100));
    QCOMPARE(colourIn(scene->images[1]), colourOf(101));
    QCOMPARE(colourIn(scene->images[2]), colourOf(2));
    QCOMPARE(scene->imagePaths[2], missing);
    QCOMPARE(colourIn(scene->images[3]), colourOf(103));
    QCOMPARE(scene->imagePaths[3], list.at(3));
    // Slots that no entry reached keep their defaults.
    QCOMPARE(colourIn(scene->images[4]), colourOf(4));
    QCOMPARE(scene->imagePaths[4], folder() + "/5.png");
}

void TestSceneConstruction::storedDigitImagesIgnored_data()
{
    QTest::addColumn<QVariant>("stored");

    QTest::newRow("empty list") << QVariant(QStringList());
    QTest::newRow("first entry null") << QVariant(QStringList{QString(), pictures.filePath("own1.png")});
    QTest::newRow("damaged: a number") << QVariant(42);
}

void TestSceneConstruction::storedDigitImagesIgnored()
{
    QFETCH(QVariant, stored);

    QSettings().setValue("hud/imglist", stored);
    SceneHarness harness;
    for (int k = 0; k < 9; ++k) {
        QCOMPARE(colourIn(harness.scene->images[k]), colourOf(k));
        QCOMPARE(harness.scene->imagePaths[k], folder() + QString("/%1.png").arg(k + 1));
    }
}

void TestSceneConstruction::storedPlayerPicture_data()
{
    QTest::addColumn<QString>("stored");
    // The file that exists, relative to the fixture folder; empty for none.
    QTest::addColumn<QString>("existing");
    QTest::addColumn<bool>("loads");

    QTest::newRow("loads under its own name") << "my.pics/me.jpg" << "my.pics/me.jpg" << true;
    QTest::newRow("cut at the dot in the folder name: .gif") << "my.pics/me.jpg" << "my.gif" << true;
    QTest::newRow("cut: .xpm, the last extension") << "my.pics/me.jpg" << "my.xpm" << true;
    QTest::newRow("cut path alone") << "my.pics/me.jpg" << "my" << true;
    QTest::newRow("loads in no form") << "my.pics/me.jpg" << "" << false;
    QTest::newRow("name without extension, own name") << "plain" << "plain" << true;
}

void TestSceneConstruction::storedPlayerPicture()
{
    QFETCH(QString, stored);
    QFETCH(QString, existing);
    QFETCH(bool, loads);

    QTemporaryDir dir(QDir::tempPath() + "/brindovauserXXXXXX");
    QVERIFY(!dir.path().contains('.'));
    QDir(dir.path()).mkpath("my.pics");
    // Every picture is a PNG whatever its name says: the reader picks the
    // format from the file.
    if (!existing.isEmpty())
        QVERIFY(writePicture(dir.filePath(existing), 200));
    const QString storedPath = dir.filePath(stored);
    QSettings().setValue("hud/userpic", storedPath);

    SceneHarness harness;
    SudokuScene* scene = harness.scene;
    if (loads) {
        QCOMPARE(colourIn(scene->images[23]), colourOf(200));
        // The path as stored, not the variant that loaded, so that it is
        // saved again unchanged.
        QCOMPARE(scene->imagePaths[23], storedPath);
    } else {
        QCOMPARE(colourIn(scene->images[23]), colourOf(23));
        QVERIFY(scene->imagePaths[23].isEmpty());
    }
}

void TestSceneConstruction::fallbackKeepsImageOnFailure()
{
    QImage image(2, 2, QImage::Format_RGB32);
    image.fill(Qt::red);
    QVERIFY(!SudokuScene::loadImageWithFallback(image, pictures.filePath("none.here.png")));
    QCOMPARE(image.pixelColor(0, 0), QColor(Qt::red));

    // One character of a stored player picture is no path.
    QVERIFY(writePicture(QDir::currentPath() + "/Z", 201));
    QSettings().setValue("hud/userpic", "Z");
    SceneHarness harness;
    QCOMPARE(colourIn(harness.scene->images[23]), colourOf(23));
    QVERIFY(harness.scene->imagePaths[23].isEmpty());
    QFile::remove(QDir::currentPath() + "/Z");
}

QTEST_MAIN(TestSceneConstruction)
#include "tst_sudokuscene_construction.moc"
