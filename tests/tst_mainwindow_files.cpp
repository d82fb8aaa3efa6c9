// The main window's board files, screenshot, printing and saved games, driven
// through their dialogs as the player answers them.

#include "dialoganswers.h"
#include "itemrender.h"
#include "ordinaryuser.h"
#include "scenefixture.h"
#include "testsettings.h"
#include "windowfixture.h"

#include "pauseoverlay.h"

#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <memory>

#include <sys/stat.h>
#include <unistd.h>

namespace {

const char* const puzzle = samplePuzzle;

// Builds CSV text with `lines` rows of nine comma-separated values, read row by row from an
// 81-character cell string. Rows past the ninth wrap back through y % 9, so 10 lines repeats the
// first row and 8 lines drops the last one. The replacements in importRefusesBadFile_data expect
// the first row to read 5,3,0,0,7,0,0,0,0.
QByteArray csvOf(const char* cells, int lines = 9, const QByteArray& lineEnd = "\n")
{
    QByteArray text;
    for (int y = 0; y < lines; ++y) {
        for (int x = 0; x < 9; ++x) {
            if (x > 0)
                text += ',';
            const char c = cells[(y % 9) * 9 + x];
            // A '.' cell becomes 0 and any other character is copied as it is, so an empty cell is
            // written as the digit zero.
            text += c == '.' ? '0' : c;
        }
        // The line end follows every row, the last one included, so a "\r\n" case ends each of its
        // lines with a carriage return.
        text += lineEnd;
    }
    return text;
}

// The QtTest macros return only from this helper on failure. The failure is recorded, but the
// calling test runs on.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(path));
    QCOMPARE(file.write(bytes), bytes.size());
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    // A marker in place of empty bytes keeps a file that could not be read apart from an empty
    // one, so the comparison that follows fails visibly.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

QStringList entries(const QString& folder)
{
    // Hidden and system names are listed too, sorted by name, with . and .. left out. Any stray
    // temporary or backup file a writer leaves behind shows up in the list comparisons.
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

bool runningAsRoot()
{
    // An effective user id of 0 ignores permission bits, so the cases that rely on a missing read
    // permission are skipped then.
    return ::geteuid() == 0;
}

// The view's background, which the screenshot lays under the board.
const QRgb viewBackground = qRgb(170, 218, 238);

// The screenshot as the test expects it: the current scene rect drawn over the
// view's background into 559 x 449 pixels, its aspect ratio kept.
QImage expectedShot(SudokuScene* scene)
{
    // ARGB32 matches the format the saved picture is converted to before it is compared, so QImage
    // equality compares like with like.
    QImage image(559, 449, QImage::Format_ARGB32);
    // The fill comes first, so any band the kept aspect ratio leaves uncovered stays in the view's
    // background colour.
    image.fill(viewBackground);
    QPainter painter(&image);
    // A null target rectangle means the whole image. The source is the scene rect as it is now, so
    // zooming changes the result.
    scene->render(&painter, QRectF(), scene->sceneRect(), Qt::KeepAspectRatio);
    // The painter is ended before the image is returned, so all drawing is done when the copy
    // leaves the function.
    painter.end();
    return image;
}

} // namespace

// Each test slot builds its own WindowHarness and answers the window's dialogs ahead of time, then
// invokes one window slot by name. The *_data functions feed their rows into the slot of the same
// name. The settings store and home folder live for the whole run, while the work folder and the
// dialog guard are rebuilt around every test by init and cleanup.
class TestMainWindowFiles : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void dialogsAndCancelling_data();
    void dialogsAndCancelling();

    void importStartsGameOnBoard_data();
    void importStartsGameOnBoard();
    void importRefusesBadFile_data();
    void importRefusesBadFile();
    void importKeepsTheDisplaySwitches();

    void exportWritesNumbersNotMarks_data();
    void exportWritesNumbersNotMarks();
    void exportThatCannotWrite_data();
    void exportThatCannotWrite();
    void noDialogWhileGenerating_data();
    void noDialogWhileGenerating();

    void screenshotIsPng_data();
    void screenshotIsPng();
    void screenshotShowsBoardWithoutOverlay_data();
    void screenshotShowsBoardWithoutOverlay();
    void screenshotThatCannotBeSaved();
    void screenshotReplacesPictureInLockedFolder();

    void printAcceptedToPdf();
    void printCancelledAsksEachTime();

    void savedGameRoundTrip();
    void savedGameFailures_data();
    void savedGameFailures();

private:
    // Shared ending for every refused or cancelled action. The caller's board must have a hole at
    // (2, 0), as every caller's boardWithHoles list does, because this helper writes a number
    // there.
    void checkStillPausedAndResumable(WindowHarness& harness, SudokuGame* previous, const Board& board);
    // Valid only between init and cleanup, because work is recreated for each test.
    QString file(const QString& name) const { return work->filePath(name); }

    // Cleared at the start of each test, so a switch saved by one test cannot carry over to the
    // next.
    std::unique_ptr<TestSettingsStore> store;
    // Set as HOME for the whole run, and emptied down to a bare Documents folder before each test.
    std::unique_ptr<QTemporaryDir> home;
    // A fresh folder for every test. cleanup restores its entries' permissions before deleting it.
    std::unique_ptr<QTemporaryDir> work;
    // Recreated for each test. Its closed list is read in cleanup to fail a test that left a
    // dialog unanswered.
    std::unique_ptr<UnansweredDialogGuard> guard;
};

void TestMainWindowFiles::initTestCase()
{
    store = std::make_unique<TestSettingsStore>();
    // The dialogs start in the player's home folder; here it is one of ours.
    home = std::make_unique<QTemporaryDir>();
    QVERIFY(home->isValid());
    // HOME is changed before anything asks Qt for the home path. The comparison below confirms
    // that Qt sees the new value.
    qputenv("HOME", QFile::encodeName(home->path()));
    QCOMPARE(QDir::homePath(), home->path());
}

void TestMainWindowFiles::init()
{
    store->clear();
    work = std::make_unique<QTemporaryDir>();
    QVERIFY(work->isValid());
    // The home folder itself is removed, and mkpath below recreates it together with Documents,
    // where the saved-game dialogs are expected to open.
    QDir(home->path()).removeRecursively();
    QVERIFY(QDir().mkpath(home->filePath(QStringLiteral("Documents"))));
    guard = std::make_unique<UnansweredDialogGuard>();
}

void TestMainWindowFiles::cleanup()
{
    // The list is copied before the guard is destroyed. It is checked only at the end, because a
    // failing QVERIFY returns at once and would otherwise skip the permission repair and the
    // folder removal.
    const QStringList unanswered = guard->closed;
    guard.reset();
    // Give back what a test made unreadable, so the folder can be removed.
    for (const QString& name : entries(work->path()))
        ::chmod(QFile::encodeName(file(name)).constData(), 0700);
    // Deleting the work folder needs the permissions above restored first. Only its direct entries
    // are changed, which is all the tests lock.
    work.reset();
    QVERIFY2(unanswered.isEmpty(), qPrintable(unanswered.join(QLatin1String("; "))));
}

void TestMainWindowFiles::checkStillPausedAndResumable(WindowHarness& harness, SudokuGame* previous,
                                                       const Board& board)
{
    // The same game object, in both the window and the scene, shows that the action did not
    // replace the running game.
    QCOMPARE(harness.game(), previous);
    QCOMPARE(harness.scene()->currentGame(), previous);
    QVERIFY(!harness.scene()->waitingGame());
    // The board is compared by value, so neither numbers nor givens have changed.
    QCOMPARE(*previous->board(), board);
    // The window's pause action and the scene must agree that the game is paused.
    QVERIFY(harness.action(PauseGame)->isChecked());
    QVERIFY(harness.scene()->isPaused());

    // Unchecking the action must be enough to resume the scene, which the next line checks.
    harness.action(PauseGame)->setChecked(false);
    QVERIFY(!harness.scene()->isPaused());
    // Playable on: an empty cell takes a number (a wrong one, which does not
    // finish the game).
    previous->setFinalChoice(2, 0, 1);
    // Cell (2, 0) is a hole in every board passed here, so it takes the number.
    QCOMPARE(previous->numberAt(2, 0), 1);
}

// ---------------------------------------------------------------------------

void TestMainWindowFiles::dialogsAndCancelling_data()
{
    // slot is the window slot invoked by name. folder is relative to home, with an empty value
    // meaning home itself. The title, proposed name and filters are compared exactly as the dialog
    // reports them.
    QTest::addColumn<QByteArray>("slot");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("proposedName");
    QTest::addColumn<QStringList>("filters");

    // The import filter is written with parentheses and the export filter without them. Both forms
    // are pinned, since the comparison is exact.
    QTest::newRow("CSV import") << QByteArray("importBoardFromCSV") << "Open file" << "" << ""
                                << QStringList{"(*.csv)"};
    QTest::newRow("CSV export") << QByteArray("exportBoardToCSV") << "Save file" << "" << "brindova.csv"
                                << QStringList{"*.csv"};
    QTest::newRow("screenshot") << QByteArray("screenshot") << "Save image file" << "" << "brindova.png"
                                << QStringList{"*.png"};
    // The two saved-game dialogs open in home's Documents folder; every other dialog opens in home
    // itself.
    QTest::newRow("load game") << QByteArray("loadGame") << "Open a Sudoku Game" << "Documents" << ""
                               << QStringList{"Sudoku saved game (*.sud)"};
    QTest::newRow("save game") << QByteArray("saveGame") << "Save a Sudoku Game" << "Documents"
                               << "untitled.sud" << QStringList{"Sudoku saved game (*.sud)"};
}

// Every dialog opens in the player's home, not in the program's folder; a
// cancelled one leaves the game as it was, paused.
void TestMainWindowFiles::dialogsAndCancelling()
{
    QFETCH(QByteArray, slot);
    QFETCH(QString, title);
    QFETCH(QString, folder);
    QFETCH(QString, proposedName);
    QFETCH(QStringList, filters);

    WindowHarness harness;
    const Board board = boardWithHoles({{2, 0}, {3, 0}, {4, 4}});
    SudokuGame* running = harness.startOn(board);
    // Qt's dialogs fall back to the folder visited last, or the working
    // directory, for a folder that does not exist, such as an unexpanded
    // "~": make both a folder other than home.
    QVERIFY(QDir::setCurrent(work->path()));
    const QString seed = file(QStringLiteral("seed"));
    writeFile(seed, "seed");
    // A dialog opened on work and answered with the seed file makes work the folder visited last.
    // A slot that fell back to it would then report work instead of home.
    answerFileDialog(seed);
    QCOMPARE(QFileDialog::getOpenFileName(nullptr, QString(), work->path()), seed);
    // The seed file is removed again, so the later check that work is empty tests only what the
    // slot wrote.
    QVERIFY(QFile::remove(seed));
    // Snapshot of home, so a file the cancelled action might create there can be detected.
    const QStringList homeBefore = entries(home->path());

    auto seen = std::make_shared<FileDialogSeen>();
    // An empty answer plays the cancel, and seen records the dialog's title, folder, proposed name
    // and filters.
    answerFileDialog(QString(), seen);
    harness.invoke(slot.constData());

    QVERIFY(seen->opened);
    QCOMPARE(seen->title, title);
    // An empty folder column stands for home itself, and any other value for a folder inside it.
    QCOMPARE(seen->folder, folder.isEmpty() ? home->path() : home->filePath(folder));
    QCOMPARE(seen->proposedName, proposedName);
    QCOMPARE(seen->filters, filters);

    checkStillPausedAndResumable(harness, running, board);
    // A cancelled action writes nothing, neither into home nor into the work folder.
    QCOMPARE(entries(home->path()), homeBefore);
    QVERIFY(entries(work->path()).isEmpty());
}

// ---------------------------------------------------------------------------
// CSV import

void TestMainWindowFiles::importStartsGameOnBoard_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("lineEnd");

    QTest::newRow("plain name") << "board.csv" << QByteArray("\n");
    // Checks that a name with non-ASCII letters, a dash and blanks reaches the file system intact.
    QTest::newRow("letters beyond ASCII and blanks") << "Rätsel für Grüße — доска 1.csv" << QByteArray("\n");
    // The same digits, with each line ending in "\r\n".
    QTest::newRow("Windows line ends") << "windows.csv" << QByteArray("\r\n");
}

void TestMainWindowFiles::importStartsGameOnBoard()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, lineEnd);

    WindowHarness harness;
    // A game is already running, so the import has to replace it.
    SudokuGame* previous = harness.startOn(boardWithHoles({{0, 0}}));
    writeFile(file(name), csvOf(puzzle, 9, lineEnd));

    answerFileDialog(file(name));
    harness.invoke("importBoardFromCSV");

    SudokuGame* imported = harness.game();
    // A different pointer means the import built a new game instead of refilling the old one.
    QVERIFY(imported != previous);
    QCOMPARE(harness.scene()->currentGame(), imported);
    // An imported game carries difficulty -1, which the loaded saved game also shows.
    QCOMPARE(imported->difficulty, -1);
    // No generation: its board of givens is there at once, and it is the
    // file's digits exactly.
    QVERIFY(!imported->isWorking());
    QVERIFY(imported->generatedBoard());
    // The boards are indexed [x][y], matching element(x, y) below. Only nonzero digits become
    // given cells.
    const Board expected = boardFromString(QString::fromLatin1(puzzle));
    QCOMPARE(*imported->generatedBoard(), expected);
    QCOMPARE(*imported->board(), expected);
    for (int x = 0; x < 9; ++x)
        for (int y = 0; y < 9; ++y)
            QCOMPARE(harness.scene()->element(x, y)->isGenerated(), expected[x][y] != 0);

    // The import leaves the window running: not paused, with the view enabled.
    QVERIFY(!harness.action(PauseGame)->isChecked());
    QVERIFY(!harness.scene()->isPaused());
    QVERIFY(harness.view()->isEnabled());
}

void TestMainWindowFiles::importRefusesBadFile_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("kind");

    const QByteArray good = csvOf(puzzle);
    QByteArray eightFields = good;
    // Only the first row loses its last field; the other eight rows stay valid.
    eightFields.replace("5,3,0,0,7,0,0,0,0\n", "5,3,0,0,7,0,0,0\n");
    QByteArray twelve = good;
    // QByteArray::replace changes every occurrence, so each row starting "5,3,0" gets a 12.
    twelve.replace("5,3,0", "5,12,0");
    QByteArray negative = good;
    negative.replace("5,3,0", "5,-1,0");
    // Eight good rows plus a line of blanks keeps the line count at nine, while the ninth line
    // holds no numbers.
    QByteArray spaces = csvOf(puzzle, 8) + "   \n";
    QByteArray binary;
    // 4096 bytes cycling through byte values, including zeros and line breaks, which are not a CSV
    // of digits.
    for (int i = 0; i < 4096; ++i)
        binary += char((i * 37 + 11) % 256);
    // Valid lines over and over, far beyond any board file.
    QByteArray huge;
    // At least 8 MiB of repeated good boards. Every line is valid, but the line count is far above
    // nine.
    while (huge.size() < 8 * 1024 * 1024)
        huge += good;

    QTest::newRow("eight lines") << csvOf(puzzle, 8) << "file";
    QTest::newRow("ten lines") << csvOf(puzzle, 10) << "file";
    QTest::newRow("a line of eight fields") << eightFields << "file";
    QTest::newRow("a value of 12") << twelve << "file";
    QTest::newRow("a value of -1") << negative << "file";
    QTest::newRow("a line of blanks") << spaces << "file";
    QTest::newRow("empty file") << QByteArray() << "file";
    QTest::newRow("binary file") << binary << "file";
    QTest::newRow("huge file") << huge << "file";
    // The content is a good board, so only the missing read permission can cause the refusal.
    QTest::newRow("file without read permission") << good << "unreadable";
    // For the pipe and the device, the content column is unused; the test builds their paths
    // itself.
    QTest::newRow("named pipe") << QByteArray() << "pipe";
    QTest::newRow("device without end") << QByteArray() << "device";
}

// A refused file shows "Invalid format" and the game that ran goes on, paused
// and resumable. A pipe or a device must not stall the window.
void TestMainWindowFiles::importRefusesBadFile()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, kind);

    if (kind == QLatin1String("unreadable") && runningAsRoot())
        QSKIP("root reads a file without read permission");

    WindowHarness harness;
    const Board board = boardWithHoles({{2, 0}, {5, 5}});
    SudokuGame* previous = harness.startOn(board);

    QString path = file(QStringLiteral("bad board.csv"));
    if (kind == QLatin1String("pipe")) {
        // A FIFO with no writer blocks a plain open for reading until a writer appears. The test
        // expects the message box instead of a hang.
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else if (kind == QLatin1String("device")) {
        // Reads from this device return zeros forever, so a reader that waits for the end never
        // finishes.
        path = QStringLiteral("/dev/zero");
    } else {
        writeFile(path, content);
        // Leaving only the owner's write bit takes away every read permission.
        if (kind == QLatin1String("unreadable"))
            QVERIFY(QFile::setPermissions(path, QFileDevice::WriteOwner));
    }

    auto message = std::make_shared<MessageSeen>();
    // After the file is chosen, the callback readies the answer for the message box that follows;
    // its title, text and icon land in message.
    answerFileDialog(path, {}, [message]() { answerMessageBox(message); });
    harness.invoke("importBoardFromCSV");

    QVERIFY(message->shown);
    QCOMPARE(message->title, QString("Invalid format"));
    QCOMPARE(message->text, QString("Invalid format"));
    QCOMPARE(message->icon, QMessageBox::Warning);
    checkStillPausedAndResumable(harness, previous, board);
}

// A switch the player turned off stays off for the imported board: the
// window hands its switches to every game.
void TestMainWindowFiles::importKeepsTheDisplaySwitches()
{
    WindowHarness harness;
    harness.startOn(boardWithHoles({{0, 0}}));
    SudokuScene* scene = harness.scene();
    // The validity letter's own strip, left of the solvability letter.
    const QRectF letterStrip(457 + 12, 2 + 418, 12, 50);
    // A positive count before switching off proves the strip really shows the letter. The zero
    // counts after the import then mean the letter is hidden, not drawn somewhere else.
    const QRgb valid = qRgb(0, 202, 73);
    QVERIFY(countPixels(renderScene(*scene, letterStrip), valid) > 0);

    // Triggering the checked action turns it off and writes false to hud/validity, which the next
    // lines check.
    harness.action(ShowValidity)->trigger();
    QVERIFY(!harness.action(ShowValidity)->isChecked());
    QCOMPARE(QSettings().value(QStringLiteral("hud/validity")).toBool(), false);

    writeFile(file(QStringLiteral("board.csv")), csvOf(puzzle));
    answerFileDialog(file(QStringLiteral("board.csv")));
    harness.invoke("importBoardFromCSV");

    SudokuGame* imported = harness.game();
    QCOMPARE(imported->difficulty, -1);
    QCOMPARE(scene->currentGame(), imported);
    QVERIFY(!harness.action(ShowValidity)->isChecked());
    // Only the switched-off validity reaches the imported game; solvability keeps its default of
    // on.
    QVERIFY(!imported->validitySwitch);
    QVERIFY(imported->solvabilitySwitch);
    QVERIFY(!scene->headsUpDisplay()->isShowingValidity());
    QCOMPARE(countPixels(renderScene(*scene, letterStrip), valid), 0);
    // Neither colour checked here appears in the strip, so no letter is drawn there in any state.
    QCOMPARE(countPixels(renderScene(*scene, letterStrip), qRgb(226, 6, 30)), 0);
    // The import leaves the stored switch as it was.
    QCOMPARE(QSettings().value(QStringLiteral("hud/validity")).toBool(), false);
}

// ---------------------------------------------------------------------------
// CSV export

void TestMainWindowFiles::exportWritesNumbersNotMarks_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("plain name") << "export.csv";
    QTest::newRow("letters beyond ASCII and blanks") << "Lösung № 2 — ausgefüllt.csv";
}

void TestMainWindowFiles::exportWritesNumbersNotMarks()
{
    QFETCH(QString, name);

    WindowHarness harness;
    // Board starts with zeros here, and only the two corners get givens: 5 at top left and 9 at
    // bottom right.
    Board givens;
    givens[0][0] = 5;
    givens[8][8] = 9;
    SudokuGame* running = harness.startOn(givens);
    // A final number 3 at x = 1, y = 0 gives the first row 5,3,0,0,0,0,0,0,0.
    running->setFinalChoice(1, 0, 3);
    // Marks 7 and 2 at (4, 4) are not final numbers, so row 4 stays all zeros in the file.
    running->enableChoice(4, 4, 7);
    running->enableChoice(4, 4, 2);

    answerFileDialog(file(name));
    harness.invoke("exportBoardToCSV");

    QByteArray expected = "5,3,0,0,0,0,0,0,0\n";
    for (int y = 1; y < 8; ++y)
        expected += "0,0,0,0,0,0,0,0,0\n";
    expected += "0,0,0,0,0,0,0,0,9\n";
    QCOMPARE(readFile(file(name)), expected);
    // Only the exported file is in the folder, with no temporary or backup file beside it.
    QCOMPARE(entries(work->path()), QStringList{name});

    QCOMPARE(harness.game(), running);
    // After the export, the game stays the same one and is left paused.
    QVERIFY(harness.action(PauseGame)->isChecked());
}

void TestMainWindowFiles::exportThatCannotWrite_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("readOnlyFolder");
    QTest::addColumn<QString>("reason");
    QTest::newRow("folder that does not exist")
        << "no such folder/board.csv" << false << "No such file or directory";
    QTest::newRow("folder without write permission") << "locked/board.csv" << true << "Permission denied";
}

// The export that cannot write names the file and the system's reason in a
// sentence of the player's, and the game goes on.
void TestMainWindowFiles::exportThatCannotWrite()
{
    QFETCH(QString, name);
    QFETCH(bool, readOnlyFolder);
    QFETCH(QString, reason);

    WindowHarness harness;
    const Board board = boardWithHoles({{2, 0}, {6, 6}});
    SudokuGame* running = harness.startOn(board);
    if (readOnlyFolder) {
        QVERIFY(QDir(work->path()).mkdir(QStringLiteral("locked")));
        // work must be 0755 so the ordinary user can pass through it to reach locked. Mode 0555 on
        // locked allows listing and entering, but not creating a file.
        QCOMPARE(::chmod(QFile::encodeName(work->path()).constData(), 0755), 0);
        QCOMPARE(::chmod(QFile::encodeName(file(QStringLiteral("locked"))).constData(), 0555), 0);
    }

    auto message = std::make_shared<MessageSeen>();
    {
        // The braces limit the user's lifetime to the slot call, so the checks below and cleanup
        // run without it.
        std::unique_ptr<OrdinaryUser> user;
        if (readOnlyFolder) {
            user = std::make_unique<OrdinaryUser>();
            if (!user->active())
                QSKIP("runs as root and cannot take an ordinary user's identity");
        }
        answerFileDialog(file(name), {}, [message]() { answerMessageBox(message); });
        harness.invoke("exportBoardToCSV");
    }

    QVERIFY(message->shown);
    QCOMPARE(message->icon, QMessageBox::Warning);
    QCOMPARE(message->title, QString("Save file"));
    // The message gives the full path and the system's reason, as one sentence.
    QCOMPARE(message->text, QString("The board could not be written to %1: %2.").arg(file(name), reason));
    // A failed export leaves no partial file behind.
    QVERIFY(!QFileInfo::exists(file(name)));
    checkStillPausedAndResumable(harness, running, board);
}

void TestMainWindowFiles::noDialogWhileGenerating_data()
{
    QTest::addColumn<QByteArray>("slot");
    QTest::newRow("CSV export") << QByteArray("exportBoardToCSV");
    QTest::newRow("save game") << QByteArray("saveGame");
}

// The board of a game still being generated is the generator's; neither slot
// asks for a file then.
void TestMainWindowFiles::noDialogWhileGenerating()
{
    QFETCH(QByteArray, slot);

    WindowHarness harness;
    harness.hand(new SudokuGame(5));
    // The new-game dialog is dismissed, leaving the handed game in charge while its puzzle is
    // still being made.
    harness.dialog()->reject();
    SudokuGame* generating = harness.game();
    // The test only means something while the board is missing, so a puzzle that is already there
    // skips it.
    if (generating->generatedBoard())
        QSKIP("the puzzle arrived before the request");

    // Counts every dialog opened while the slot runs; none may open.
    DialogWatch watch;
    harness.invoke(slot.constData());
    QCOMPARE(watch.count, 0);
    QVERIFY(harness.action(PauseGame)->isChecked());
    QCOMPARE(harness.game(), generating);
    // Nothing was written into home; it still holds only the Documents folder init made.
    QVERIFY(entries(home->path()) == QStringList{"Documents"});
    // Waiting for the board lets generation finish before the harness is destroyed.
    QVERIFY(harness.waitForBoard());
}

// ---------------------------------------------------------------------------
// Screenshot

void TestMainWindowFiles::screenshotIsPng_data()
{
    QTest::addColumn<QString>("name");
    // The picture is PNG whatever the chosen name's extension says, or when the name has none.
    QTest::newRow("png") << "shot.png";
    QTest::newRow("jpg") << "shot.jpg";
    QTest::newRow("no extension") << "shot";
    QTest::newRow("letters beyond ASCII and blanks") << "Bildschirmfoto für Jürgen — снимок.jpeg";
}

void TestMainWindowFiles::screenshotIsPng()
{
    QFETCH(QString, name);

    WindowHarness harness;
    harness.startOn(boardWithHoles({{2, 0}}));
    // The picture's size does not follow the window's.
    harness.window->showNormal();
    harness.window->resize(900, 700);

    answerFileDialog(file(name));
    harness.invoke("screenshot");

    const QByteArray bytes = readFile(file(name));
    // A file must start with the eight-byte PNG signature. On failure, the bytes are shown in hex.
    QVERIFY2(bytes.startsWith("\x89PNG\r\n\x1a\n"), bytes.left(8).toHex().constData());
    QImage shot;
    QVERIFY(shot.loadFromData(bytes, "PNG"));
    QCOMPARE(shot.size(), QSize(559, 449));
}

void TestMainWindowFiles::screenshotShowsBoardWithoutOverlay_data()
{
    QTest::addColumn<int>("zoomSteps");
    QTest::newRow("whole board") << 0;
    QTest::newRow("zoom level 2") << 1;
    QTest::newRow("zoom level 3") << 2;
}

// The picture is what the scene rect covers, on the view's background, without
// the pause overlay, which stays on the screen.
void TestMainWindowFiles::screenshotShowsBoardWithoutOverlay()
{
    QFETCH(int, zoomSteps);

    WindowHarness harness;
    harness.startOn(boardWithHoles({{2, 0}, {4, 4}}));
    SudokuScene* scene = harness.scene();
    // Rendered before any zoom, so the zoomed cases can prove the picture followed the zoom.
    const QImage unzoomed = expectedShot(scene);
    for (int step = 0; step < zoomSteps; ++step)
        scene->resizeScn(4, 4);
    QCOMPARE(scene->currentZoomLevel(), 1 + zoomSteps);

    answerFileDialog(file(QStringLiteral("shot.png")));
    harness.invoke("screenshot");
    // Converted to ARGB32 to compare with expectedShot's format.
    const QImage shot = QImage(file(QStringLiteral("shot.png"))).convertToFormat(QImage::Format_ARGB32);

    QVERIFY(scene->isPaused());
    // The overlay is still part of the scene after the picture is taken, so it stays on the
    // screen.
    QCOMPARE(harness.scene()->pauseOverlay()->scene(), scene);
    const QImage pausedOnScreen = expectedShot(scene);

    harness.action(PauseGame)->setChecked(false);
    const QImage running = expectedShot(scene);
    // The paused and running renderings differ, so the equality below shows the overlay was left
    // out of the picture.
    QVERIFY(pausedOnScreen != running);
    QVERIFY(shot == running);
    if (zoomSteps > 0)
        QVERIFY(shot != unzoomed);

    // Where the board leaves a gap, the picture shows the view's background,
    // not a transparent or black hole: the 4-unit gap between columns 2 and 3
    // in row 0, and the band that the kept aspect ratio leaves. The scene
    // rect is drawn from the picture's top-left corner.
    const QRectF sceneRect = scene->sceneRect();
    // The kept aspect ratio uses the smaller of the two ratios. For a scene rect 600 wide and 400
    // high, min(0.932, 1.1225) = 0.932: the width fills the picture and a band remains below.
    const double scale = qMin(559.0 / sceneRect.width(), 449.0 / sceneRect.height());
    const double itemScale = scene->currentItemScale();
    // The gap's position is multiplied by the item scale so that it follows the zoom.
    const QPointF gapInScene(157 * itemScale, 30 * itemScale);
    // When zoomed in, the gap may fall outside the scene rect; then only the corner is checked.
    if (sceneRect.contains(gapInScene)) {
        const QPointF gap = (gapInScene - sceneRect.topLeft()) * scale;
        QCOMPARE(shot.pixel(gap.toPoint()), viewBackground);
    }
    // The bottom-right pixel must show the background, not a transparent or black hole.
    QCOMPARE(shot.pixel(558, 448), viewBackground);
}

void TestMainWindowFiles::screenshotThatCannotBeSaved()
{
    WindowHarness harness;
    const Board board = boardWithHoles({{2, 0}});
    SudokuGame* running = harness.startOn(board);
    // The folder does not exist, so the image cannot be written there.
    const QString name = file(QStringLiteral("no such folder/shot.png"));

    auto message = std::make_shared<MessageSeen>();
    answerFileDialog(name, {}, [message]() { answerMessageBox(message); });
    harness.invoke("screenshot");

    QVERIFY(message->shown);
    QCOMPARE(message->icon, QMessageBox::Warning);
    QCOMPARE(message->title, QString("Save image file"));
    // Only the path is required in the text; the rest of the wording is not pinned.
    QVERIFY2(message->text.contains(name), qPrintable(message->text));
    // A failed screenshot creates nothing in the work folder.
    QVERIFY(entries(work->path()).isEmpty());
    checkStillPausedAndResumable(harness, running, board);
}

// A picture the player may replace, in a folder that takes no new file, is
// written in place, as the board files are.
void TestMainWindowFiles::screenshotReplacesPictureInLockedFolder()
{
    WindowHarness harness;
    harness.startOn(boardWithHoles({{2, 0}}));
    const QString folder = file(QStringLiteral("locked"));
    const QString path = folder + QLatin1String("/shot.png");
    QVERIFY(QDir(work->path()).mkdir(QStringLiteral("locked")));
    writeFile(path, "an older picture");
    // The old picture belongs to the ordinary user, who may therefore overwrite it but, with the
    // folder at 0555, may not create a file beside it.
    QCOMPARE(::chown(QFile::encodeName(path).constData(), OrdinaryUser::uid(), gid_t(-1)), 0);
    QCOMPARE(::chmod(QFile::encodeName(work->path()).constData(), 0755), 0);
    QCOMPARE(::chmod(QFile::encodeName(folder).constData(), 0555), 0);

    {
        const OrdinaryUser user;
        if (!user.active())
            QSKIP("runs as root and cannot take an ordinary user's identity");
        // The dialog asks before it names a file that is there; the player
        // says yes.
        answerFileDialog(path, {}, []() {
            // The overwrite question is answered Yes. Any other modal is rejected, so the slot
            // cannot hang waiting on it.
            onNextModal([](QWidget* modal) {
                auto* box = qobject_cast<QMessageBox*>(modal);
                QAbstractButton* yes = box ? box->button(QMessageBox::Yes) : nullptr;
                if (yes)
                    yes->click();
                else if (auto* other = qobject_cast<QDialog*>(modal))
                    other->reject();
            });
        });
        harness.invoke("screenshot");
    }
    // The folder's write permission is given back before the file is read and the folder removed.
    QCOMPARE(::chmod(QFile::encodeName(folder).constData(), 0755), 0);

    const QByteArray bytes = readFile(path);
    QVERIFY2(bytes.startsWith("\x89PNG\r\n\x1a\n"), bytes.left(16).constData());
    QImage shot;
    QVERIFY(shot.loadFromData(bytes, "PNG"));
    QCOMPARE(shot.size(), QSize(559, 449));
    // Only shot.png is in the folder, with no temporary file next to it.
    QCOMPARE(entries(folder), QStringList{"shot.png"});
}

// ---------------------------------------------------------------------------
// Printing

namespace {

// Chooses printing to a PDF file in the print dialog, as the player does:
// the file entry of the printer list and the file name typed in. Then the
// dialog is accepted or cancelled with its own buttons.
bool choosePdf(QPrintDialog* printDialog, const QString& pdf)
{
    // Looks up the printer list and the file-name field by their object names inside the print
    // dialog. Returns false if either is missing, and also if no printer entry contains "PDF".
    auto* printers = printDialog->findChild<QComboBox*>(QStringLiteral("printers"));
    auto* fileName = printDialog->findChild<QLineEdit*>(QStringLiteral("filename"));
    if (!printers || !fileName)
        return false;
    const int toFile = printers->findText(QStringLiteral("PDF"), Qt::MatchContains);
    if (toFile < 0)
        return false;
    // The first entry whose text contains "PDF" is chosen, and the path is typed into the
    // file-name field.
    printers->setCurrentIndex(toFile);
    fileName->setText(pdf);
    return true;
}

// Clicks the first visible button with the given role, searching every button box in the dialog.
// If there is none, the dialog is rejected, so its modal loop still ends.
void pressButton(QDialog* dialog, QDialogButtonBox::ButtonRole role)
{
    const auto boxes = dialog->findChildren<QDialogButtonBox*>();
    for (QDialogButtonBox* box : boxes) {
        for (QAbstractButton* button : box->buttons()) {
            if (box->buttonRole(button) == role && button->isVisible()) {
                button->click();
                return;
            }
        }
    }
    qWarning("pressButton: no button of that role; the dialog is closed");
    dialog->reject();
}

} // namespace

void TestMainWindowFiles::printAcceptedToPdf()
{
    // pdftoppm turns the printed PDF into a PNG that the test can inspect. Without it, the test is
    // skipped.
    const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    if (pdftoppm.isEmpty())
        QSKIP("pdftoppm (poppler-utils) is not installed");

    WindowHarness harness;
    harness.startOn(boardWithHoles({{2, 0}, {4, 4}}));
    const QString pdf = file(QStringLiteral("page.pdf"));

    int asked = 0;
    QString title;
    onNextModal([&](QWidget* modal) {
        auto* printDialog = qobject_cast<QPrintDialog*>(modal);
        // Only a print dialog is counted and answered.
        if (!printDialog) {
            qWarning("the modal widget is a %s", modal->metaObject()->className());
            return;
        }
        ++asked;
        title = printDialog->windowTitle();
        if (!choosePdf(printDialog, pdf))
            qWarning("the print dialog offers no PDF file");
        pressButton(printDialog, QDialogButtonBox::AcceptRole);
    });
    harness.invoke("print");
    // Exactly one dialog was shown, titled Print.
    QCOMPARE(asked, 1);
    QCOMPARE(title, QString("Print"));
    // Printed while paused, the overlay only lifted for the page.
    QVERIFY(harness.scene()->isPaused());
    QVERIFY(QFileInfo(pdf).size() > 0);

    QProcess convert;
    // Renders at 50 dpi. -singlefile writes just the first page without a page-number suffix, so
    // the root "page" gives page.png.
    convert.start(pdftoppm, {"-png", "-r", "50", "-singlefile", pdf, file(QStringLiteral("page"))});
    QVERIFY(convert.waitForFinished(60000));
    QCOMPARE(convert.exitCode(), 0);
    const QImage page = QImage(file(QStringLiteral("page.png"))).convertToFormat(QImage::Format_RGB32);
    QVERIFY(!page.isNull());

    // The light blue of the cells (the two empty ones show it whole), the red
    // of the digit pictures, and none of the dark overlay that covers the
    // paused board on the screen.
    int cellBlue = 0;
    int givenRed = 0;
    int overlayDark = 0;
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) {
            const QRgb pixel = page.pixel(x, y);
            // A pixel within 12 of the cell blue counts as cell, a strongly red one as a given
            // digit, and a near-grey dark one as overlay. Each pixel counts once, in the first
            // class it matches.
            if (closeTo(pixel, qRgb(223, 243, 252), 12))
                ++cellBlue;
            else if (qRed(pixel) > 200 && qGreen(pixel) < 80 && qBlue(pixel) < 80)
                ++givenRed;
            else if (qRed(pixel) < 70 && qGreen(pixel) < 70 && qBlue(pixel) < 70 && qAbs(qRed(pixel) - qBlue(pixel)) < 10)
                ++overlayDark;
        }
    }
    const int all = page.width() * page.height();
    // The limits are fractions of the page. On a 400 x 500 pixel page, all / 50 is 4000, so more
    // than 4000 blue pixels and fewer than 4000 dark ones are required.
    QVERIFY2(cellBlue > all / 50, qPrintable(QString("%1 of %2").arg(cellBlue).arg(all)));
    QVERIFY2(givenRed > 100, qPrintable(QString::number(givenRed)));
    QVERIFY2(overlayDark < all / 50, qPrintable(QString("%1 of %2").arg(overlayDark).arg(all)));
}

// A cancelled dialog prints nothing, and each request asks anew.
void TestMainWindowFiles::printCancelledAsksEachTime()
{
    WindowHarness harness;
    const Board board = boardWithHoles({{2, 0}});
    SudokuGame* running = harness.startOn(board);

    int asked = 0;
    for (int round = 0; round < 2; ++round) {
        const QString pdf = file(QStringLiteral("cancelled %1.pdf").arg(round));
        // asked is captured by reference so the count survives the callback, while pdf is captured
        // by value because each round names another file.
        onNextModal([&, pdf](QWidget* modal) {
            auto* printDialog = qobject_cast<QPrintDialog*>(modal);
            QVERIFY(printDialog);
            ++asked;
            choosePdf(printDialog, pdf);
            pressButton(printDialog, QDialogButtonBox::RejectRole);
        });
        harness.invoke("print");
        // The count grows by exactly one each round, so the second request opens a fresh dialog.
        QCOMPARE(asked, round + 1);
    }
    // Neither cancelled round created its PDF file.
    QVERIFY(entries(work->path()).isEmpty());
    checkStillPausedAndResumable(harness, running, board);
}

// ---------------------------------------------------------------------------
// Saved games

void TestMainWindowFiles::savedGameRoundTrip()
{
    WindowHarness harness;
    Board givens = boardWithHoles({{2, 0}, {3, 0}, {4, 4}, {8, 8}});
    // The QPointer becomes null once the game is deleted, which the check after the next start
    // relies on.
    QPointer<SudokuGame> saved = harness.startOn(givens);
    saved->setFinalChoice(2, 0, 4);
    saved->enableChoice(4, 4, 3);
    saved->enableChoice(4, 4, 5);
    // Solvability is turned off before saving, so loading can be seen bringing that setting back.
    harness.action(ShowSolvability)->setChecked(false);
    const QString name = home->filePath(QStringLiteral("Documents/Partie für Jürgen — сохранение.sud"));

    answerFileDialog(name);
    harness.invoke("saveGame");
    // The saved file has a fixed size of 1399 bytes; the failure cases build files of the same
    // size.
    QCOMPARE(QFileInfo(name).size(), 1399);

    // Another game and other switches in between.
    QPointer<SudokuGame> between = harness.startOn(boardWithHoles({{0, 0}}));
    // Starting another game deleted the saved one, so the load cannot simply hand the old object
    // back.
    QVERIFY(!saved);
    harness.action(ShowSolvability)->setChecked(true);
    // The switches are flipped away from the saved ones, so after loading they can only match the
    // file.
    harness.action(ShowStatistics)->setChecked(false);

    answerFileDialog(name);
    harness.invoke("loadGame");

    SudokuGame* loaded = harness.game();
    QVERIFY(!between);
    QCOMPARE(harness.scene()->currentGame(), loaded);
    QCOMPARE(loaded->difficulty, -1);
    QCOMPARE(*loaded->generatedBoard(), givens);
    Board played = givens;
    // The final number 4 at (2, 0) returns in the board, while the givens stay apart in the
    // generated board.
    played[2][0] = 4;
    QCOMPARE(*loaded->board(), played);
    for (int n = 1; n <= 9; ++n)
        QCOMPARE(bool(loaded->choices(4, 4)[n - 1]), n == 3 || n == 5);
    // The switches come from the file.
    QVERIFY(harness.action(ShowValidity)->isChecked());
    QVERIFY(!harness.action(ShowSolvability)->isChecked());
    QVERIFY(harness.action(ShowStatistics)->isChecked());
    // A loaded game starts running, not paused.
    QVERIFY(!harness.action(PauseGame)->isChecked());
}

void TestMainWindowFiles::savedGameFailures_data()
{
    QTest::addColumn<QByteArray>("slot");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");

    const QString openTitle = "Failed opening saved game";
    const QString openText = "The saved game could not be opened. Perhaps the file is corrupt?";
    // Three load cases share one title and text; the save case has its own.
    QTest::newRow("load: a board value of 10") << QByteArray("loadGame") << "corrupt" << openTitle << openText;
    QTest::newRow("load: no read permission") << QByteArray("loadGame") << "unreadable" << openTitle << openText;
    QTest::newRow("load: named pipe") << QByteArray("loadGame") << "pipe" << openTitle << openText;
    QTest::newRow("save: folder that does not exist")
        << QByteArray("saveGame") << "missing folder" << "Failed saving the game"
        << "The game could not be saved. Perhaps you don't have sufficient permissions?";
}

void TestMainWindowFiles::savedGameFailures()
{
    QFETCH(QByteArray, slot);
    QFETCH(QString, kind);
    QFETCH(QString, title);
    QFETCH(QString, text);

    if (kind == QLatin1String("unreadable") && runningAsRoot())
        QSKIP("root reads a file without read permission");

    WindowHarness harness;
    const Board board = boardWithHoles({{2, 0}, {7, 1}});
    SudokuGame* running = harness.startOn(board);

    QString name = file(QStringLiteral("game.sud"));
    if (kind == QLatin1String("corrupt")) {
        // 1399 zero bytes with byte 3 set to 10, which this row names a board value of 10.
        QByteArray bytes(1399, '\0');
        bytes[3] = 10;
        writeFile(name, bytes);
    } else if (kind == QLatin1String("unreadable")) {
        // The file has the right size but no read permission, so only the permission makes it
        // fail.
        writeFile(name, QByteArray(1399, '\0'));
        QVERIFY(QFile::setPermissions(name, QFileDevice::WriteOwner));
    } else if (kind == QLatin1String("pipe")) {
        QCOMPARE(::mkfifo(QFile::encodeName(name).constData(), 0600), 0);
    } else {
        // A path into a folder that does not exist, so the save cannot create its file.
        name = file(QStringLiteral("no such folder/game.sud"));
    }

    auto message = std::make_shared<MessageSeen>();
    answerFileDialog(name, {}, [message]() { answerMessageBox(message); });
    harness.invoke(slot.constData());

    QVERIFY(message->shown);
    QCOMPARE(message->icon, QMessageBox::Warning);
    QCOMPARE(message->title, title);
    QCOMPARE(message->text, text);
    // After each failure the running game must be the same one, unchanged, paused and resumable.
    checkStillPausedAndResumable(harness, running, board);
}

QTEST_MAIN(TestMainWindowFiles)
#include "tst_mainwindow_files.moc"
