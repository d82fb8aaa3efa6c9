/*
 * Digs a puzzle on the worker thread into the board handed to generate, which has to stay alive
 * until boardGenerated; the 500 ms padding sleeps in that thread, after timing stops.
 */
#include "boardgenerator.h"

#include "board.h"
#include "generator.h"

#include <QElapsedTimer>

BoardGenerator::BoardGenerator(QObject* parent)
    : QThread(parent)
{
}

void BoardGenerator::generate(Board* board, int difficulty)
{
    this->board = board;
    this->difficulty = difficulty;
    start(QThread::NormalPriority);
}

void BoardGenerator::run()
{
    QElapsedTimer timer;
    timer.start();
    digPuzzle(*board, unsigned(difficulty));
    const qint64 elapsed = timer.elapsed();
    if (elapsed < 500)
        QThread::msleep(500 - elapsed);
    emit boardGenerated(int(elapsed));
}

#include "moc_boardgenerator.cpp"
