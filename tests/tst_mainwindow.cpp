// The main window: its menu and switches at start-up, its geometry, the
// new-game road with its dialog, pausing, and the hand-over of games.

#include "scenefixture.h"
#include "testsettings.h"
#include "windowfixture.h"

#include "pauseoverlay.h"
#include "sudokuhud.h"

#include <QSettings>
#include <QSpinBox>

#include <memory>

class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void menuAfterStartUp();

private:
    std::unique_ptr<TestSettingsStore> store;
};

void TestMainWindow::initTestCase()
{
    store = std::make_unique<TestSettingsStore>();
}

void TestMainWindow::init()
{
    store->clear();
}

void TestMainWindow::menuAfterStartUp()
{
    WindowHarness harness;
    QCOMPARE(harness.window->menuBar()->actions().size(), 1);
    QCOMPARE(harness.menu()->title(), QString("brindova"));

    const QStringList expected = {"Show validity", "Show solvability", "Show statistics",
                                  "New game",      "Pause game",       "Reset game",
                                  "Solve game",    "Languages  ",      "Quit"};
    const QList<QAction*> actions = harness.menu()->actions();
    QStringList texts;
    QStringList enabled;
    for (QAction* action : actions) {
        texts << action->text();
        if (action->isEnabled())
            enabled << action->text();
        QVERIFY2(action->shortcut().isEmpty(), qPrintable(action->text()));
        QVERIFY(!action->isSeparator());
    }
    QCOMPARE(texts, expected);
    QCOMPARE(enabled, QStringList({"New game", "Languages  ", "Quit"}));
    QVERIFY(harness.action(PauseGame)->isCheckable());
    QVERIFY(!harness.action(PauseGame)->isChecked());
    QVERIFY(harness.window->actions().contains(harness.action(NewGame)));

    QVERIFY(harness.window->isMaximized());
    QVERIFY(!harness.view()->isEnabled());
    QCOMPARE(harness.window->centralWidget(), harness.view());
    QVERIFY(harness.window->testAttribute(Qt::WA_DeleteOnClose));
    QVERIFY(harness.dialog());
    QVERIFY(harness.dialog()->isVisible());
    QVERIFY(harness.dialog()->isModal());
    QCOMPARE(harness.dialog()->parentWidget(), harness.window.data());
    QVERIFY(!harness.game());
}

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
