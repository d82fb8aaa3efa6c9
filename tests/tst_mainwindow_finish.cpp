// The finished game: the congratulation box, the history file the player
// chooses, the list of its recent entries, and the whole road from the last
// digit entered in the view.

#include "scenefixture.h"
#include "testsettings.h"
#include "windowfixture.h"

#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <functional>
#include <memory>

#include <sys/stat.h>

namespace {

using Answer = std::function<void(QWidget*)>;

// Closes a dialog that an answer left open after a failed check, so that a
// failure ends the test instead of leaving it waiting on the dialog.
struct RejectIfOpen
{
    QWidget* modal;
    ~RejectIfOpen()
    {
        if (auto* dialog = qobject_cast<QDialog*>(modal); dialog && dialog->isVisible())
            dialog->reject();
    }
};

// Answers the modal dialogs that open one after another, in turn. The next
// answer waits before this one closes its dialog.
void answerInTurn(QList<Answer> answers, int timeoutMs = 20000)
{
    if (answers.isEmpty())
        return;
    const Answer first = answers.takeFirst();
    onNextModal([first, answers, timeoutMs](QWidget* modal) {
        answerInTurn(answers, timeoutMs);
        first(modal);
    }, timeoutMs);
}

const QString header = QStringLiteral("Name ....Difficulty ....Duration");

// How the list shows one line of the file.
QString entry(const QString& line)
{
    QString shown = QStringLiteral("<li>");
    for (const QString& field : line.split(QLatin1Char(',')))
        shown += QLatin1String("\t\t") + field;
    return shown + QLatin1String("</li>");
}

QStringList numberedLines(int count)
{
    QStringList lines;
    for (int i = 1; i <= count; ++i)
        lines << QStringLiteral("name,time,%1:00").arg(i);
    return lines;
}

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QByteArray asFile(const QStringList& lines)
{
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += line.toUtf8() + '\n';
    return bytes;
}

} // namespace

class TestMainWindowFinish : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void durationText_data();
    void durationText();
    void historyList_data();
    void historyList();
    void historyFileRefused_data();
    void historyFileRefused();
    void historyDialogCancelled();
    void finishedThroughTheView();

private:
    // Finishes the window's game with the duration and answers the boxes:
    // OK on the congratulation, the file dialog with fileName (cancelled
    // when empty), and records the list box's text when one shows.
    void finish(WindowHarness& harness, uint duration, const QString& fileName);

    std::unique_ptr<TestSettingsStore> store;
    QTemporaryDir home;
    QString congratulation;
    QString listText;
    QString listTitle;
    bool listShown = false;
};

void TestMainWindowFinish::initTestCase()
{
    store = std::make_unique<TestSettingsStore>();
    // The proposed "~/History.csv" lands in a folder of the test's own.
    QVERIFY(home.isValid());
    qputenv("HOME", QFile::encodeName(home.path()));
    QCOMPARE(QDir::homePath(), home.path());
}

void TestMainWindowFinish::init()
{
    store->clear();
    QFile::remove(home.filePath(QStringLiteral("History.csv")));
    congratulation.clear();
    listText.clear();
    listTitle.clear();
    listShown = false;
}

void TestMainWindowFinish::finish(WindowHarness& harness, uint duration, const QString& fileName)
{
    QList<Answer> answers;
    answers << [this](QWidget* modal) {
        RejectIfOpen closer{modal};
        auto* box = qobject_cast<QMessageBox*>(modal);
        QVERIFY2(box, modal->metaObject()->className());
        QCOMPARE(box->windowTitle(), QString("Congratulations"));
        QCOMPARE(box->icon(), QMessageBox::Information);
        QCOMPARE(box->buttons().size(), 1);
        congratulation = box->text();
        box->button(QMessageBox::Ok)->click();
    };
    answers << [fileName](QWidget* modal) {
        RejectIfOpen closer{modal};
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        QVERIFY2(dialog, modal->metaObject()->className());
        QCOMPARE(dialog->windowTitle(), QString("History file"));
        QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptSave);
        QVERIFY(dialog->testOption(QFileDialog::DontConfirmOverwrite));
        QCOMPARE(dialog->nameFilters(), QStringList("*.csv"));
        QCOMPARE(dialog->selectedFiles().value(0), QDir::homePath() + QLatin1String("/History.csv"));
        if (fileName.isEmpty()) {
            dialog->reject();
            return;
        }
        // Typed, as the player does: the dialog selects no pipe or device.
        auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        QVERIFY(edit);
        edit->setText(fileName);
        static_cast<QDialog*>(dialog)->accept();
        // An existing file is taken without a question.
        QVERIFY(!dialog->isVisible());
    };
    answers << [this](QWidget* modal) {
        RejectIfOpen closer{modal};
        auto* box = qobject_cast<QMessageBox*>(modal);
        QVERIFY2(box, modal->metaObject()->className());
        listShown = true;
        listText = box->text();
        listTitle = box->windowTitle();
        QCOMPARE(box->parentWidget(), nullptr);
        box->buttons().value(0)->click();
    };
    // The list box may rightly stay away; its answer then gives up soon.
    answerInTurn(answers, 2000);
    QMetaObject::invokeMethod(harness.window, "gameFinished", Q_ARG(uint, duration));
    QVERIFY(!harness.view()->isEnabled());
    if (!listShown)
        QTest::qWait(2200);
}

// One table for the window and the heads-up display, which must agree.
void TestMainWindowFinish::durationText_data()
{
    QTest::addColumn<uint>("seconds");
    QTest::addColumn<QString>("text");

    QTest::newRow("0") << 0u << "0:00";
    QTest::newRow("5") << 5u << "0:05";
    QTest::newRow("59") << 59u << "0:59";
    QTest::newRow("60") << 60u << "1:00";
    QTest::newRow("61") << 61u << "1:01";
    QTest::newRow("75") << 75u << "1:15";
    QTest::newRow("599") << 599u << "9:59";
    QTest::newRow("3599") << 3599u << "59:59";
    QTest::newRow("3600") << 3600u << "60:00";
    QTest::newRow("4294967295") << 4294967295u << "71582788:15";
}

void TestMainWindowFinish::durationText()
{
    QFETCH(uint, seconds);
    QFETCH(QString, text);
    QCOMPARE(MainWindow::formatDuration(seconds), text);
    QCOMPARE(SudokuHUD::formatDuration(seconds), text);
}

void TestMainWindowFinish::historyList_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<uint>("duration");
    QTest::addColumn<QString>("added");
    QTest::addColumn<QString>("list");

    const QString first = QStringLiteral("name,time,1:15");
    QTest::newRow("first game, new file")
        << QStringList() << 75u << first << header + "<br>" + entry(first) + ";";

    const QString hour = QStringLiteral("name,time,60:00");
    QTest::newRow("an hour") << QStringList() << 3600u << hour
                             << header + "<br>" + entry(hour) + ";";

    // 21 lines after this game: all of them, each with its ";".
    QString all = header + "<br>";
    for (const QString& line : numberedLines(20))
        all += entry(line) + ";";
    all += entry(first) + ";";
    QTest::newRow("21 lines") << numberedLines(20) << 75u << first << all;

    // 22 lines: the last 20, no line break after the header, no ";".
    QString last20 = header;
    for (const QString& line : numberedLines(21).mid(2))
        last20 += entry(line);
    last20 += entry(first);
    QTest::newRow("22 lines") << numberedLines(21) << 75u << first << last20;

    // A ";" in a line splits it into two parts, so 21 lines already count
    // as 22 entries: the two oldest drop out and the split line is shown
    // without the ";".
    QStringList withSemicolon = numberedLines(20);
    withSemicolon[18] = QStringLiteral("player;one,time,2:00");
    QString split = header;
    for (const QString& line : withSemicolon.mid(2, 16))
        split += entry(line);
    split += QStringLiteral("<li>\t\tplayer") + QStringLiteral("one\t\ttime\t\t2:00</li>");
    split += entry(withSemicolon[19]) + entry(first);
    QTest::newRow("a line holding ;") << withSemicolon << 75u << first << split;

    // Whatever wrote the file, every comma splits, empty fields included.
    const QStringList foreign = {QStringLiteral("a,,b,"), QStringLiteral("")};
    QTest::newRow("lines of another kind")
        << foreign << 5u << "name,time,0:05"
        << header + "<br>" + "<li>\t\ta\t\t\t\tb\t\t</li>;" + "<li>\t\t</li>;"
               + entry("name,time,0:05") + ";";
}

void TestMainWindowFinish::historyList()
{
    QFETCH(QStringList, before);
    QFETCH(uint, duration);
    QFETCH(QString, added);
    QFETCH(QString, list);

    const QString path = home.filePath(QStringLiteral("History.csv"));
    if (!before.isEmpty())
        writeFile(path, asFile(before));

    WindowHarness harness;
    harness.dialog()->hide();
    harness.handImported(boardWithHoles({QPoint(0, 0)}));
    finish(harness, duration, path);

    QCOMPARE(congratulation,
             QStringLiteral("Congratulations, your time: %1 ").arg(MainWindow::formatDuration(duration)));
    QCOMPARE(fileBytes(path), asFile(before + QStringList(added)));
    QVERIFY(listShown);
    QCOMPARE(listTitle, QString("brindova"));
    QCOMPARE(listText, list);
}

void TestMainWindowFinish::historyFileRefused_data()
{
    QTest::addColumn<QString>("kind");
    // A plain file where the folder should be: the history file cannot be
    // created there, whoever runs the test.
    QTest::newRow("cannot be created") << "file for a folder";
    // Appending to a pipe nobody reads would hold the window for good.
    QTest::newRow("named pipe") << "pipe";
    // A device takes the line and gives back no history.
    QTest::newRow("device") << "device";
}

// The line and the list are skipped; the game stays finished, as when the
// dialog is cancelled.
void TestMainWindowFinish::historyFileRefused()
{
    QFETCH(QString, kind);

    QString path;
    if (kind == QLatin1String("pipe")) {
        path = home.filePath(QStringLiteral("History pipe.csv"));
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else if (kind == QLatin1String("device")) {
        path = QStringLiteral("/dev/null");
    } else {
        writeFile(home.filePath(QStringLiteral("plain")), "not a folder\n");
        path = home.filePath(QStringLiteral("plain/History.csv"));
    }
    const auto removePipe = qScopeGuard([&]() {
        if (kind == QLatin1String("pipe"))
            QFile::remove(path);
    });

    WindowHarness harness;
    harness.dialog()->hide();
    harness.handImported(boardWithHoles({QPoint(0, 0)}));
    finish(harness, 75, path);

    QCOMPARE(congratulation, QString("Congratulations, your time: 1:15 "));
    QVERIFY(!listShown);
    QVERIFY(!harness.view()->isEnabled());
    QVERIFY(!QFile::exists(home.filePath(QStringLiteral("plain/History.csv"))));
    QVERIFY(!QFile::exists(home.filePath(QStringLiteral("History.csv"))));
}

void TestMainWindowFinish::historyDialogCancelled()
{
    const QString path = home.filePath(QStringLiteral("History.csv"));
    const QByteArray before = asFile(numberedLines(3));
    writeFile(path, before);

    WindowHarness harness;
    harness.dialog()->hide();
    harness.handImported(boardWithHoles({QPoint(0, 0)}));
    finish(harness, 75, QString());

    QCOMPARE(congratulation, QString("Congratulations, your time: 1:15 "));
    QVERIFY(!listShown);
    QCOMPARE(fileBytes(path), before);
}

void TestMainWindowFinish::finishedThroughTheView()
{
    WindowHarness harness;
    harness.dialog()->hide();
    QVERIFY(QTest::qWaitForWindowActive(harness.window));
    SudokuGame* game = harness.handImported(boardWithHoles({QPoint(0, 0), QPoint(4, 4)}));
    QVERIFY(harness.waitForBoard());
    QVERIFY(harness.view()->isEnabled());
    QSignalSpy finished(game, &SudokuGame::finished);

    // Solved by the program: full, but not finished.
    harness.action(SolveGame)->trigger();
    QCOMPARE(game->numberAt(0, 0), 5);
    QVERIFY(!game->isFinished());
    QCOMPARE(finished.count(), 0);

    SudokuScene* scene = harness.scene();
    scene->setFocusItem(scene->element(0, 0), Qt::OtherFocusReason);
    QTest::keyClick(harness.view(), Qt::Key_Backspace);
    QCOMPARE(game->numberAt(0, 0), -1);
    QVERIFY(harness.view()->isEnabled());

    // The digit entered again finishes the game; the boxes open from there.
    bool tookDefault = false;
    QList<Answer> answers;
    answers << [this](QWidget* modal) {
        RejectIfOpen closer{modal};
        auto* box = qobject_cast<QMessageBox*>(modal);
        QVERIFY2(box, modal->metaObject()->className());
        congratulation = box->text();
        box->button(QMessageBox::Ok)->click();
    };
    answers << [&tookDefault](QWidget* modal) {
        RejectIfOpen closer{modal};
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        QVERIFY2(dialog, modal->metaObject()->className());
        tookDefault = true;
        static_cast<QDialog*>(dialog)->accept();
    };
    answers << [this](QWidget* modal) {
        RejectIfOpen closer{modal};
        auto* box = qobject_cast<QMessageBox*>(modal);
        QVERIFY2(box, modal->metaObject()->className());
        listShown = true;
        listText = box->text();
        box->buttons().value(0)->click();
    };
    answerInTurn(answers);
    QTest::keyClick(harness.view(), Qt::Key_5);

    QCOMPARE(finished.count(), 1);
    QVERIFY(game->isFinished());
    QCOMPARE(congratulation, QString("Congratulations, your time: 0:00 "));
    QVERIFY(tookDefault);
    QCOMPARE(fileBytes(home.filePath(QStringLiteral("History.csv"))),
             QByteArray("name,time,0:00\n"));
    QVERIFY(listShown);
    QCOMPARE(listText, header + "<br>" + entry("name,time,0:00") + ";");

    // The finished board takes no more input until the next game.
    QVERIFY(!harness.view()->isEnabled());
    QTest::keyClick(harness.view(), Qt::Key_Backspace);
    QCOMPARE(game->numberAt(0, 0), 5);
    harness.handImported(boardWithHoles({QPoint(0, 0)}));
    QVERIFY(harness.view()->isEnabled());
}

QTEST_MAIN(TestMainWindowFinish)
#include "tst_mainwindow_finish.moc"
