#ifndef SUDOKUSCENE_H
#define SUDOKUSCENE_H

#include <QColor>
#include <QFont>
#include <QGraphicsScene>
#include <QImage>
#include <QString>

class QAction;
class QPainter;
class QTimer;
class PauseOverlay;
class PauseOverlayEventFilter;
class SudokuElement;
class SudokuGame;
class SudokuHUD;

// The board as a graphics scene: the 81 board cells, the twelve menu-button
// cells in two columns beside them, the heads-up display and, while the game
// is paused, the pause overlay. It shows one game at a time and copies that
// game's state into its cells.
class SudokuScene : public QGraphicsScene
{
    Q_OBJECT

public:
    explicit SudokuScene(QAction* pauseAction);
    ~SudokuScene() override;

    // Takes the game over; installs it at once, or lets it wait while the
    // shown game is still generating.
    void setGame(SudokuGame* game);
    // Scene rect (0, 0, width, height) with the layout scaled to fit it.
    void fitToView(int width, int height);
    // Draws the current scene rect into target (empty: the whole device),
    // without the pause overlay.
    void renderTo(QPainter* painter, const QRectF& target);
    bool isAnimating() const;

    // Loads path into image, trying the path cut at its first '.' with the
    // common image extensions when it does not load; a failed attempt leaves
    // the image as it was.
    static bool loadImageWithFallback(QImage& image, const QString& path);

    // Image slots: 0-8 the digits 1-9, 9-17 menu column 9, 18-26 menu column
    // 10 (slot 23 the player picture). The player-image choices of the main
    // window fill them and record their paths.
    QString imagePaths[27];
    QImage images[27];

    // Read access for the main window and the tests.
    SudokuGame* currentGame() const { return game; }
    SudokuGame* waitingGame() const { return pendingGame; }
    SudokuElement* element(int x, int y) const { return elements[x][y]; }
    SudokuHUD* headsUpDisplay() const { return hud; }
    PauseOverlay* pauseOverlay() const { return overlay; }
    bool isPaused() const { return paused; }
    int currentZoomLevel() const { return zoomLevel; }
    double currentItemScale() const { return itemScale; }
    int currentDisplayMode() const { return displayMode; }
    QString currentLetters() const { return letters; }
    QColor currentColor() const { return color; }
    QFont cellFont() const { return font; }

signals:
    void moveFinished();
    void gameIsActive(bool active);

public slots:
    void updateSudoku();
    void updateSudokuElement(int x, int y);
    void validityEnabled(bool enabled);
    void solvabilityEnabled(bool enabled);
    void statsEnabled(bool enabled);
    void resyncGeneratedElements();
    void moveElements();
    void setMFont();
    void setMName();
    void setMText();
    void setMColor();
    void setMDispx();
    void resizeScn(int x, int y);

private slots:
    void pause(bool paused);
    void animationStep();
    void moveFocus(int fromX, int fromY, int toX, int toY);
    void loadHints(int x, int y);
    void loadAllHints(int x, int y);

private:
    void connectGame(SudokuGame* game);
    void wireGame(SudokuGame* target, bool on);
    void refreshElement(int x, int y);
    void rescale(double ratio);
    void updateDesignArea(const QRectF& area);
    void pauseBeforeDialog();
    bool isGenerating() const;
    void writeSetting(const QString& key, const QVariant& value);

    int zoomLevel;
    SudokuGame* game;
    SudokuGame* pendingGame;
    bool paused;
    QTimer* animationTimer;
    double itemScale;
    SudokuElement* elements[11][9];
    SudokuHUD* hud;
    PauseOverlay* overlay;
    PauseOverlayEventFilter* overlayFilter;
    QAction* pauseAction;
    QFont font;
    QString letters;
    QColor color;
    int displayMode;
    int columnCount;
};

#endif
