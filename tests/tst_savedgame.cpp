/*
 * Checks how SudokuGame saves and loads its fixed 1399-byte game file. The current board sits at 0
 * and the givens at 324, each as 81 big-endian 32-bit cells, followed from 648 by one byte per
 * candidate mark, then the last move's x and y, the level, finished, working and valid bytes, the
 * seconds and three switch bytes. The helpers build and read such files by offset, and
 * handMadeFile gives every field a value of its own. The tests cover field offsets, round trips,
 * short, long and bad files, and saves that fail under a lowered file-size limit or in a folder
 * the ordinary user cannot write. init gives each test function and row a fresh temporary folder.
 */
#include "board.h"
#include "ordinaryuser.h"
#include "puzzles.h"
#include "sudokugame.h"
#include "testsettings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QtEndian>

#include <csignal>
#include <limits>
#include <memory>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// 324 + 324 board bytes and 729 mark bytes end at 1377; x, y and level add 12, the flags 3, the
// seconds 4 and the switches 3: 1377 + 22 = 1399.
const int fileSize = 1399;

// Marks are grouped by number, then row, then column: markOffset(2, 3, 1) = 648 + 81 + 9 + 3 =
// 741, and markOffset(9, 8, 8) = 1376 is the last mark byte.
int markOffset(int number, int x, int y)
{
    return 648 + 81 * (number - 1) + 9 * y + x;
}

// Every 32-bit field is stored big-endian, highest byte first.
qint32 int32At(const QByteArray& bytes, int offset)
{
    return qFromBigEndian<qint32>(bytes.constData() + offset);
}

void putInt32(QByteArray& bytes, int offset, qint32 value)
{
    qToBigEndian<qint32>(value, bytes.data() + offset);
}

// The cell (x, y) of the board stored at boardOffset (0 current, 324 givens).
int cellOffset(int boardOffset, int x, int y)
{
    // Cells go row by row, 4 bytes each: (8, 8) of the current board lies at 4 · 80 = 320, the
    // last cell before the givens at 324.
    return boardOffset + 4 * (9 * y + x);
}

QByteArray readAll(const QString& path)
{
    // A marker rather than empty bytes, so a failed read can never match an expected file.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray("<unreadable>");
    return file.readAll();
}

bool writeAll(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // True only when the file opened and every byte was written.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A saved game written by hand, every field a value of its own: current
// board with an entry the givens lack, marks, last move (5,7), level 3,
// finished 0, working 1, valid 1, 754 seconds, switches 1, 0, 1.
QByteArray handMadeFile()
{
    // Zero-filled, so any byte not set below reads as 0.
    QByteArray bytes(fileSize, '\0');
    const Board givens = boardFromString(QLatin1String(threeMissing));
    Board current = givens;
    // Boards are indexed [x][y], matching cellOffset's (x, y); the current board differs from the
    // givens at two opposite corners.
    current[0][0] = 1;
    current[8][8] = 7;
    for (int y = 0; y < 9; ++y) {
        for (int x = 0; x < 9; ++x) {
            putInt32(bytes, cellOffset(0, x, y), current[x][y]);
            putInt32(bytes, cellOffset(324, x, y), givens[x][y]);
        }
    }
    // Marks 1 at (0, 0) and 9 at (8, 8) fall on the first and last mark bytes.
    bytes[markOffset(1, 0, 0)] = 1;
    bytes[markOffset(9, 8, 8)] = 1;
    bytes[markOffset(2, 3, 1)] = 1;
    bytes[markOffset(6, 4, 4)] = 1;
    putInt32(bytes, 1377, 5);
    putInt32(bytes, 1381, 7);
    putInt32(bytes, 1385, 3);
    bytes[1389] = 0;
    bytes[1390] = 1;
    bytes[1391] = 1;
    putInt32(bytes, 1392, 754);
    // Switches in the order validity, solvability, stats, as the load tests read them back.
    bytes[1396] = 1;
    bytes[1397] = 0;
    bytes[1398] = 1;
    return bytes;
}

// Lowers the largest file this process may write, so that writing fails part
// way as on a full disk; restores the limit and the signal on destruction.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &saved);
        // SIGXFSZ would by default end the process once the limit is passed; ignoring it makes the
        // write call fail instead.
        previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit lowered = saved;
        lowered.rlim_cur = bytes;
        // Stays false when the new limit is refused; callers check it before trusting a failed
        // save.
        active = setrlimit(RLIMIT_FSIZE, &lowered) == 0;
    }
    ~FileSizeLimit()
    {
        // Restored in the destructor, so a QVERIFY leaving the scope early still lifts the limit.
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, previousHandler);
    }
    bool active = false;

private:
    rlimit saved{};
    void (*previousHandler)(int) = nullptr;
};

} // namespace

class TestSavedGame : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void savedFieldsSitAtTheirOffsets();
    void handMadeFileLoadsAndSavesAlike();
    void roundTripOfPlayedGame();
    void loadedGameStartsAtStoredTime_data();
    void loadedGameStartsAtStoredTime();
    void emptyFileLoadsEmptyGame();
    void shortAndLongFiles_data();
    void shortAndLongFiles();
    void outOfRangeValueIsRefused_data();
    void outOfRangeValueIsRefused();
    void unopenableFiles();
    void failedWriteKeepsOldFile();
    void nonAsciiPath();
    void replaceWhereNoTemporaryFits_data();
    void replaceWhereNoTemporaryFits();
    void generatingGameIsNeitherSavedNorLoaded();

private:
    QString path(const QString& name) const { return dir->filePath(name); }
    QByteArray saved(SudokuGame& game);

    std::unique_ptr<TestSettingsStore> settings;
    std::unique_ptr<QTemporaryDir> dir;
};

void TestSavedGame::initTestCase()
{
    settings = std::make_unique<TestSettingsStore>();
}

void TestSavedGame::init()
{
    // Replacing the pointer destroys the previous test's folder and its files.
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
}

// A failed save yields a marker that matches no saved file, so the comparisons fail.
QByteArray TestSavedGame::saved(SudokuGame& game)
{
    const QString file = path(QStringLiteral("probe.sud"));
    if (!game.save(file))
        return QByteArray("<not saved>");
    return readAll(file);
}

void TestSavedGame::savedFieldsSitAtTheirOffsets()
{
    SudokuGame game(new Board(boardFromString(QLatin1String(threeMissing))));
    game.start();
    game.setFinalChoice(4, 4, 3); // repeats the 3 of row 4
    game.enableChoice(0, 0, 1);
    game.enableChoice(8, 8, 9);
    game.enableChoice(3, 1, 2);
    // Set opposite to their neighbours so their order shows in the file as 0, 1, 0.
    game.validitySwitch = false;
    game.solvabilitySwitch = true;
    game.statsSwitch = false;

    const QByteArray bytes = saved(game);
    QCOMPARE(bytes.size(), fileSize);
    QCOMPARE(int32At(bytes, cellOffset(0, 1, 0)), 2);
    QCOMPARE(int32At(bytes, cellOffset(0, 0, 1)), 4);
    // The entered 3 at (4, 4) appears only in the current board; the givens hold 0 for that cell.
    QCOMPARE(int32At(bytes, cellOffset(0, 4, 4)), 3);
    QCOMPARE(int32At(bytes, cellOffset(324, 4, 4)), 0);
    QCOMPARE(int32At(bytes, cellOffset(324, 8, 7)), 1);
    // Across all 729 mark bytes only the three enabled marks are 1.
    for (int offset = 648; offset < 1377; ++offset) {
        const bool marked = offset == markOffset(1, 0, 0) || offset == markOffset(9, 8, 8)
                            || offset == markOffset(2, 3, 1);
        QCOMPARE(int(bytes[offset]), marked ? 1 : 0);
    }
    QCOMPARE(markOffset(1, 0, 0), 648);
    QCOMPARE(markOffset(9, 8, 8), 1376);
    // The last move is the cell of the last setFinalChoice, (4, 4); a game built from a board
    // stores level -1.
    QCOMPARE(int32At(bytes, 1377), 4);
    QCOMPARE(int32At(bytes, 1381), 4);
    QCOMPARE(int32At(bytes, 1385), -1);
    // All three 0: unfinished, no longer working after start, and invalid through the repeated 3.
    QCOMPARE(bytes.mid(1389, 3), QByteArray("\0\0\0", 3)); // finished, working, valid
    QCOMPARE(int32At(bytes, 1392), 0);
    QCOMPARE(bytes.mid(1396, 3), QByteArray("\0\1\0", 3));
}

void TestSavedGame::handMadeFileLoadsAndSavesAlike()
{
    const QByteArray bytes = handMadeFile();
    QVERIFY(writeAll(path("hand.sud"), bytes));

    // The level given here is overridden by the file's 3.
    SudokuGame game(1);
    QVERIFY(game.load(path("hand.sud")));
    Board current = boardFromString(QLatin1String(threeMissing));
    current[0][0] = 1;
    current[8][8] = 7;
    QCOMPARE(*game.board(), current);
    QCOMPARE(*game.generatedBoard(), boardFromString(QLatin1String(threeMissing)));
    for (int n = 1; n <= 9; ++n)
        for (int y = 0; y < 9; ++y)
            for (int x = 0; x < 9; ++x)
                QCOMPARE(int(game.choices(x, y)[n - 1]), int(bytes[markOffset(n, x, y)]));
    QCOMPARE(game.difficulty, 3);
    QVERIFY(!game.isFinished());
    QVERIFY(game.isWorking());
    QVERIFY(game.isValid());
    QVERIFY(game.validitySwitch);
    QVERIFY(!game.solvabilitySwitch);
    QVERIFY(game.statsSwitch);

    // The last move and the seconds show in the first reports.
    QSignalSpy validity(&game, &SudokuGame::validityChanged);
    QSignalSpy duration(&game, &SudokuGame::durationUpdated);
    // Starting a loaded game reports validity once with the stored last move as arguments 1 and 2,
    // and first reports the stored 754 seconds.
    game.start();
    QCOMPARE(validity.count(), 1);
    QCOMPARE(validity.at(0).at(1).toInt(), 5);
    QCOMPARE(validity.at(0).at(2).toInt(), 7);
    QCOMPARE(duration.at(0).at(0).toUInt(), 754u);

    SudokuGame copy(1);
    QVERIFY(copy.load(path("hand.sud")));
    // Loading and saving again reproduces the hand-made bytes exactly, so no field is altered or
    // dropped.
    QCOMPARE(saved(copy), bytes);
}

void TestSavedGame::roundTripOfPlayedGame()
{
    SudokuGame game(new Board(boardFromString(QLatin1String(threeMissing))));
    game.start();
    game.setFinalChoice(0, 0, 1);
    game.setFinalChoice(8, 8, 5); // repeats the 5 of row 8
    game.enableChoice(2, 6, 4);
    game.enableChoice(7, 3, 8);
    game.solvabilitySwitch = false;
    const QByteArray first = saved(game);
    QCOMPARE(first.size(), fileSize);

    SudokuGame loaded(1);
    QVERIFY(loaded.load(path("probe.sud")));
    QCOMPARE(*loaded.board(), *game.board());
    QCOMPARE(*loaded.generatedBoard(), *game.generatedBoard());
    for (int x = 0; x < 9; ++x)
        for (int y = 0; y < 9; ++y)
            QCOMPARE(QByteArray(loaded.choices(x, y), 9), QByteArray(game.choices(x, y), 9));
    // Level -1 and the invalid state from the repeated 5 survive the trip.
    QCOMPARE(loaded.difficulty, -1);
    QCOMPARE(loaded.isValid(), false);
    QCOMPARE(loaded.isFinished(), false);
    QCOMPARE(loaded.validitySwitch, true);
    QCOMPARE(loaded.solvabilitySwitch, false);
    QCOMPARE(loaded.statsSwitch, true);
    QCOMPARE(saved(loaded), first);
}

void TestSavedGame::loadedGameStartsAtStoredTime_data()
{
    QTest::addColumn<bool>("finished");
    QTest::newRow("in play") << false;
    QTest::newRow("finished") << true;
}

void TestSavedGame::loadedGameStartsAtStoredTime()
{
    QFETCH(bool, finished);
    QByteArray bytes = handMadeFile();
    bytes[1389] = finished ? 1 : 0;
    QVERIFY(writeAll(path("hand.sud"), bytes));

    SudokuGame game(4);
    QVERIFY(game.load(path("hand.sud")));
    QCOMPARE(game.isFinished(), finished);

    QSignalSpy ready(&game, &SudokuGame::ready);
    QSignalSpy duration(&game, &SudokuGame::durationUpdated);
    game.start();
    // Play begins at once: nothing is generated.
    QCOMPARE(ready.count(), 1);
    QVERIFY(!game.isWorking());
    QCOMPARE(duration.at(0).at(0).toUInt(), 754u);
    // The game's clock runs only for an unfinished game.
    QTimer* clock = game.findChild<QTimer*>();
    QVERIFY(clock);
    QCOMPARE(clock->isActive(), !finished);
    // Asked for a report right away, the game still shows the stored seconds.
    game.updateState(false);
    QCOMPARE(duration.last().at(0).toUInt(), 754u);
}

void TestSavedGame::emptyFileLoadsEmptyGame()
{
    // A zero-length file is accepted and reads as all zeros: empty boards, level 0, every flag and
    // switch off.
    QVERIFY(writeAll(path("empty.sud"), QByteArray()));
    SudokuGame game(5);
    QVERIFY(game.load(path("empty.sud")));
    QCOMPARE(*game.board(), Board());
    // The givens board exists though empty, so the game can still start.
    QVERIFY(game.generatedBoard());
    QCOMPARE(*game.generatedBoard(), Board());
    QCOMPARE(game.difficulty, 0);
    QVERIFY(!game.isFinished());
    QVERIFY(!game.isWorking());
    QVERIFY(!game.isValid());
    QVERIFY(!game.validitySwitch);
    QVERIFY(!game.solvabilitySwitch);
    QVERIFY(!game.statsSwitch);
    QSignalSpy duration(&game, &SudokuGame::durationUpdated);
    game.updateState(false);
    QCOMPARE(duration.at(0).at(0).toUInt(), 0u);
    // Such a game is played like any other.
    game.start();
    QVERIFY(game.findChild<QTimer*>()->isActive());
}

void TestSavedGame::shortAndLongFiles_data()
{
    QTest::addColumn<int>("length");
    // How many leading bytes the resave shares with the hand-made file; the rest come back as
    // zeros.
    QTest::addColumn<int>("kept");

    QTest::newRow("one byte") << 1 << 0;
    QTest::newRow("current board only") << 324 << 324;
    // A 32-bit value is kept only whole: 330 ends 6 bytes into the givens, so only the cell at 324
    // to 327 survives and kept is 328.
    QTest::newRow("cut inside the givens") << 330 << 328;
    QTest::newRow("marks of 1 only") << 729 << 729;
    QTest::newRow("up to the level") << 1389 << 1389;
    // The seconds fill 1392 to 1395, so a cut at 1394 drops them and kept stops at 1392;
    // single-byte fields are kept up to the cut.
    QTest::newRow("cut inside the seconds") << 1394 << 1392;
    QTest::newRow("all but the last switch") << 1398 << 1398;
    // Bytes past 1399 are ignored.
    QTest::newRow("bytes after the game") << 1420 << 1399;
}

// What lies beyond a file's end reads as zero; whole values before it are kept.
void TestSavedGame::shortAndLongFiles()
{
    QFETCH(int, length);
    QFETCH(int, kept);

    const QByteArray full = handMadeFile();
    QByteArray file = full.left(length);
    // Padding with nonzero 0x5a bytes keeps ignored trailing data from passing for zeros.
    while (file.size() < length)
        file.append('\x5a');
    QVERIFY(writeAll(path("cut.sud"), file));

    SudokuGame game(1);
    QVERIFY(game.load(path("cut.sud")));
    QCOMPARE(saved(game), full.left(kept) + QByteArray(fileSize - kept, '\0'));
}

void TestSavedGame::outOfRangeValueIsRefused_data()
{
    QTest::addColumn<int>("offset");
    QTest::addColumn<qint32>("value");
    QTest::addColumn<int>("length");

    QTest::newRow("10 in the current board") << cellOffset(0, 3, 0) << 10 << fileSize;
    QTest::newRow("-1 in the current board") << cellOffset(0, 8, 8) << -1 << fileSize;
    QTest::newRow("10 in the givens") << cellOffset(324, 0, 0) << 10 << fileSize;
    QTest::newRow("lowest int in the givens") << cellOffset(324, 4, 6) << std::numeric_limits<qint32>::min() << fileSize;
    // The file ends right after the bad value, which is still refused though the rest is missing.
    QTest::newRow("file ends after the bad value") << cellOffset(0, 2, 1) << 99 << cellOffset(0, 2, 1) + 4;
}

void TestSavedGame::outOfRangeValueIsRefused()
{
    QFETCH(int, offset);
    QFETCH(qint32, value);
    QFETCH(int, length);

    QByteArray bytes = handMadeFile();
    putInt32(bytes, offset, value);
    QVERIFY(writeAll(path("bad.sud"), bytes.left(length)));

    SudokuGame game(new Board(boardFromString(QLatin1String(threeMissing))));
    game.start();
    game.setFinalChoice(0, 0, 1);
    game.enableChoice(5, 5, 5);
    const QByteArray before = saved(game);
    // Kept to show a refused load leaves the same board object in place.
    Board* board = game.board();

    QVERIFY(!game.load(path("bad.sud")));
    QCOMPARE(game.board(), board);
    // Marks and last move included, the whole state saves unchanged.
    QCOMPARE(saved(game), before);
}

void TestSavedGame::unopenableFiles()
{
    SudokuGame game(new Board(boardFromString(QLatin1String(threeMissing))));
    game.start();
    const QByteArray before = saved(game);

    QVERIFY(!game.load(path("missing.sud")));
    QCOMPARE(saved(game), before);
    // A save into a missing folder fails without creating it.
    QVERIFY(!game.save(path("no such folder/game.sud")));
    QVERIFY(!QFile::exists(path("no such folder")));
}

void TestSavedGame::failedWriteKeepsOldFile()
{
    SudokuGame old(new Board(boardFromString(QLatin1String(threeMissing))));
    const QString file = path("kept.sud");
    QVERIFY(old.save(file));
    const QByteArray oldBytes = readAll(file);
    QCOMPARE(oldBytes.size(), fileSize);

    SudokuGame game(new Board(boardFromString(QLatin1String(threeMissing))));
    game.start();
    game.setFinalChoice(0, 0, 1);
    game.enableChoice(1, 1, 1);
    bool savedAnyway = true;
    {
        // 100 bytes is below the file's 1399, so the write fails part way.
        FileSizeLimit limit(100);
        // Without the limit in force a refused save would prove nothing.
        QVERIFY(limit.active);
        savedAnyway = game.save(file);
    }
    QVERIFY(!savedAnyway);
    // The old bytes remain, and the folder holds no other file, hidden ones included.
    QCOMPARE(readAll(file), oldBytes);
    QCOMPARE(QDir(dir->path()).entryList(QDir::Files | QDir::Hidden), QStringList{"kept.sud"});

    // Once the disk has room again, the file is replaced as usual.
    QVERIFY(game.save(file));
    SudokuGame loaded(1);
    QVERIFY(loaded.load(file));
    QCOMPARE(*loaded.board(), *game.board());
}

void TestSavedGame::nonAsciiPath()
{
    const QString folder = path(QStringLiteral("Spielstände ✓"));
    QVERIFY(QDir().mkpath(folder));
    const QString file = folder + QStringLiteral("/Партия №1 — größer.sud");

    SudokuGame game(new Board(boardFromString(QLatin1String(threeMissing))));
    game.start();
    game.setFinalChoice(4, 4, 9);
    game.enableChoice(0, 0, 1);
    QVERIFY(game.save(file));
    // Saving to non-ASCII names yields the full file, which loads back with its marks.
    QCOMPARE(QFileInfo(file).size(), qint64(fileSize));

    SudokuGame loaded(1);
    QVERIFY(loaded.load(file));
    QCOMPARE(*loaded.board(), *game.board());
    QCOMPARE(int(loaded.choices(0, 0)[0]), 1);
}

void TestSavedGame::replaceWhereNoTemporaryFits_data()
{
    QTest::addColumn<QString>("situation");
    QTest::addColumn<bool>("saved");
    QTest::newRow("writable file in a folder without write permission") << "locked folder" << true;
    QTest::newRow("new file in a folder without write permission") << "locked folder, no file" << false;
    QTest::newRow("file with a second name") << "second name" << true;
}

void TestSavedGame::replaceWhereNoTemporaryFits()
{
    QFETCH(QString, situation);
    QFETCH(bool, saved);

    // Lets the ordinary user reach the games folder inside the temporary folder.
    QCOMPARE(::chmod(QFile::encodeName(dir->path()).constData(), 0755), 0);
    const QString folder = path(QStringLiteral("games"));
    QVERIFY(QDir().mkdir(folder));
    const QString file = folder + QStringLiteral("/game.sud");
    const QByteArray name = QFile::encodeName(file);
    const bool locked = situation.startsWith(QLatin1String("locked"));
    if (situation != QLatin1String("locked folder, no file")) {
        QVERIFY(writeAll(file, "old"));
        // The file belongs to the ordinary user, who can write it though not the folder.
        QCOMPARE(::chown(name.constData(), OrdinaryUser::uid(), gid_t(-1)), 0);
    }
    if (situation == QLatin1String("second name"))
        QCOMPARE(::link(name.constData(), QFile::encodeName(path(QStringLiteral("second.sud"))).constData()), 0);
    struct stat before{};
    ::stat(name.constData(), &before);
    if (locked)
        QCOMPARE(::chmod(QFile::encodeName(folder).constData(), 0555), 0);

    SudokuGame game(new Board(boardFromString(QLatin1String(threeMissing))));
    game.start();
    game.setFinalChoice(4, 4, 9);
    bool written = false;
    {
        // Saving runs under the ordinary user's identity while user is in scope.
        const OrdinaryUser user;
        if (!user.active())
            QSKIP("runs as root and cannot take an ordinary user's identity");
        written = game.save(file);
    }
    // Write permission returns so the folder can be removed with the temporary directory.
    QCOMPARE(::chmod(QFile::encodeName(folder).constData(), 0755), 0);

    QCOMPARE(written, saved);
    if (!saved) {
        // A refused save leaves the locked folder empty.
        QVERIFY(QDir(folder).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
        return;
    }
    struct stat after{};
    QCOMPARE(::stat(name.constData(), &after), 0);
    // Same inode: the file was rewritten, not swapped for a new one, which also gives the second
    // name the new contents.
    QCOMPARE(after.st_ino, before.st_ino);
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"game.sud"});
    SudokuGame loaded(1);
    QVERIFY(loaded.load(file));
    QCOMPARE(*loaded.board(), *game.board());
    if (situation == QLatin1String("second name"))
        QCOMPARE(readAll(path(QStringLiteral("second.sud"))), readAll(file));
}

void TestSavedGame::generatingGameIsNeitherSavedNorLoaded()
{
    QVERIFY(writeAll(path("hand.sud"), handMadeFile()));
    SudokuGame game(5);
    // Starting a game created with a level begins generating its board.
    game.start();
    // The generator is still writing the board.
    QVERIFY(!game.save(path("during.sud")));
    QVERIFY(!QFile::exists(path("during.sud")));
    // Refused while generating; the givens stay absent and the level stays 5.
    QVERIFY(!game.load(path("hand.sud")));
    QVERIFY(!game.generatedBoard());
    QCOMPARE(game.difficulty, 5);

    QSignalSpy ready(&game, &SudokuGame::ready);
    // Saving succeeds once the game reports ready, waited for up to 120 seconds.
    QVERIFY(ready.wait(120000));
    QVERIFY(game.save(path("after.sud")));
}

QTEST_GUILESS_MAIN(TestSavedGame)
#include "tst_savedgame.moc"
