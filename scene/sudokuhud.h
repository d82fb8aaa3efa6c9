/*
 * Declares the passive side-panel item, a QObject for its slots and timer and a QGraphicsItem for
 * painting. Its fixed rectangles place each value inside the 150 by 455 bounding box. The game's
 * signals reach the public slots, while the scene sets the display switches and the name directly
 * and reads them back through the accessors.
 */
#ifndef SUDOKUHUD_H
#define SUDOKUHUD_H

#include <QFont>
#include <QGraphicsItem>
#include <QImage>
#include <QObject>
#include <QRect>
#include <QString>

class QTimer;

// The side panel: clock, player name, validity and solvability letters,
// statistics and the busy spinner. Passive: it takes no input.
class SudokuHUD : public QObject, public QGraphicsItem
{
    Q_OBJECT
    Q_INTERFACES(QGraphicsItem)

public:
    SudokuHUD();
    ~SudokuHUD() override;

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    // These rectangles are in item coordinates. paint() draws into them, and the slots repaint
    // only the one their value occupies.
    QRect nameRect() const { return QRect(10, 326, 146, 50); }
    QRect durationRect() const { return QRect(10, 418, 146, 50); }
    QRect validityRect() const { return QRect(12, 418, 20, 50); }
    QRect solvabilityRect() const { return QRect(24, 418, 20, 50); }
    QRect completedRect() const { return QRect(20, 346, 146, 50); }
    QRect remainingRect() const { return QRect(70, 346, 146, 50); }
    QRect spinnerRect() const { return QRect(10, 180, 130, 130); }

    // These store without repainting; the scene repaints what it changed.
    void setShowValidity(bool show) { showValidity = show; }
    void setShowSolvability(bool show) { showSolvability = show; }
    void setShowStats(bool show) { showStats = show; }
    void setDifficulty(int level) { difficulty = level; }
    bool isShowingValidity() const { return showValidity; }
    bool isShowingSolvability() const { return showSolvability; }
    bool isShowingStats() const { return showStats; }
    QString playerName() const { return name; }
    // Changes only the name held in memory; the settings entry that the constructor reads is not
    // written here.
    void setPlayerName(const QString& playerName) { name = playerName; }

    // Read access for the scene and the tests.
    bool isLoaded() const { return loaded; }
    bool isBusy() const { return busy; }
    bool isSpinning() const;
    uint shownDuration() const { return elapsedSeconds; }
    int shownDifficulty() const { return difficulty; }

    // Whole minutes, a colon and two-digit seconds: 0:05, 60:00.
    static QString formatDuration(uint seconds);

signals:
    void pauseGame();

public slots:
    void duration(uint duration);
    void validity(bool validity);
    void solvability(bool solvability);
    // The generated count is accepted but not kept; only the completed and remaining counts are
    // shown.
    void stats(int generated, int completed, int remaining);
    void gameLoaded(bool gameLoaded);
    // True starts the spinner timer and marks the panel busy; false stops both.
    void calculating(bool calculating);

private slots:
    void repaintSpinner();

private:
    QString name;
    // paint() draws min(difficulty, 5) marks, so values above five look the same as five.
    int difficulty = 0;
    // Owned by this item: created in the constructor with the item as parent and deleted in the
    // destructor.
    QTimer* spinnerTimer = nullptr;
    bool loaded = false;
    uint elapsedSeconds = 0;
    // Both start true, so the letters show the good colour until the game reports otherwise.
    bool valid = true;
    bool solvable = true;
    int completed = 0;
    int remaining = 0;
    bool busy = false;
    bool showValidity = false;
    bool showSolvability = false;
    bool showStats = false;
    QFont hudFont;
    QImage markImage;
};

#endif
