// The application object and the program's start and end: the window it
// builds, its normal geometry on desktops of several shapes, pausing on
// deactivation, and ending cleanly while a puzzle is still being dug. The
// start and the end run in child processes of this program, each on a
// desktop of its own.

#include "scenefixture.h"
#include "sudokuapp.h"
#include "testsettings.h"
#include "windowfixture.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>
#include <cstring>
#include <memory>

namespace {

MainWindow* theWindow()
{
    const auto widgets = QApplication::topLevelWidgets();
    for (QWidget* widget : widgets)
        if (auto* window = qobject_cast<MainWindow*>(widget))
            return window;
    return nullptr;
}

QMenu* menuOf(MainWindow* window)
{
    return window->menuBar()->actions().value(0)->menu();
}

QAction* pauseActionOf(MainWindow* window)
{
    return menuOf(window)->actions().value(PauseGame);
}

void handTo(MainWindow* window, SudokuGame* game)
{
    QMetaObject::invokeMethod(window, "newGame", Q_ARG(SudokuGame*, game), Q_ARG(bool, false));
}

bool deactivate()
{
    QEvent event(QEvent::ApplicationDeactivate);
    return QCoreApplication::sendEvent(qApp, &event);
}

// Child mode: prints the window's normal geometry and ends.
int printGeometry(int argc, char** argv)
{
    TestSettingsStore store;
    SudokuApp app(argc, argv);
    const QRect geometry = theWindow()->normalGeometry();
    std::printf("%d %d %d %d\n", geometry.x(), geometry.y(), geometry.width(), geometry.height());
    return 0;
}

// Child mode: starts a level-1 game from the dialog and ends the program
// while its puzzle is still being dug, by closing the window or by Quit.
int endWhileGenerating(int argc, char** argv, bool closeWindow)
{
    TestSettingsStore store;
    SudokuApp app(argc, argv);
    MainWindow* window = theWindow();
    QTimer::singleShot(0, window, [window, closeWindow]() {
        auto* spinBox = window->newGameDialog()->findChild<QSpinBox*>();
        spinBox->setValue(1);
        window->newGameDialog()->accept();
        if (!window->currentGame() || !window->currentGame()->isWorking()) {
            std::fprintf(stderr, "the game was not generating\n");
            std::exit(3);
        }
        if (closeWindow)
            window->close();
        else
            menuOf(window)->actions().value(Quit)->trigger();
    });
    return app.exec();
}

} // namespace

class TestSudokuApp : public QObject
{
    Q_OBJECT

private slots:
    void startUp();
    void normalGeometry_data();
    void normalGeometry();
    void deactivationPausesARunningGame();
    void endingWhileGenerating_data();
    void endingWhileGenerating();
};

void TestSudokuApp::startUp()
{
    QCOMPARE(QCoreApplication::organizationName(), QString("Marrowby Technologies"));
    QCOMPARE(QCoreApplication::organizationDomain(), QString("brindova.example.org"));
    QCOMPARE(QCoreApplication::applicationName(), QString("brindova"));

    MainWindow* window = theWindow();
    QVERIFY(window);
    QVERIFY(window->isVisible());
    QVERIFY(window->isMaximized());
    QCOMPARE(window->windowIconText(), QString("brindova"));
    QVERIFY(!window->windowIcon().isNull());
    NewGameDialog* dialog = window->newGameDialog();
    QVERIFY(dialog);
    QVERIFY(dialog->isVisible());
    QCOMPARE(QApplication::activeModalWidget(), dialog);
}

void TestSudokuApp::normalGeometry_data()
{
    QTest::addColumn<QRect>("desktop");
    QTest::addColumn<QRect>("expected");

    QTest::newRow("1024 x 768") << QRect(0, 0, 1024, 768) << QRect(224, 154, 576, 459);
    QTest::newRow("575 wide, truncated toward zero")
        << QRect(0, 0, 575, 700) << QRect(0, 120, 576, 459);
    QTest::newRow("not at (0, 0)") << QRect(300, 200, 1024, 768) << QRect(224, 154, 576, 459);
}

void TestSudokuApp::normalGeometry()
{
    QFETCH(QRect, desktop);
    QFETCH(QRect, expected);

    QTemporaryDir dir;
    const QString config = dir.filePath("screen.json");
    QFile file(config);
    QVERIFY(file.open(QIODevice::WriteOnly));
    const QJsonObject screen{{"name", "Desktop"},  {"x", desktop.x()},
                             {"y", desktop.y()},   {"width", desktop.width()},
                             {"height", desktop.height()}, {"logicalDpi", 96},
                             {"logicalBaseDpi", 96}, {"dpr", 1}};
    file.write(QJsonDocument(QJsonObject{{"screens", QJsonArray{screen}}}).toJson());
    file.close();

    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen:configfile=" + config);
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), {"--print-geometry"});
    QVERIFY(child.waitForFinished(60000));
    QCOMPARE(child.exitCode(), 0);
    const QStringList numbers =
        QString::fromLatin1(child.readAllStandardOutput()).simplified().split(' ');
    QCOMPARE(numbers.size(), 4);
    QCOMPARE(QRect(numbers[0].toInt(), numbers[1].toInt(), numbers[2].toInt(), numbers[3].toInt()),
             expected);
}

// Runs on the application's own window, through the states a game passes.
void TestSudokuApp::deactivationPausesARunningGame()
{
    MainWindow* window = theWindow();
    QAction* pause = pauseActionOf(window);

    // Before the first game.
    QVERIFY(deactivate());
    QVERIFY(!pause->isChecked());

    // A running game is paused; a paused one stays as it is.
    SudokuGame* running = new SudokuGame(new Board(boardWithHoles({{0, 0}, {1, 1}})));
    handTo(window, running);
    QVERIFY(!pause->isChecked());
    QVERIFY(deactivate());
    QVERIFY(pause->isChecked());
    QVERIFY(window->boardScene()->isPaused());
    QVERIFY(deactivate());
    QVERIFY(pause->isChecked());
    QVERIFY(window->boardScene()->isPaused());

    // A finished game is left alone. Its congratulations are not under test.
    pause->setChecked(false);
    {
        const QSignalBlocker quiet(running);
        running->setFinalChoice(0, 0, 5);
        running->setFinalChoice(1, 1, 7);
    }
    QVERIFY(running->isFinished());
    QVERIFY(deactivate());
    QVERIFY(!pause->isChecked());

    // A game still being generated gets the action checked all the same,
    // and starts paused once its puzzle is dug: no tick, the overlay up.
    handTo(window, new SudokuGame(5));
    SudokuGame* generating = window->currentGame();
    QVERIFY(generating->isWorking());
    QVERIFY(deactivate());
    QVERIFY(pause->isChecked());
    QSignalSpy ticks(generating, &SudokuGame::durationUpdated);
    QVERIFY(WindowHarness::waitForBoard(window->boardScene()));
    QTRY_VERIFY(window->boardScene()->isPaused());
    QVERIFY(pause->isChecked());
    ticks.clear();
    QVERIFY(!ticks.wait(1500));

    // Resumed, it runs, and the next deactivation stops it again.
    pause->setChecked(false);
    QVERIFY(ticks.wait(3000));
    QVERIFY(deactivate());
    QVERIFY(pause->isChecked());
    QVERIFY(window->boardScene()->isPaused());
    ticks.clear();
    QVERIFY(!ticks.wait(1500));
}

void TestSudokuApp::endingWhileGenerating_data()
{
    QTest::addColumn<QString>("mode");
    QTest::newRow("window closed") << "--close-while-generating";
    QTest::newRow("Quit chosen") << "--quit-while-generating";
}

void TestSudokuApp::endingWhileGenerating()
{
    QFETCH(QString, mode);

    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), {mode});
    QVERIFY(child.waitForFinished(60000));
    const QString errors = QString::fromLocal8Bit(child.readAllStandardError());
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QVERIFY2(child.exitCode() == 0, qPrintable(errors));
    QVERIFY2(!errors.contains("Sanitizer"), qPrintable(errors));
    QVERIFY2(!errors.contains("QThread"), qPrintable(errors));
}

int main(int argc, char** argv)
{
    if (argc > 1 && std::strcmp(argv[1], "--print-geometry") == 0)
        return printGeometry(argc, argv);
    if (argc > 1 && std::strcmp(argv[1], "--close-while-generating") == 0)
        return endWhileGenerating(argc, argv, true);
    if (argc > 1 && std::strcmp(argv[1], "--quit-while-generating") == 0)
        return endWhileGenerating(argc, argv, false);

    TestSettingsStore store;
    SudokuApp app(argc, argv);
    TestSudokuApp test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_sudokuapp.moc"
