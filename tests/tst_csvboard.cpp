/*
 * Tests of Board's CSV import and export and of FileIO::ReadRow, each run in a fresh temporary
 * folder with settings kept in a private store. The import cases feed plain text, very long lines,
 * a large file and an endless FIFO. Each one checks that the board is either the expected one or
 * still the earlier board. The export cases check the exact text and that no temporary file is
 * left beside the target. They also check that a failed write keeps the old file and that
 * permissions, symbolic links, FIFOs, hard links and owners survive. Some cases lower the file
 * size limit or take an ordinary user's identity.
 */
#include "board.h"
#include "exception.h"
#include "fileio.h"
#include "ordinaryuser.h"
#include "puzzles.h"
#include "testsettings.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <memory>
#include <sstream>
#include <thread>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const char* const puzzle = samplePuzzle;

// What a board holds before an import; a refused file must leave it so.
const char* const earlier = solvedGrid;

// Turns row y of a board string into nine comma-separated fields, writing '.' as 0 and other
// characters as they are; the string needs at least (y + 1) * 9 characters. A row comes to 17
// bytes, so nine rows with \n ends make 9 * 18 = 162 bytes.
QByteArray csvLine(const QString& board, int y)
{
    QByteArray line;
    for (int x = 0; x < 9; ++x) {
        if (x > 0)
            line += ',';
        const QChar c = board.at(y * 9 + x);
        line += c == QLatin1Char('.') ? '0' : char(c.toLatin1());
    }
    return line;
}

// Writes the first lines rows of the board, each followed by lineEnd; with 8, the ninth row is
// left out.
QByteArray csvText(const QString& board, const QByteArray& lineEnd = "\n", int lines = 9)
{
    QByteArray text;
    for (int y = 0; y < lines; ++y)
        text += csvLine(board, y) + lineEnd;
    return text;
}

// Returns a copy with cell (x, y) replaced; for example, withCell(p, 0, 5, '.') empties the first
// cell of row 5.
QString withCell(QString board, int x, int y, char value)
{
    board[y * 9 + x] = QLatin1Char(value);
    return board;
}

// Returns a marker instead of empty bytes, so an unreadable file never equals an expected empty
// text.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// A failed check returns only from this helper; the test is marked failed, but its own code goes
// on.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

// Hidden and system entries are listed too, so a leftover temporary file of any name shows. The
// entries are sorted by name so lists compare in a fixed order.
QStringList folderEntries(const QString& path)
{
    return QDir(path).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                QDir::Name);
}

// The message of the FileIOException that the export throws.
QString exportFailure(const Board& board, const std::string& fileName)
{
    // Only FileIOException is caught; a normal return, whatever exportCSV returns, gives the
    // marker text.
    try {
        board.exportCSV(fileName);
    } catch (const FileIOException& e) {
        return QString::fromStdString(e.message);
    }
    return QStringLiteral("<nothing thrown>");
}

// Builds the full message the export is expected to throw: the fixed prefix, the file name, then
// what as the ending.
QString failureMessage(const std::string& fileName, const char* what)
{
    return QString::fromStdString("FileIOException was thrown:\nIn FileIO::Open() :\tThe file " + fileName + what);
}

// Makes every write of this process beyond a few bytes fail as on a full
// disk, for the life of the object.
class FileSizeLimit
{
public:
    // Lowers only the soft limit. SIGXFSZ is ignored so a write past the limit fails with an error
    // instead of ending the process. With 20 bytes, the 162 bytes of a board's CSV cannot be
    // written.
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &saved);
        savedHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit lowered = saved;
        lowered.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &lowered);
    }
    ~FileSizeLimit()
    {
        // Restores the limit, then the old signal handler.
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, savedHandler);
    }

private:
    rlimit saved;
    void (*savedHandler)(int);
};

} // namespace

class TestCsvBoard : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void import_data();
    void import();
    void nonAsciiFileName();
    void longLines_data();
    void longLines();
    void largeFileRefused();
    void endlessInputRefused_data();
    void endlessInputRefused();
    void readRowSplitsAtEveryComma_data();
    void readRowSplitsAtEveryComma();

    void exportedText();
    void roundTripReplacesFile();
    void exportRefused_data();
    void exportRefused();
    void failedWriteKeepsOldFile_data();
    void failedWriteKeepsOldFile();
    void replacementKeepsPermissions_data();
    void replacementKeepsPermissions();
    void exportThroughLinkKeepsLink();
    void exportToPipeWritesInPlace();
    void folderWithoutWritePermission_data();
    void folderWithoutWritePermission();
    void replacedFileStaysTheSameFile_data();
    void replacedFileStaysTheSameFile();

private:
    // Lives for the whole run, so settings stay redirected from initTestCase on.
    std::unique_ptr<TestSettingsStore> settings;
    std::unique_ptr<QTemporaryDir> dir;
};

void TestCsvBoard::initTestCase()
{
    settings = std::make_unique<TestSettingsStore>();
}

void TestCsvBoard::init()
{
    // QTest calls init before every test function and data row, so each row writes into an empty
    // folder; the old folder goes with the old object.
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
}

void TestCsvBoard::import_data()
{
    QTest::addColumn<bool>("exists");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("expected");

    const QString p = QLatin1String(puzzle);
    // Puts two empty lines first and two after every row; empty lines anywhere are skipped.
    QByteArray spaced = "\n\n";
    for (int y = 0; y < 9; ++y)
        spaced += csvLine(p, y) + "\n\n\n";
    QByteArray crlf = csvText(p, "\r\n");
    // Inserting \r\n just after the first line's own \r\n adds an empty CRLF line between rows 0
    // and 1.
    crlf.insert(csvLine(p, 0).size() + 2, "\r\n");
    const QByteArray nine = csvText(p);
    // Holds all lines after row 0, for cases that change only the first line.
    const QByteArray tail = nine.mid(nine.indexOf('\n') + 1);
    // Sets cell (8, 0) to 5. A repeated digit breaks a rule but not the format, so the import
    // keeps it.
    const QString repeated = withCell(p, 8, 0, '5');

    QTest::newRow("nine lines") << true << nine << true << p;
    QTest::newRow("no line end after the last line") << true << nine.chopped(1) << true << p;
    QTest::newRow("empty lines before, between and after") << true << spaced << true << p;
    QTest::newRow("CRLF line ends") << true << crlf << true << p;
    // A line of only spaces is not skipped the way an empty line is, and the file is refused.
    QTest::newRow("line of spaces") << true << QByteArray(nine + "   \n") << false << QString();
    QTest::newRow("eight lines") << true << csvText(p, "\n", 8) << false << QString();
    QTest::newRow("ten lines") << true << QByteArray(nine + csvLine(p, 0) + "\n") << false << QString();
    // Fields past the ninth are ignored, even an out-of-range number such as 12.
    QTest::newRow("ten fields, the tenth ignored")
        << true << QByteArray(csvLine(p, 0) + ",12\n" + tail) << true << p;
    QTest::newRow("line ending with a comma") << true << QByteArray(csvLine(p, 0) + ",\n" + tail) << true << p;
    // chopped(2) drops the last comma and digit from row 8, leaving eight fields, which is
    // refused.
    QTest::newRow("eight fields in the last line")
        << true << QByteArray(csvText(p, "\n", 8) + csvLine(p, 8).chopped(2) + "\n") << false << QString();
    // mid(1) drops the first digit, so row 0 starts with an empty field that reads as 0, followed
    // by eight digits. That makes nine fields, with cell (0, 0) empty.
    QTest::newRow("leading comma, then eight digits")
        << true << QByteArray(csvLine(p, 0).mid(1) + "\n" + tail) << true << withCell(p, 0, 0, '.');
    // The replaced text starts at cell (0, 5); a field that is no number reads as empty instead of
    // refusing the file.
    QTest::newRow("letter reads as empty")
        << true << QByteArray(nine).replace("7,0,0,0,2", "a,0,0,0,2") << true << withCell(p, 0, 5, '.');
    // Values above 9, negative values and values too big for an int each refuse the whole file.
    QTest::newRow("12 in the last cell") << true << QByteArray(nine).replace("7,9\n", "7,12\n") << false
                                         << QString();
    QTest::newRow("-1") << true << QByteArray(nine).replace("5,3,", "-1,3,") << false << QString();
    QTest::newRow("number too large for an int")
        << true << QByteArray(nine).replace("5,3,", "99999999999,3,") << false << QString();
    QTest::newRow("digit twice in a row is no format fault")
        << true << csvText(repeated) << true << repeated;
    QTest::newRow("empty file") << true << QByteArray() << false << QString();
    // No file is written, so the import must fail on open.
    QTest::newRow("missing file") << false << QByteArray() << false << QString();
}

void TestCsvBoard::import()
{
    QFETCH(bool, exists);
    QFETCH(QByteArray, text);
    QFETCH(bool, accepted);
    QFETCH(QString, expected);

    const QString path = dir->filePath(QStringLiteral("board.csv"));
    if (exists)
        writeFile(path, text);

    // Every case starts from the full earlier board, so a refusal shows as the board left
    // unchanged.
    Board board = boardFromString(QLatin1String(earlier));
    QCOMPARE(board.importCSV(QFile::encodeName(path).toStdString()), accepted);
    // Both sides go through boardFromString and boardToString, so the check compares boards, not
    // spellings of them.
    QCOMPARE(boardToString(board), boardToString(boardFromString(accepted ? expected : QLatin1String(earlier))));
}

void TestCsvBoard::nonAsciiFileName()
{
    const QString p = QLatin1String(puzzle);
    // encodeName turns the name into the bytes the file system uses, which is what importCSV and
    // exportCSV receive.
    const QString path = dir->filePath(QStringLiteral("Brett für Ødegård – 数独.csv"));
    writeFile(path, csvText(p));
    const std::string name = QFile::encodeName(path).toStdString();

    Board board;
    QVERIFY(board.importCSV(name));
    QCOMPARE(boardToString(board), boardToString(boardFromString(p)));

    board[8][8] = 1;
    QVERIFY(board.exportCSV(name));
    QCOMPARE(readAll(path), csvText(withCell(p, 8, 8, '1')));
    // Only the one file remains; the export leaves nothing else beside it.
    QCOMPARE(folderEntries(dir->path()), QStringList{QFileInfo(path).fileName()});
}

void TestCsvBoard::longLines_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("accepted");

    // Fields after the ninth are ignored, but not without end: a line of
    // 64 KiB is the longest read.
    const QByteArray nine = csvText(QLatin1String(puzzle));
    const int firstLine = nine.indexOf('\n');
    // Pads the first line with commas up to length bytes before its line end and keeps the rest;
    // with 65536, that is 65519 commas after the 17 bytes of the row.
    auto padded = [&](int length, const QByteArray& lineEnd) {
        QByteArray line = nine.left(firstLine);
        line += QByteArray(length - line.size(), ',');
        return line + lineEnd + nine.mid(firstLine + 1);
    };
    QTest::newRow("64 KiB") << padded(65536, "\n") << true;
    // The carriage return before the line feed does not push a 65536-byte line over the limit.
    QTest::newRow("64 KiB before CRLF") << padded(65536, "\r\n") << true;
    QTest::newRow("64 KiB and one") << padded(65537, "\n") << false;
    QTest::newRow("a megabyte") << padded(1 << 20, "\n") << false;
    // The bound also holds for a last line without a line end.
    QTest::newRow("a megabyte as the last line, without line end")
        << QByteArray(nine + QByteArray(1 << 20, '7')) << false;
    // 2^19 line feeds on each side, 1 MiB in all, are accepted, since empty lines are not bounded.
    QTest::newRow("a megabyte of empty lines around the board")
        << QByteArray(QByteArray(1 << 19, '\n') + nine + QByteArray(1 << 19, '\n')) << true;
}

void TestCsvBoard::longLines()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, accepted);

    const QString path = dir->filePath(QStringLiteral("board.csv"));
    writeFile(path, text);
    Board board = boardFromString(QLatin1String(earlier));
    QCOMPARE(board.importCSV(QFile::encodeName(path).toStdString()), accepted);
    QCOMPARE(boardToString(board), boardToString(boardFromString(QLatin1String(accepted ? puzzle : earlier))));
}

void TestCsvBoard::largeFileRefused()
{
    // Two million lines, as a large text file picked by mistake.
    const QString path = dir->filePath(QStringLiteral("large.csv"));
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // 9000 lines of 162000 bytes are written 222 times: 1998000 lines and 35964000 bytes.
        const QByteArray block = csvText(QLatin1String(puzzle)).repeated(1000);
        for (int i = 0; i < 222; ++i)
            QCOMPARE(file.write(block), block.size());
    }
    Board board = boardFromString(QLatin1String(earlier));
    // The file is refused, and the board keeps the earlier digits.
    QVERIFY(!board.importCSV(QFile::encodeName(path).toStdString()));
    QCOMPARE(boardToString(board), boardToString(boardFromString(QLatin1String(earlier))));
}

void TestCsvBoard::endlessInputRefused_data()
{
    QTest::addColumn<QByteArray>("piece");
    // A device or pipe that never ends: without a bound the import would read
    // until the memory runs out.
    QTest::newRow("endless lines") << csvLine(QLatin1String(puzzle), 0) + "\n";
    QTest::newRow("endless line") << QByteArray(4096, '0');
    // Empty lines stay unbounded: a board after them is still a board.
    QTest::newRow("four megabytes of empty lines, then a board") << QByteArray();
}

void TestCsvBoard::endlessInputRefused()
{
    QFETCH(QByteArray, piece);

    const QString path = dir->filePath(QStringLiteral("pipe.csv"));
    const QByteArray name = QFile::encodeName(path);
    // A FIFO has no end of its own; the import reads until the writer closes it or the import
    // stops.
    QCOMPARE(::mkfifo(name.constData(), 0600), 0);
    // With SIGPIPE ignored, a write after the import closes the FIFO fails with an error that ends
    // the writer's loop, instead of ending the process.
    const auto savedHandler = std::signal(SIGPIPE, SIG_IGN);
    // Writes until the reader goes away.
    std::thread writer([&] {
        // Opening the FIFO for writing waits until importCSV opens it for reading.
        const int fd = ::open(name.constData(), O_WRONLY);
        if (fd < 0)
            return;
        // Writes 64 blocks of 65536 line feeds, 4 MiB in all, then one board; closing then gives
        // the import its end of file.
        if (piece.isEmpty()) {
            const QByteArray empty(65536, '\n');
            for (int i = 0; i < 64; ++i)
                if (::write(fd, empty.constData(), size_t(empty.size())) < 0)
                    break;
            const QByteArray board = csvText(QLatin1String(puzzle));
            [[maybe_unused]] const ssize_t written = ::write(fd, board.constData(), size_t(board.size()));
        } else {
            // Writes the piece over and over until a write fails, which happens once the reader
            // has gone.
            while (::write(fd, piece.constData(), size_t(piece.size())) > 0) {
            }
        }
        ::close(fd);
    });

    Board board = boardFromString(QLatin1String(earlier));
    const bool accepted = board.importCSV(name.toStdString());
    // Joined only after the import returns, because the writer blocks while the FIFO is full and
    // nobody reads.
    writer.join();
    std::signal(SIGPIPE, savedHandler);

    const bool isBoard = piece.isEmpty();
    // Only the case that ends in a board is accepted; the endless ones leave the earlier board.
    QCOMPARE(accepted, isBoard);
    QCOMPARE(boardToString(board), boardToString(boardFromString(QLatin1String(isBoard ? puzzle : earlier))));
}

void TestCsvBoard::readRowSplitsAtEveryComma_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QStringList>("fields");

    // ReadRow reads one line and splits it at every comma. An empty line gives no fields, a lone
    // comma gives two empty ones, and spaces and quotes stay in the fields.
    QTest::newRow("empty line") << QByteArray("\n") << QStringList();
    QTest::newRow("carriage return alone") << QByteArray("\r\n") << QStringList();
    QTest::newRow("lone comma") << QByteArray(",\n") << QStringList{QString(), QString()};
    QTest::newRow("empty field inside") << QByteArray("a,,b\r\n") << QStringList{"a", "", "b"};
    QTest::newRow("spaces kept") << QByteArray(" 1 , 2\n") << QStringList{" 1 ", " 2"};
    QTest::newRow("no quoting") << QByteArray("\"a,b\"\n") << QStringList{"\"a", "b\""};
    // Only one carriage return before the line feed is dropped; the one before it stays.
    QTest::newRow("only the last carriage return goes") << QByteArray("x\r\r\n") << QStringList{"x\r"};
    // The second line is left in the stream.
    QTest::newRow("only up to the line feed") << QByteArray("1,2\n3,4\n") << QStringList{"1", "2"};
}

void TestCsvBoard::readRowSplitsAtEveryComma()
{
    QFETCH(QByteArray, text);
    QFETCH(QStringList, fields);

    std::istringstream in(text.toStdString());
    // The FileIO object is used only for ReadRow, which reads from the stream passed in.
    FileIO file;
    QStringList read;
    for (const std::string& field : file.ReadRow(in))
        read << QString::fromStdString(field);
    QCOMPARE(read, fields);
}

void TestCsvBoard::exportedText()
{
    Board board;
    // Cells (0, 0) and (1, 0) are the first two fields of row 0; empty cells are written as 0, and
    // each line ends in \n.
    board[0][0] = 5;
    board[1][0] = 3;
    const QString path = dir->filePath(QStringLiteral("example.csv"));
    QVERIFY(board.exportCSV(QFile::encodeName(path).toStdString()));

    QByteArray expected = "5,3,0,0,0,0,0,0,0\n";
    for (int y = 1; y < 9; ++y)
        expected += "0,0,0,0,0,0,0,0,0\n";
    QCOMPARE(readAll(path), expected);
}

void TestCsvBoard::roundTripReplacesFile()
{
    QList<Board> boards{boardFromString(QLatin1String(puzzle)), boardFromString(QLatin1String(earlier)), Board()};
    // Up to three boards from the puzzle file join the list, so stored puzzles make the round trip
    // too.
    boards += loadPuzzleFile(QStringLiteral("top95.txt")).mid(0, 3);
    const QString path = dir->filePath(QStringLiteral("board.csv"));
    const std::string name = QFile::encodeName(path).toStdString();

    for (const Board& board : boards) {
        QVERIFY(board.exportCSV(name));
        // The reading board starts with other content, so the comparison rests on what the import
        // wrote.
        Board read = boardFromString(QLatin1String(puzzle));
        read[4][4] = 9;
        QVERIFY(read.importCSV(name));
        QCOMPARE(boardToString(read), boardToString(board));
        // After each export only board.csv is there, so replacing a file leaves no temporary
        // behind.
        QCOMPARE(folderEntries(dir->path()), QStringList{QStringLiteral("board.csv")});
    }
}

void TestCsvBoard::exportRefused_data()
{
    QTest::addColumn<QString>("name");

    QTest::newRow("folder that does not exist") << QStringLiteral("missing/board.csv");
    // The test makes 'folder' itself, so this names an existing directory.
    QTest::newRow("name of a folder") << QStringLiteral("folder");
    QTest::newRow("name ending in a slash") << QStringLiteral("board.csv/");
    // An empty QString gives an empty file name.
    QTest::newRow("no name") << QString();
}

void TestCsvBoard::exportRefused()
{
    QFETCH(QString, name);

    // The folder exists in every case, so the last checks show nothing was written inside it or
    // beside it.
    QVERIFY(QDir(dir->path()).mkdir(QStringLiteral("folder")));
    const std::string fileName = name.isEmpty() ? std::string()
                                                : QFile::encodeName(dir->filePath(name)).toStdString();
    const Board board = boardFromString(QLatin1String(puzzle));

    // Every refusal throws with the 'could not be opened for writing' ending.
    QCOMPARE(exportFailure(board, fileName), failureMessage(fileName, " could not be opened for writing."));
    QCOMPARE(folderEntries(dir->path()), QStringList{QStringLiteral("folder")});
    QVERIFY(folderEntries(dir->filePath(QStringLiteral("folder"))).isEmpty());
}

void TestCsvBoard::failedWriteKeepsOldFile_data()
{
    QTest::addColumn<bool>("exists");
    QTest::newRow("file replaced") << true;
    QTest::newRow("new file") << false;
}

void TestCsvBoard::failedWriteKeepsOldFile()
{
    QFETCH(bool, exists);

    const QString path = dir->filePath(QStringLiteral("board.csv"));
    const QByteArray old = csvText(QLatin1String(earlier));
    if (exists)
        writeFile(path, old);
    const std::string name = QFile::encodeName(path).toStdString();
    const Board board = boardFromString(QLatin1String(puzzle));

    QString failure;
    {
        // The limit covers only the export and is lifted before the file is read back.
        const FileSizeLimit diskFull(20);
        failure = exportFailure(board, name);
    }
    // Opening works but the write fails, so the message names writing, not opening.
    QCOMPARE(failure, failureMessage(name, " could not be written."));
    // The old file keeps its bytes with no temporary beside it, and a new file that could not be
    // written is not left behind.
    if (exists) {
        QCOMPARE(readAll(path), old);
        QCOMPARE(folderEntries(dir->path()), QStringList{QStringLiteral("board.csv")});
    } else {
        QVERIFY(folderEntries(dir->path()).isEmpty());
    }
}

void TestCsvBoard::replacementKeepsPermissions_data()
{
    QTest::addColumn<int>("oldMode");
    QTest::addColumn<int>("expectedMode");

    // -1: no file before; a new file gets what the umask of 022 leaves.
    QTest::newRow("new file") << -1 << 0644;
    QTest::newRow("private file") << 0600 << 0600;
    QTest::newRow("file shared with the group") << 0664 << 0664;
}

void TestCsvBoard::replacementKeepsPermissions()
{
    QFETCH(int, oldMode);
    QFETCH(int, expectedMode);

    const QString path = dir->filePath(QStringLiteral("board.csv"));
    const QByteArray name = QFile::encodeName(path);
    if (oldMode >= 0) {
        writeFile(path, "old");
        QCOMPARE(::chmod(name.constData(), mode_t(oldMode)), 0);
    }

    // The umask is set to 022 for the export only, so a new file's mode does not depend on the
    // umask the tests run with.
    const mode_t savedMask = ::umask(022);
    const bool written = Board().exportCSV(name.toStdString());
    ::umask(savedMask);
    QVERIFY(written);

    struct stat info;
    QCOMPARE(::stat(name.constData(), &info), 0);
    // The mask keeps the permission bits and the setuid, setgid and sticky bits, and drops the
    // file type.
    QCOMPARE(int(info.st_mode & 07777), expectedMode);
}

void TestCsvBoard::exportThroughLinkKeepsLink()
{
    const QString target = dir->filePath(QStringLiteral("real.csv"));
    const QString link = dir->filePath(QStringLiteral("link.csv"));
    writeFile(target, "old");
    // QFile::link makes a symbolic link.
    QVERIFY(QFile::link(target, link));

    const Board board = boardFromString(QLatin1String(puzzle));
    QVERIFY(board.exportCSV(QFile::encodeName(link).toStdString()));

    // The link still points at the target, the target holds the new text, and no third entry
    // appears.
    QCOMPARE(QFileInfo(link).symLinkTarget(), target);
    QCOMPARE(readAll(target), csvText(QLatin1String(puzzle)));
    QCOMPARE(folderEntries(dir->path()), (QStringList{QStringLiteral("link.csv"), QStringLiteral("real.csv")}));
}

void TestCsvBoard::exportToPipeWritesInPlace()
{
    const QString path = dir->filePath(QStringLiteral("pipe"));
    const QByteArray name = QFile::encodeName(path);
    QCOMPARE(::mkfifo(name.constData(), 0600), 0);
    // A reader waiting on the pipe, so that opening it for writing goes on.
    const int reader = ::open(name.constData(), O_RDONLY | O_NONBLOCK);
    QVERIFY(reader >= 0);

    const Board board = boardFromString(QLatin1String(puzzle));
    const bool written = board.exportCSV(name.toStdString());
    // The 162 bytes of board text fit in the pipe's buffer, so the export finishes before anything
    // is read, and 4096 bytes take it all.
    QByteArray received(4096, '\0');
    const ssize_t count = ::read(reader, received.data(), received.size());
    ::close(reader);

    QVERIFY(written);
    QCOMPARE(received.left(int(count)), csvText(QLatin1String(puzzle)));
    struct stat info;
    // lstat shows the path itself is still a FIFO; the export wrote into it instead of putting a
    // regular file in its place.
    QCOMPARE(::lstat(name.constData(), &info), 0);
    QVERIFY(S_ISFIFO(info.st_mode));
    QCOMPARE(folderEntries(dir->path()), QStringList{QStringLiteral("pipe")});
}

void TestCsvBoard::folderWithoutWritePermission_data()
{
    QTest::addColumn<bool>("exists");
    QTest::newRow("writable file there") << true;
    QTest::newRow("no file there") << false;
}

void TestCsvBoard::folderWithoutWritePermission()
{
    QFETCH(bool, exists);

    // The player may write the file but not add one beside it: there is no
    // room for a temporary, and the file is written in place.
    QCOMPARE(::chmod(QFile::encodeName(dir->path()).constData(), 0755), 0);
    // The test folder was opened to 0755 so the ordinary user can reach inside. The locked folder
    // gets 0555 only after the file is in place.
    const QString folder = dir->filePath(QStringLiteral("locked"));
    QVERIFY(QDir().mkdir(folder));
    const QString path = folder + QStringLiteral("/board.csv");
    const QByteArray name = QFile::encodeName(path);
    if (exists) {
        writeFile(path, csvText(QLatin1String(earlier)));
        // The file goes to the ordinary user's uid, with the group left as it is (gid_t(-1)), so
        // that user may write it.
        QCOMPARE(::chown(name.constData(), OrdinaryUser::uid(), gid_t(-1)), 0);
    }
    QCOMPARE(::chmod(QFile::encodeName(folder).constData(), 0555), 0);

    QString failure;
    {
        // The export runs while this object is in scope; the case is skipped when the run cannot
        // take an ordinary user's identity.
        const OrdinaryUser user;
        if (!user.active())
            QSKIP("runs as root and cannot take an ordinary user's identity");
        failure = exportFailure(boardFromString(QLatin1String(puzzle)), name.toStdString());
    }
    // Write permission is given back so the temporary folder can be removed with its contents.
    QCOMPARE(::chmod(QFile::encodeName(folder).constData(), 0755), 0);

    // With a writable file there, the export writes into it in place and succeeds; with none, it
    // cannot create one and nothing appears.
    if (exists) {
        QCOMPARE(failure, QStringLiteral("<nothing thrown>"));
        QCOMPARE(readAll(path), csvText(QLatin1String(puzzle)));
        QCOMPARE(folderEntries(folder), QStringList{QStringLiteral("board.csv")});
    } else {
        QCOMPARE(failure, failureMessage(name.toStdString(), " could not be opened for writing."));
        QVERIFY(folderEntries(folder).isEmpty());
    }
}

void TestCsvBoard::replacedFileStaysTheSameFile_data()
{
    QTest::addColumn<bool>("foreignOwner");
    QTest::newRow("file with a second name") << false;
    QTest::newRow("file of another user") << true;
}

void TestCsvBoard::replacedFileStaysTheSameFile()
{
    QFETCH(bool, foreignOwner);

    // 0777 lets any user create files in the folder, so in both rows the export could put a new
    // file beside the old one; the checks below show it does not.
    QCOMPARE(::chmod(QFile::encodeName(dir->path()).constData(), 0777), 0);
    const QString path = dir->filePath(QStringLiteral("board.csv"));
    const QString second = dir->filePath(QStringLiteral("second name.csv"));
    const QByteArray name = QFile::encodeName(path);
    writeFile(path, "old");
    // 0666 lets the ordinary user write a file another user owns.
    QCOMPARE(::chmod(name.constData(), 0666), 0);
    // A hard link gives the same inode a second name.
    if (!foreignOwner)
        QCOMPARE(::link(name.constData(), QFile::encodeName(second).constData()), 0);
    struct stat before;
    QCOMPARE(::stat(name.constData(), &before), 0);

    const bool asOther = foreignOwner;
    // The file was made by the current user, so it belongs to another user only when that user is
    // root.
    if (asOther && ::geteuid() != 0)
        QSKIP("needs root to make a file of another user");
    QString failure;
    {
        // Root made the file; an ordinary user replaces it.
        std::unique_ptr<OrdinaryUser> user;
        if (asOther) {
            user = std::make_unique<OrdinaryUser>();
            if (!user->active())
                QSKIP("runs as root and cannot take an ordinary user's identity");
        }
        failure = exportFailure(boardFromString(QLatin1String(puzzle)), name.toStdString());
    }
    QCOMPARE(failure, QStringLiteral("<nothing thrown>"));

    struct stat after;
    QCOMPARE(::stat(name.constData(), &after), 0);
    // The same inode and owner show the file was written in place. A replacement file would have a
    // new inode and, in the foreign case, the ordinary user as owner.
    QCOMPARE(after.st_ino, before.st_ino);
    QCOMPARE(after.st_uid, before.st_uid);
    QCOMPARE(int(after.st_mode & 07777), 0666);
    QCOMPARE(readAll(path), csvText(QLatin1String(puzzle)));
    // The second name reads the new text because it is the same file.
    if (!foreignOwner)
        QCOMPARE(readAll(second), csvText(QLatin1String(puzzle)));
    // One or two names and nothing else: no temporary remains.
    QCOMPARE(folderEntries(dir->path()).size(), foreignOwner ? 1 : 2);
}

QTEST_GUILESS_MAIN(TestCsvBoard)

#include "tst_csvboard.moc"
