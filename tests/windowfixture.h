#ifndef WINDOWFIXTURE_H
#define WINDOWFIXTURE_H

// The real main window as the program builds it, for the shell's tests: the
// window opens its difficulty dialog when it is built, its menu is read as
// the player sees it, and its private slots are reached the way Qt reaches
// them, through the meta-object.

#include "board.h"
#include "mainwindow.h"
#include "modal.h"
#include "newgamedialog.h"
#include "sudokugame.h"
#include "sudokuscene.h"
#include "sudokuview.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QSignalSpy>
#include <QTest>

// The menu's actions in the order the window adds them.
enum MenuEntry {
    ShowValidity,
    ShowSolvability,
    ShowStatistics,
    NewGame,
    PauseGame,
    ResetGame,
    SolveGame,
    Languages,
    Quit,
};

class WindowHarness
{
public:
    WindowHarness() : window(new MainWindow) {}

    // The window takes its scene and games with it.
    ~WindowHarness() { delete window; }

    QMenu* menu() const { return window->menuBar()->actions().value(0)->menu(); }
    QAction* action(MenuEntry entry) const { return menu()->actions().value(entry); }
    SudokuScene* scene() const { return window->boardScene(); }
    SudokuView* view() const { return window->boardView(); }
    SudokuGame* game() const { return window->currentGame(); }
    NewGameDialog* dialog() const { return window->newGameDialog(); }

    QPushButton* dialogButton(const QString& text) const
    {
        const auto buttons = dialog()->findChildren<QPushButton*>();
        for (QPushButton* button : buttons)
            if (button->text() == text)
                return button;
        return nullptr;
    }

    // Presses OK! on the open difficulty dialog with the given level.
    void chooseLevel(int level)
    {
        auto* spinBox = dialog()->findChild<QSpinBox*>();
        QVERIFY(spinBox);
        spinBox->setValue(level);
        QTest::mouseClick(dialogButton(QStringLiteral("OK!")), Qt::LeftButton);
    }

    // Hands a game on the board to the window, as the CSV import does.
    SudokuGame* handImported(const Board& board, bool isLoaded = false)
    {
        auto* imported = new SudokuGame(new Board(board));
        hand(imported, isLoaded);
        return imported;
    }

    // A first game on the board, the difficulty dialog closed, as after an
    // import at start-up.
    SudokuGame* startOn(const Board& board)
    {
        SudokuGame* started = handImported(board);
        // A game exists, so closing the first dialog does not end the program.
        dialog()->reject();
        if (!waitForBoard())
            qWarning("the imported game did not start");
        return started;
    }

    void hand(SudokuGame* handed, bool isLoaded = false)
    {
        QMetaObject::invokeMethod(window, "newGame", Q_ARG(SudokuGame*, handed),
                                  Q_ARG(bool, isLoaded));
    }

    // Runs a private slot of the window without arguments.
    void invoke(const char* slot) { QMetaObject::invokeMethod(window, slot); }

    // Waits for the shown game's puzzle; false when it did not arrive.
    bool waitForBoard(int timeoutMs = 30000) const { return waitForBoard(scene(), timeoutMs); }

    static bool waitForBoard(SudokuScene* scene, int timeoutMs = 30000)
    {
        return QTest::qWaitFor([scene]() {
            SudokuGame* shown = scene->currentGame();
            return shown && shown->generatedBoard() && !shown->isWorking() && !scene->waitingGame();
        }, timeoutMs);
    }

    QPointer<MainWindow> window;
};

#endif
