#ifndef SUDOKUGAME_H
#define SUDOKUGAME_H

#include <QObject>
#include <QString>

class Board;
class BoardGenerator;
class QTimer;

// One game: the current board, the givens, the pencil marks, the clock, the
// checks reported to the heads-up display, pause, reset, solve and finish.
class SudokuGame : public QObject
{
    Q_OBJECT

public:
    // A game whose puzzle is generated for the level when it starts.
    explicit SudokuGame(int difficulty);
    // A game on an existing board, which the game takes over; never generated.
    explicit SudokuGame(Board* board);
    ~SudokuGame() override;

    Board* board() const;
    // None while a generated game is still generating.
    Board* generatedBoard() const;
    // The nine pencil-mark flags of cell (x, y), flag i for number i + 1.
    const char* choices(int x, int y) const;
    bool isWorking() const;
    bool isValid() const;
    bool isFinished() const;
    // The current board's value at (x, y) when it is 1-9, else -1.
    int numberAt(int x, int y) const;
    void setChoices(int x, int y, const char* flags);
    void updateState(bool force);
    bool solve();

    // False when the game could not be written whole; a file it was to
    // replace then stays as it was wherever a temporary file could take the
    // game (see replaceFileContents).
    bool save(const QString& fileName);
    // False when the file cannot be read or holds a board value outside 0-9;
    // the game then stays as it was.
    bool load(const QString& fileName);

    qint32 difficulty;
    bool validitySwitch;
    bool solvabilitySwitch;
    bool statsSwitch;

signals:
    void loadImages();
    void tglvalidity();
    void tglsolvability();
    void setMFontReq();
    void setMTextReq();
    void setMColorReq();
    void setMDispx();
    void gaboutd();
    void csvInd();
    void csvExp();
    void gprint();
    void gshot();
    void setMName();
    void userPic();
    void changed(int x, int y);
    void paused(bool paused);
    void finished(uint duration);
    void validityChanged(bool valid, int lastFinalChoiceX, int lastFinalChoiceY);
    void solvabilityChanged(bool solvable, int lastFinalChoiceX, int lastFinalChoiceY);
    void statsChanged(int generated, int completed, int remaining);
    void ready(bool);
    void durationUpdated(uint);
    void working(bool working);

public slots:
    void start();
    void pause(bool pause);
    void reset();
    void enableChoice(int x, int y, int number);
    void disableChoice(int x, int y, int number);
    void setFinalChoice(int x, int y, int number);
    void unsetFinalChoice(int x, int y);

private slots:
    void updateDuration();
    void boardGenerated(int generationTime);

private:
    void initFields(int difficulty);
    void generateBoard();
    void snapshotGeneratedBoard();
    void beginPlay();
    void updateValidity(bool force);
    void updateSolvability(bool force);
    void updateStats(bool force);
    void workingOn();
    void workingOff();
    // From start() until the generator's board has arrived.
    bool isGenerating() const;

    Board* givensBoard = nullptr;
    Board* currentBoard = nullptr;
    char marks[9][9][9];
    uint elapsedSeconds = 0;
    bool needsGeneration = false;
    qint32 lastFinalChoiceX;
    qint32 lastFinalChoiceY;
    bool started;
    bool loaded;
    bool finishedFlag;
    bool workingFlag;
    bool valid;
    QTimer* clock = nullptr;
    BoardGenerator* generator = nullptr;
};

#endif
