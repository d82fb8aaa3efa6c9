#ifndef MAINWINDOW_H
#define MAINWINDOW_H

#include <QMainWindow>
#include <QString>

class NewGameDialog;
class QAction;
class QMenu;
class SudokuGame;
class SudokuScene;
class SudokuView;

// The game's window: one menu with the display switches and the game actions,
// the board view, the new-game road and the functions the menu-button cells
// ask for.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    MainWindow(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~MainWindow() override;

    // Pauses a game that exists and has not finished, before a dialog opens
    // or when the application loses the focus.
    void pauseRunningGame();

    static QString formatDuration(uint seconds);

    // Read access for the tests.
    SudokuGame* currentGame() const { return game; }
    SudokuScene* boardScene() const { return scene; }
    SudokuView* boardView() const { return view; }
    NewGameDialog* newGameDialog() const { return dialog; }

private slots:
    void spawnNewGameDialog();
    void newGame(int difficulty);
    void newGame(SudokuGame* game = nullptr, bool isLoaded = false);
    void loadGame();
    void saveGame();
    void solveGame();
    void gquit();
    void gval();
    void chngLang();
    void about();
    void loadImages();
    void userPic();
    void importBoardFromCSV();
    void exportBoardToCSV();
    void gmenu();
    void fullScreen(bool enabled);
    void print();
    void screenshot();
    void gameFinished(uint duration);
    void enableGameActions(bool enable);

private:
    void setupMenus();
    void setupWindow();
    void connectSignals();
    void wireGame(SudokuGame* target, bool on);
    void addHudToggles();
    void installStartupTranslators();
    void restoreLanguage();
    void recordHistory(uint duration);

    QMenu* mainMenu = nullptr;
    QAction* newGameAct = nullptr;
    QAction* languagesAct = nullptr;
    QAction* pauseAct = nullptr;
    QAction* resetAct = nullptr;
    QAction* solveAct = nullptr;
    QAction* quitAct = nullptr;
    QMenu* hudMenu = nullptr;
    QAction* validityAct = nullptr;
    QAction* solvabilityAct = nullptr;
    QAction* statsAct = nullptr;
    SudokuGame* game = nullptr;
    SudokuScene* scene = nullptr;
    SudokuView* view = nullptr;
    NewGameDialog* dialog = nullptr;
};

#endif
