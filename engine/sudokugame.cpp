#include "sudokugame.h"

#include "board.h"
#include "boardgenerator.h"
#include "filereplace.h"
#include "solver.h"

#include <QDataStream>
#include <QFile>
#include <QTimer>

#include <cstring>

namespace {

// What the heads-up display was last told, shared by every game of the run:
// a new game only repeats a value that changed since the previous game.
bool lastReportedSolvability = true;
int lastReportedGenerated = 0;
int lastReportedCompleted = 0;
int lastReportedRemaining = 0;

bool isBoardCell(int x, int y)
{
    return x >= 0 && x <= 8 && y >= 0 && y <= 8;
}

bool isNumber(int number)
{
    return number >= 1 && number <= 9;
}

} // namespace

SudokuGame::SudokuGame(int difficulty)
    : currentBoard(new Board)
{
    initFields(difficulty);
    needsGeneration = true;
}

SudokuGame::SudokuGame(Board* board)
    // An imported game always has a board to play on, even when none came.
    : currentBoard(board ? board : new Board)
{
    initFields(-1);
    givensBoard = new Board(*currentBoard);
    needsGeneration = false;
}

SudokuGame::~SudokuGame()
{
    // The generator's thread may still be returning after its last signal;
    // it also writes the current board until then.
    if (generator)
        generator->wait();
    if (clock) {
        clock->stop();
        disconnect(clock, &QTimer::timeout, this, &SudokuGame::updateDuration);
        delete clock;
    }
    delete currentBoard;
    delete givensBoard;
}

void SudokuGame::initFields(int difficulty)
{
    started = false;
    loaded = false;
    this->difficulty = difficulty;
    finishedFlag = false;
    workingFlag = false;
    valid = true;
    validitySwitch = true;
    solvabilitySwitch = true;
    statsSwitch = true;
    std::memset(marks, 0, sizeof marks);
    elapsedSeconds = 0;
    // No move yet.
    lastFinalChoiceX = -1;
    lastFinalChoiceY = -1;
}

Board* SudokuGame::board() const
{
    return currentBoard;
}

Board* SudokuGame::generatedBoard() const
{
    return givensBoard;
}

const char* SudokuGame::choices(int x, int y) const
{
    static const char noMarks[9] = {};
    if (!isBoardCell(x, y))
        return noMarks;
    return marks[x][y];
}

bool SudokuGame::isWorking() const
{
    return workingFlag;
}

bool SudokuGame::isValid() const
{
    return valid;
}

bool SudokuGame::isFinished() const
{
    return finishedFlag;
}

int SudokuGame::numberAt(int x, int y) const
{
    if (!isBoardCell(x, y))
        return -1;
    const qint32 value = (*currentBoard)[x][y];
    return isNumber(value) ? value : -1;
}

void SudokuGame::setChoices(int x, int y, const char* flags)
{
    if (!isBoardCell(x, y) || !flags)
        return;
    for (int i = 0; i < 9; ++i)
        marks[x][y][i] = flags[i] ? 1 : 0;
    emit changed(x, y);
}

void SudokuGame::workingOn()
{
    workingFlag = true;
    emit working(true);
}

void SudokuGame::workingOff()
{
    workingFlag = false;
    emit working(false);
}

bool SudokuGame::isGenerating() const
{
    return generator && !started;
}

void SudokuGame::start()
{
    // A second start would dig a second puzzle into the same board.
    if (started || generator)
        return;
    if (needsGeneration)
        generateBoard();
    else
        beginPlay();
}

void SudokuGame::generateBoard()
{
    workingOn();
    qRegisterMetaType<Board>("Board");
    generator = new BoardGenerator(this);
    connect(generator, &BoardGenerator::boardGenerated, this, &SudokuGame::boardGenerated);
    generator->generate(currentBoard, difficulty);
}

void SudokuGame::boardGenerated(int generationTime)
{
    Q_UNUSED(generationTime);
    workingOff();
    disconnect(generator, &BoardGenerator::boardGenerated, this, &SudokuGame::boardGenerated);
    snapshotGeneratedBoard();
    beginPlay();
}

void SudokuGame::snapshotGeneratedBoard()
{
    delete givensBoard;
    givensBoard = new Board(*currentBoard);
}

void SudokuGame::beginPlay()
{
    started = true;
    emit ready(true);
    updateState(true);
    if (!loaded)
        elapsedSeconds = 0;
    clock = new QTimer(this);
    connect(clock, &QTimer::timeout, this, &SudokuGame::updateDuration);
    // A game saved after its finish keeps its final time.
    if (!finishedFlag)
        clock->start(1000);
}

void SudokuGame::updateDuration()
{
    ++elapsedSeconds;
    emit durationUpdated(elapsedSeconds);
}

void SudokuGame::pause(bool pause)
{
    if (!started)
        return;
    if (clock) {
        if (pause)
            clock->stop();
        else if (!finishedFlag)
            clock->start(1000);
    }
    emit paused(pause);
}

void SudokuGame::reset()
{
    if (!started)
        return;
    workingOn();
    delete currentBoard;
    currentBoard = new Board(*givensBoard);
    updateState(true);
    for (int x = 0; x < 9; ++x) {
        for (int y = 0; y < 9; ++y) {
            std::memset(marks[x][y], 0, sizeof marks[x][y]);
            emit changed(x, y);
        }
    }
    workingOff();
}

bool SudokuGame::solve()
{
    if (!started)
        return false;
    workingOn();
    const bool solved = solveBoard(*currentBoard);
    workingOff();
    for (int x = 0; x < 9; ++x)
        for (int y = 0; y < 9; ++y)
            emit changed(x, y);
    updateStats(false);
    if (clock)
        clock->stop();
    elapsedSeconds = 0;
    emit durationUpdated(0);
    return solved;
}

void SudokuGame::enableChoice(int x, int y, int number)
{
    if (!isBoardCell(x, y) || !isNumber(number))
        return;
    marks[x][y][number - 1] = 1;
    emit changed(x, y);
}

void SudokuGame::disableChoice(int x, int y, int number)
{
    if (!isBoardCell(x, y) || !isNumber(number))
        return;
    marks[x][y][number - 1] = 0;
    emit changed(x, y);
}

void SudokuGame::setFinalChoice(int x, int y, int number)
{
    if (!isBoardCell(x, y) || !isNumber(number) || !started)
        return;
    (*currentBoard)[x][y] = number;
    lastFinalChoiceX = x;
    lastFinalChoiceY = y;
    updateState(false);
    emit changed(x, y);

    // Every entry that leaves the board complete finishes the game, also
    // after the program solved it and the player re-entered a number.
    if (currentBoard->isFull() && currentBoard->isValid()) {
        finishedFlag = true;
        if (clock)
            clock->stop();
        emit finished(elapsedSeconds);
    }
}

void SudokuGame::unsetFinalChoice(int x, int y)
{
    if (x == 9 || x == 10) {
        if (y < 0 || y > 5)
            return;
        // Each request is the last thing done here: its handler may replace
        // this game and delete it before the emission returns.
        switch (y + (x - 9) * 6) {
        case 0: emit setMDispx(); break;
        case 1: emit loadImages(); break;
        case 2: emit setMFontReq(); break;
        case 3: emit setMColorReq(); break;
        case 4: emit setMTextReq(); break;
        case 5: emit setMName(); break;
        case 6: emit csvInd(); break;
        case 7: emit csvExp(); break;
        case 8: emit gprint(); break;
        case 9: emit gshot(); break;
        case 10: emit gaboutd(); break;
        case 11: emit userPic(); break;
        default: break;
        }
        return;
    }
    if (!isBoardCell(x, y) || !started)
        return;
    (*currentBoard)[x][y] = 0;
    updateState(false);
    emit changed(x, y);
}

void SudokuGame::updateState(bool force)
{
    emit durationUpdated(elapsedSeconds);
    updateValidity(force);
    if (solvabilitySwitch)
        updateSolvability(force);
    if (statsSwitch)
        updateStats(force);
}

void SudokuGame::updateValidity(bool force)
{
    if (!started)
        return;
    const bool wasValid = valid;
    workingOn();
    valid = currentBoard->isValid();
    workingOff();
    if (!validitySwitch)
        return;
    if (force || valid != wasValid)
        emit validityChanged(valid, lastFinalChoiceX, lastFinalChoiceY);
}

void SudokuGame::updateSolvability(bool force)
{
    if (!started)
        return;
    workingOn();
    Board copy(*currentBoard);
    const bool solvable = solveBoard(copy, false);
    workingOff();
    if (force || solvable != lastReportedSolvability)
        emit solvabilityChanged(solvable, lastFinalChoiceX, lastFinalChoiceY);
    lastReportedSolvability = solvable;
}

void SudokuGame::updateStats(bool force)
{
    if (!started)
        return;
    workingOn();
    const int generated = givensBoard->filledCount();
    const int filled = currentBoard->filledCount();
    workingOff();
    const int completed = filled - generated;
    const int remaining = 81 - filled;
    if (force || completed != lastReportedCompleted || generated != lastReportedGenerated)
        emit statsChanged(generated, completed, remaining);
    lastReportedGenerated = generated;
    lastReportedCompleted = completed;
    lastReportedRemaining = remaining;
}

// The saved game is a fixed record of 1399 big-endian bytes: both boards, the
// marks (number outermost, then row, then column), the last move, the level,
// the finished, working and valid flags, the seconds and the three switches.
bool SudokuGame::save(const QString& fileName)
{
    // The generator is still writing the board.
    if (isGenerating())
        return false;

    QByteArray record;
    QDataStream out(&record, QIODevice::WriteOnly);
    out << *currentBoard;
    out << (givensBoard ? *givensBoard : Board());
    for (int n = 0; n < 9; ++n)
        for (int y = 0; y < 9; ++y)
            for (int x = 0; x < 9; ++x)
                out << bool(marks[x][y][n]);
    out << lastFinalChoiceX << lastFinalChoiceY << difficulty;
    out << finishedFlag << workingFlag << valid;
    out << quint32(elapsedSeconds);
    out << validitySwitch << solvabilitySwitch << statsSwitch;

    if (out.status() != QDataStream::Ok)
        return false;
    // The old file is replaced only once the whole game has been written, so
    // a full disk or a failing device leaves it as it was.
    return replaceFileContents(fileName, record, false) == ReplaceResult::Written;
}

bool SudokuGame::load(const QString& fileName)
{
    if (isGenerating())
        return false;
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QDataStream in(&file);

    // Everything is read aside first, so a damaged file leaves the game whole.
    // A short file reads as zeros past its end, which is a usable game.
    Board current;
    Board givens;
    char readMarks[9][9][9];
    qint32 readLastX = 0;
    qint32 readLastY = 0;
    qint32 readDifficulty = 0;
    bool readFinished = false;
    bool readWorking = false;
    bool readValid = false;
    quint32 readSeconds = 0;
    bool readValiditySwitch = false;
    bool readSolvabilitySwitch = false;
    bool readStatsSwitch = false;

    in >> current >> givens;
    for (int n = 0; n < 9; ++n) {
        for (int y = 0; y < 9; ++y) {
            for (int x = 0; x < 9; ++x) {
                bool mark = false;
                in >> mark;
                readMarks[x][y][n] = mark ? 1 : 0;
            }
        }
    }
    in >> readLastX >> readLastY >> readDifficulty;
    in >> readFinished >> readWorking >> readValid;
    in >> readSeconds;
    in >> readValiditySwitch >> readSolvabilitySwitch >> readStatsSwitch;

    // A board value outside 0-9 is no game of ours.
    if (in.status() == QDataStream::ReadCorruptData)
        return false;

    needsGeneration = false;
    loaded = true;
    *currentBoard = current;
    delete givensBoard;
    givensBoard = new Board(givens);
    std::memcpy(marks, readMarks, sizeof marks);
    lastFinalChoiceX = readLastX;
    lastFinalChoiceY = readLastY;
    difficulty = readDifficulty;
    finishedFlag = readFinished;
    workingFlag = readWorking;
    valid = readValid;
    elapsedSeconds = readSeconds;
    validitySwitch = readValiditySwitch;
    solvabilitySwitch = readSolvabilitySwitch;
    statsSwitch = readStatsSwitch;
    return true;
}

#include "moc_sudokugame.cpp"
