#ifndef BOARDGENERATOR_H
#define BOARDGENERATOR_H

#include <QThread>

class Board;

// Digs one puzzle in a worker thread, straight into the game's board.
class BoardGenerator : public QThread
{
    Q_OBJECT

public:
    explicit BoardGenerator(QObject* parent);

    void generate(Board* board, int difficulty);

signals:
    // The digging time in milliseconds; never sent sooner than 500 ms after
    // the start, so the busy display does not merely flicker.
    void boardGenerated(int generationTime);

protected:
    void run() override;

private:
    Board* board = nullptr;
    int difficulty = 0;
};

#endif
