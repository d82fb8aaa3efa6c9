#ifndef SCENEFIXTURE_H
#define SCENEFIXTURE_H

// The scene wired the way the main window wires it: a checkable pause action
// whose toggled(bool) reaches the shown game's pause(bool), the about request
// connected to the scene, and the three display switches applied to every
// game handed over. Shared by the scene and view tests.

#include "board.h"
#include "modal.h"
#include "puzzles.h"
#include "sudokuelement.h"
#include "sudokugame.h"
#include "sudokuhud.h"
#include "sudokuscene.h"
#include "sudokuview.h"

#include <QAction>
#include <QApplication>
#include <QGraphicsSceneMouseEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QTest>

// A solved board; cell (x, y) is row y, column x.
inline const char* solvedBoardText()
{
    return "534678912"
           "672195348"
           "198342567"
           "859761423"
           "426853791"
           "713924856"
           "961537284"
           "287419635"
           "345286179";
}

// The solved board with the given cells emptied.
inline Board boardWithHoles(std::initializer_list<QPoint> holes)
{
    Board board = boardFromString(QString::fromLatin1(solvedBoardText()));
    for (const QPoint& hole : holes)
        board[hole.x()][hole.y()] = 0;
    return board;
}

// The design position of a cell at start-up.
inline QPointF designPos(int x, int y)
{
    static const int left[11] = {3, 54, 105, 159, 210, 261, 315, 366, 417, 473, 524};
    static const int top[9] = {3, 54, 105, 159, 210, 261, 315, 366, 417};
    return QPointF(left[x], top[y]);
}

class SceneHarness
{
public:
    SceneHarness()
    {
        pauseAction.setCheckable(true);
        scene = new SudokuScene(&pauseAction);
    }

    ~SceneHarness()
    {
        delete view;
        SudokuGame* installed = scene->currentGame();
        SudokuGame* waiting = scene->waitingGame();
        delete scene;
        delete waiting;
        delete installed;
    }

    // As the main window's newGame(SudokuGame*, bool): resume and unwire the
    // previous game, hand the new one over, wire it, apply the switches.
    void hand(SudokuGame* game)
    {
        if (latest) {
            pauseAction.setChecked(false);
            QObject::disconnect(&pauseAction, &QAction::toggled, latest, &SudokuGame::pause);
            QObject::disconnect(latest, &SudokuGame::gaboutd, scene, &SudokuScene::moveElements);
        }
        latest = game;
        scene->setGame(game);
        QObject::connect(&pauseAction, &QAction::toggled, game, &SudokuGame::pause);
        QObject::connect(game, &SudokuGame::gaboutd, scene, &SudokuScene::moveElements);
        scene->validityEnabled(showValidity);
        scene->solvabilityEnabled(showSolvability);
        scene->statsEnabled(showStats);
    }

    SudokuGame* handImported(const Board& board)
    {
        SudokuGame* game = new SudokuGame(new Board(board));
        hand(game);
        return game;
    }

    // A shown, active view on the scene, so that key and mouse input reach
    // the cells as in the running program. The size is the viewport's, which
    // is what the view hands to the scene.
    SudokuView* showView(const QSize& size = QSize(576, 459))
    {
        if (!view) {
            view = new SudokuView(scene, nullptr);
            resizeViewport(size);
            view->show();
            view->activateWindow();
            if (!QTest::qWaitForWindowActive(view))
                qWarning("the view did not become active");
        }
        return view;
    }

    // The view as the main window shows it at start-up: maximised.
    SudokuView* showMaximizedView()
    {
        if (!view) {
            view = new SudokuView(scene, nullptr);
            view->showMaximized();
            view->activateWindow();
            if (!QTest::qWaitForWindowActive(view))
                qWarning("the view did not become active");
        }
        return view;
    }

    // Lets the view react to what the last input changed (scroll bars coming
    // or going, the layout that follows them) before the test looks.
    static void settle()
    {
        for (int pass = 0; pass < 10; ++pass)
            QCoreApplication::processEvents();
    }

    void resizeViewport(const QSize& size)
    {
        const int frame = 2 * view->frameWidth();
        view->resize(size + QSize(frame, frame));
    }

    SudokuElement* cell(int x, int y) const { return scene->element(x, y); }

    void focus(int x, int y) { scene->setFocusItem(cell(x, y), Qt::OtherFocusReason); }

    void key(int x, int y, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        focus(x, y);
        QTest::keyClick(showView(), key, modifiers);
    }

    QPoint viewPoint(const QPointF& scenePoint) const { return view->mapFromScene(scenePoint); }

    // The view point of a cell-local point of cell (x, y).
    QPoint viewPointInCell(int x, int y, const QPointF& local) const
    {
        return viewPoint(cell(x, y)->mapToScene(local));
    }

    void doubleClickScene(const QPointF& scenePoint)
    {
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, viewPoint(scenePoint));
    }

    QAction pauseAction;
    SudokuScene* scene = nullptr;
    SudokuView* view = nullptr;
    SudokuGame* latest = nullptr;
    bool showValidity = true;
    bool showSolvability = true;
    bool showStats = true;
};

#endif
