// The player's own pictures: the nine digit images and the player picture,
// picked in the window's file dialogs, kept in the scene's image slots and the
// settings store, and drawn by the cells after the re-synchronisation.

#include "dialoganswers.h"
#include "itemrender.h"
#include "scenefixture.h"
#include "testsettings.h"
#include "windowfixture.h"

#include <QCoreApplication>
#include <QFile>
#include <QListView>
#include <QSettings>
#include <QTemporaryDir>

#include <memory>

#include <sys/stat.h>

namespace {

// The cells get drawing copies of the scene's pictures, premultiplied: the
// same picture in another pixel format.
bool samePicture(const QImage& a, const QImage& b)
{
    return a.convertToFormat(QImage::Format_ARGB32_Premultiplied)
           == b.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// Twelve pictures of solid colours, named so that the dialog's order and the
// order typed are the same; a file that is no picture; a picture that loads
// only as the ".png" variant of its name; and a named pipe with a picture's
// name, which nothing writes to.
const QStringList pictureNames = {"c01.png", "c02.png", "c03.png", "c04.png", "c05.png", "c06.png",
                                  "c07.png", "c08.png", "c09.png", "c10.png", "c11.png", "c12.png"};
const char* const broken = "c02-broken.png";
const char* const onlyAsPng = "face.jpg";
const char* const pipe = "pipe.png";

QRgb colourOf(int index)
{
    return qRgb(20 + 19 * index, 240 - 17 * index, (97 * index) % 256);
}

const QRgb faceColour = qRgb(250, 120, 10);

QString defaultImage(const QString& file)
{
    return QCoreApplication::applicationDirPath() + QLatin1String("/bri/") + file;
}

QString defaultDigit(int slot)
{
    return defaultImage(QString::number(slot + 1) + QLatin1String(".png"));
}

} // namespace

class TestMainWindowImages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void dialogArguments_data();
    void dialogArguments();
    void playerPictureFilterShowsPictures();

    void digitImages_data();
    void digitImages();
    void digitImagesAtNextStart_data();
    void digitImagesAtNextStart();
    void playerPicture_data();
    void playerPicture();
    void digitImagesDuringGeneration();

private:
    // The board every image test plays on.
    static SudokuGame* startOn(WindowHarness& harness)
    {
        return harness.startOn(boardWithHoles({{2, 0}, {4, 4}}));
    }
    // A fixture name as a path in the picture folder; "default k" is the
    // default file of digit slot k.
    QString resolve(const QString& key) const;
    QStringList resolve(const QStringList& keys) const;

    std::unique_ptr<TestSettingsStore> store;
    std::unique_ptr<QTemporaryDir> home;
    std::unique_ptr<QTemporaryDir> pictures;
    std::unique_ptr<UnansweredDialogGuard> guard;
};

void TestMainWindowImages::initTestCase()
{
    store = std::make_unique<TestSettingsStore>();
    home = std::make_unique<QTemporaryDir>();
    QVERIFY(home->isValid());
    qputenv("HOME", QFile::encodeName(home->path()));

    pictures = std::make_unique<QTemporaryDir>();
    QVERIFY(pictures->isValid());
    // The fallback cuts a path at its first dot wherever it stands.
    QVERIFY2(!pictures->path().contains(QLatin1Char('.')), qPrintable(pictures->path()));
    for (int i = 0; i < pictureNames.size(); ++i) {
        QImage picture(30, 30, QImage::Format_RGB32);
        picture.fill(colourOf(i));
        QVERIFY(picture.save(pictures->filePath(pictureNames.at(i)), "PNG"));
    }
    QFile notAPicture(pictures->filePath(QLatin1String(broken)));
    QVERIFY(notAPicture.open(QIODevice::WriteOnly));
    notAPicture.write("these are not the pixels you are looking for\n");
    notAPicture.close();

    QFile notAJpeg(pictures->filePath(QLatin1String(onlyAsPng)));
    QVERIFY(notAJpeg.open(QIODevice::WriteOnly));
    notAJpeg.write("neither a jpeg\n");
    notAJpeg.close();
    QImage face(30, 30, QImage::Format_RGB32);
    face.fill(faceColour);
    QVERIFY(face.save(pictures->filePath(QStringLiteral("face.png")), "PNG"));
    QCOMPARE(::mkfifo(QFile::encodeName(pictures->filePath(QLatin1String(pipe))).constData(), 0600), 0);

    QVERIFY(QImage(defaultDigit(0)).width() > 0);
}

void TestMainWindowImages::init()
{
    store->clear();
    guard = std::make_unique<UnansweredDialogGuard>();
}

void TestMainWindowImages::cleanup()
{
    const QStringList unanswered = guard->closed;
    guard.reset();
    QVERIFY2(unanswered.isEmpty(), qPrintable(unanswered.join(QLatin1String("; "))));
}

QString TestMainWindowImages::resolve(const QString& key) const
{
    if (key.startsWith(QLatin1String("default ")))
        return defaultDigit(key.mid(8).toInt());
    if (key == QLatin1String("user"))
        return defaultImage(QStringLiteral("user.png"));
    if (key.isEmpty())
        return QString();
    return pictures->filePath(key);
}

QStringList TestMainWindowImages::resolve(const QStringList& keys) const
{
    QStringList paths;
    for (const QString& key : keys)
        paths << resolve(key);
    return paths;
}

// ---------------------------------------------------------------------------

void TestMainWindowImages::dialogArguments_data()
{
    QTest::addColumn<QByteArray>("slot");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("filters");
    QTest::addColumn<bool>("startsAtHome");

    QTest::newRow("digit images") << QByteArray("loadImages") << "Import images" << QStringList{"*"} << false;
    QTest::newRow("player picture") << QByteArray("userPic") << "Your image"
                                    << QStringList{"(*.jpg *.png *.gif *.xpm)"} << true;
}

// The digit images start in the folder "image" beside the working directory,
// the player picture in the player's home; either one cancelled still stores
// what is in use, and the game stays paused.
void TestMainWindowImages::dialogArguments()
{
    QFETCH(QByteArray, slot);
    QFETCH(QString, title);
    QFETCH(QStringList, filters);
    QFETCH(bool, startsAtHome);

    QTemporaryDir working;
    QVERIFY(QDir(working.path()).mkdir(QStringLiteral("image")));
    const QString before = QDir::currentPath();
    QVERIFY(QDir::setCurrent(working.path()));

    WindowHarness harness;
    SudokuGame* running = startOn(harness);
    auto seen = std::make_shared<FileDialogSeen>();
    answerFileDialog(QString(), seen);
    harness.invoke(slot.constData());
    QDir::setCurrent(before);

    QVERIFY(seen->opened);
    QCOMPARE(seen->title, title);
    QCOMPARE(seen->filters, filters);
    QCOMPARE(seen->folder, startsAtHome ? home->path() : working.filePath(QStringLiteral("image")));
    QCOMPARE(harness.game(), running);
    QVERIFY(harness.action(PauseGame)->isChecked());
    QVERIFY(harness.scene()->isPaused());
}

// The player-picture dialog lists the pictures in the folder it shows, and
// only those.
void TestMainWindowImages::playerPictureFilterShowsPictures()
{
    for (const char* name : {"me.png", "me.jpg", "notes.txt"}) {
        QFile file(home->filePath(QLatin1String(name)));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }

    WindowHarness harness;
    startOn(harness);
    QStringList listed;
    onNextModal([&listed](QWidget* modal) {
        auto* fileDialog = qobject_cast<QFileDialog*>(modal);
        auto* list = fileDialog ? fileDialog->findChild<QListView*>(QStringLiteral("listView")) : nullptr;
        if (list) {
            // The folder is read in the background.
            (void)QTest::qWaitFor([list]() { return list->model()->rowCount(list->rootIndex()) >= 2; }, 2000);
            for (int row = 0; row < list->model()->rowCount(list->rootIndex()); ++row)
                listed << list->model()->index(row, 0, list->rootIndex()).data().toString();
        }
        if (auto* open = qobject_cast<QDialog*>(modal))
            open->reject();
    });
    harness.invoke("userPic");
    listed.sort();
    QCOMPARE(listed, (QStringList{"me.jpg", "me.png"}));

    for (const char* name : {"me.png", "me.jpg", "notes.txt"})
        QFile::remove(home->filePath(QLatin1String(name)));
}

void TestMainWindowImages::digitImages_data()
{
    QTest::addColumn<QStringList>("picked");
    // For each digit slot: the picture it holds and the path it records.
    QTest::addColumn<QStringList>("slotImages");
    QTest::addColumn<QStringList>("slotPaths");
    QTest::addColumn<QStringList>("stored");

    QStringList defaults;
    for (int k = 0; k < 9; ++k)
        defaults << QString("default %1").arg(k);
    const QString c01 = "c01.png", c02 = "c02.png", c03 = "c03.png";

    QTest::newRow("cancelled") << QStringList() << defaults << defaults << defaults;

    QStringList three = defaults;
    three.replace(0, c01);
    three.replace(1, c02);
    three.replace(2, c03);
    QTest::newRow("three pictures") << QStringList{c01, c02, c03} << three << three
                                    << (QStringList{c01, c02, c03} + defaults.mid(3));

    QTest::newRow("twelve pictures") << pictureNames << pictureNames.mid(0, 9) << pictureNames.mid(0, 9)
                                     << pictureNames;

    // A name that is no picture takes no digit and is not stored: the next
    // name goes to its slot.
    QStringList secondBroken = defaults;
    secondBroken.replace(0, c01);
    secondBroken.replace(1, c03);
    QTest::newRow("the second one no picture")
        << QStringList{c01, broken, c03} << secondBroken << secondBroken << secondBroken;

    QStringList lastBroken = defaults;
    lastBroken.replace(0, c01);
    QTest::newRow("the last one no picture")
        << QStringList{c01, broken} << lastBroken << lastBroken << lastBroken;

    // The names no slot was left for follow the nine paths, each once.
    QStringList thirteen = pictureNames;
    thirteen.insert(1, broken);
    QTest::newRow("one no picture among thirteen")
        << thirteen << pictureNames.mid(0, 9) << pictureNames.mid(0, 9) << pictureNames;

    QStringList face = defaults;
    face.replace(0, "face.png");
    QStringList facePath = defaults;
    facePath.replace(0, onlyAsPng);
    QTest::newRow("loads only as its .png variant")
        << QStringList{onlyAsPng} << face << facePath << (QStringList{onlyAsPng} + defaults.mid(1));

    // A pipe is no picture, and reading it must not stall the window.
    QStringList afterPipe = defaults;
    afterPipe.replace(0, c02);
    QTest::newRow("a named pipe first") << QStringList{pipe, c02} << afterPipe << afterPipe << afterPipe;
}

void TestMainWindowImages::digitImages()
{
    QFETCH(QStringList, picked);
    QFETCH(QStringList, slotImages);
    QFETCH(QStringList, slotPaths);
    QFETCH(QStringList, stored);

    WindowHarness harness;
    SudokuGame* running = startOn(harness);
    SudokuScene* scene = harness.scene();

    answerFileDialog(resolve(picked));
    harness.invoke("loadImages");

    for (int k = 0; k < 9; ++k) {
        QCOMPARE(scene->imagePaths[k], resolve(slotPaths.at(k)));
        QVERIFY2(scene->images[k] == QImage(resolve(slotImages.at(k))), qPrintable(QString::number(k)));
    }
    QCOMPARE(QSettings().value(QStringLiteral("hud/imglist")).toStringList(), resolve(stored));

    // Handed to the cells: every board cell holds the slots' images, and a
    // 1 entered now is drawn with the picture of slot 0.
    for (int k = 0; k < 9; ++k)
        QVERIFY(samePicture(scene->element(7, 3)->image(k), scene->images[k]));
    QVERIFY(harness.action(PauseGame)->isChecked());
    harness.action(PauseGame)->setChecked(false);
    running->setFinalChoice(2, 0, 1);
    const QRectF cell = scene->element(2, 0)->sceneBoundingRect();
    const QImage drawn = renderScene(*scene, cell);
    const int area = drawn.width() * drawn.height();
    const QString first = slotImages.at(0);
    if (first.startsWith(QLatin1String("c")))
        QVERIFY(countPixels(drawn, colourOf(pictureNames.indexOf(first))) > area / 3);
    else if (first == QLatin1String("face.png"))
        QVERIFY(countPixels(drawn, faceColour) > area / 3);
    else
        QCOMPARE(countPixels(drawn, colourOf(0)), 0);
}

void TestMainWindowImages::digitImagesAtNextStart_data()
{
    // The dialog's answers in turn; an empty one is Cancel.
    QTest::addColumn<QList<QStringList>>("choices");

    const QStringList three = {"c01.png", "c02.png", "c03.png"};
    QTest::newRow("no picture between two pictures")
        << QList<QStringList>{{"c01.png", broken, "c03.png"}};
    QTest::newRow("no picture alone, after pictures") << QList<QStringList>{three, {broken}};
    QTest::newRow("cancelled after that") << QList<QStringList>{three, {broken}, {}};
}

// What the player sees when the dialog has closed is what the next start
// shows: a scene built from the stored settings holds the same nine digit
// pictures.
void TestMainWindowImages::digitImagesAtNextStart()
{
    QFETCH(QList<QStringList>, choices);

    WindowHarness harness;
    startOn(harness);
    for (const QStringList& picked : std::as_const(choices)) {
        answerFileDialog(resolve(picked));
        harness.invoke("loadImages");
    }
    const SudokuScene* session = harness.scene();

    QAction pauseAction;
    pauseAction.setCheckable(true);
    const SudokuScene nextStart(&pauseAction);
    for (int k = 0; k < 9; ++k) {
        QVERIFY2(nextStart.images[k] == session->images[k], qPrintable(QString("digit %1").arg(k + 1)));
        QCOMPARE(nextStart.imagePaths[k], session->imagePaths[k]);
    }
}

void TestMainWindowImages::playerPicture_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QStringList>("picked");
    QTest::addColumn<QString>("image");
    QTest::addColumn<QString>("path");

    const QString c01 = "c01.png", c02 = "c02.png", c03 = "c03.png";
    QTest::newRow("cancelled, no picture of one's own") << QStringList() << QStringList() << "user" << "";
    QTest::newRow("cancelled after a picture of one's own") << QStringList{c01} << QStringList() << c01 << c01;
    QTest::newRow("one picture") << QStringList() << QStringList{c02} << c02 << c02;
    QTest::newRow("the first of several") << QStringList() << QStringList{c02, c03} << c02 << c02;
    QTest::newRow("the first no picture") << QStringList() << QStringList{broken, c03} << "user" << "";
    QTest::newRow("the first no picture, after one of one's own")
        << QStringList{c01} << QStringList{broken, c03} << c01 << c01;
    QTest::newRow("loads only as its .png variant") << QStringList() << QStringList{onlyAsPng} << "face.png"
                                                    << onlyAsPng;
    QTest::newRow("a named pipe, after one of one's own")
        << QStringList{c01} << QStringList{pipe, c03} << c01 << c01;
}

void TestMainWindowImages::playerPicture()
{
    QFETCH(QStringList, before);
    QFETCH(QStringList, picked);
    QFETCH(QString, image);
    QFETCH(QString, path);

    WindowHarness harness;
    startOn(harness);
    SudokuScene* scene = harness.scene();
    if (!before.isEmpty()) {
        answerFileDialog(resolve(before));
        harness.invoke("userPic");
        QCOMPARE(scene->imagePaths[23], resolve(before.first()));
    }

    answerFileDialog(resolve(picked));
    harness.invoke("userPic");

    QCOMPARE(scene->imagePaths[23], resolve(path));
    QVERIFY(scene->images[23] == QImage(resolve(image)));
    const QVariant stored = QSettings().value(QStringLiteral("hud/userpic"));
    QVERIFY(stored.isValid());
    QCOMPARE(stored.toString(), resolve(path));
    // The menu-button cell (10, 5) shows it.
    QVERIFY(samePicture(scene->element(10, 5)->image(0), scene->images[23]));
    QVERIFY(harness.action(PauseGame)->isChecked());
}

// Pictures picked while the puzzle is still being generated are stored at
// once and reach the cells when the puzzle arrives.
void TestMainWindowImages::digitImagesDuringGeneration()
{
    WindowHarness harness;
    harness.hand(new SudokuGame(5));
    harness.dialog()->reject();
    SudokuScene* scene = harness.scene();
    if (harness.game()->generatedBoard())
        QSKIP("the puzzle arrived before the request");

    const QStringList picked = resolve(pictureNames.mid(0, 3));
    answerFileDialog(picked);
    harness.invoke("loadImages");

    for (int k = 0; k < 3; ++k)
        QVERIFY(scene->images[k] == QImage(picked.at(k)));
    QCOMPARE(QSettings().value(QStringLiteral("hud/imglist")).toStringList().mid(0, 3), picked);
    if (!harness.game()->generatedBoard()) {
        // Still generating: the cells have not been handed anything yet.
        QVERIFY(!samePicture(scene->element(0, 0)->image(0), scene->images[0]));
    }

    QVERIFY(harness.waitForBoard());
    for (int x : {0, 4, 8})
        for (int k = 0; k < 3; ++k)
            QVERIFY(samePicture(scene->element(x, x)->image(k), QImage(picked.at(k))));
}

QTEST_MAIN(TestMainWindowImages)
#include "tst_mainwindow_images.moc"
