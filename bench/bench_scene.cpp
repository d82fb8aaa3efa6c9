// Drawing cost of the board scene: a full render of a running game for print
// or screenshot at item scale 1 and 2, and the repaint after one move.
// Targets: the render at scale 2 within 4.5 times that at scale 1 in the same
// run; one move's repaint at scale 2 in a shown view under 5 ms.

#include "board.h"
#include "puzzles.h"
#include "sudokugame.h"
#include "sudokuscene.h"
#include "sudokuview.h"
#include "testsettings.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>

#include <benchmark/benchmark.h>

namespace {

struct RunningGame
{
    QAction pauseAction;
    SudokuScene* scene = nullptr;
    SudokuGame* game = nullptr;

    RunningGame()
    {
        pauseAction.setCheckable(true);
        scene = new SudokuScene(&pauseAction);
        const QList<Board> puzzles = loadPuzzleFile(QStringLiteral("top95.txt"));
        Board board = puzzles.isEmpty() ? Board() : puzzles.first();
        game = new SudokuGame(new Board(board));
        scene->setGame(game);
        // Some pencil marks, so that empty cells draw more than a background.
        for (int x = 0; x < 9; ++x)
            for (int y = 0; y < 9; y += 2)
                QMetaObject::invokeMethod(scene, "loadHints", Q_ARG(int, x), Q_ARG(int, y));
    }

    ~RunningGame()
    {
        delete scene;
        delete game;
    }
};

class PaintCounter : public QObject
{
public:
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

void fullRender(benchmark::State& state)
{
    const int scale = int(state.range(0));
    RunningGame running;
    running.scene->fitToView(576 * scale, 459 * scale);
    QImage image(576 * scale, 459 * scale, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        image.fill(Qt::white);
        QPainter painter(&image);
        running.scene->renderTo(&painter, QRectF());
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}
// Run with --benchmark_repetitions for the median.
BENCHMARK(fullRender)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// The scene's part of a move, without a view: the cell takes the game's
// state and the board area is scheduled and processed for repainting.
void moveUpdate(benchmark::State& state)
{
    RunningGame running;
    int cell = 0;
    for (auto _ : state) {
        running.scene->updateSudokuElement(cell % 9, cell / 9 % 9);
        ++cell;
        QCoreApplication::processEvents();
    }
}
BENCHMARK(moveUpdate)->Unit(benchmark::kMicrosecond);

// The same with the repaint it causes in a shown view at scale 2.
void moveRepaint(benchmark::State& state)
{
    RunningGame running;
    SudokuView view(running.scene, nullptr);
    view.resize(1152, 918);
    view.show();
    QCoreApplication::processEvents();
    PaintCounter counter;
    view.viewport()->installEventFilter(&counter);
    int cell = 0;
    for (auto _ : state) {
        running.scene->updateSudokuElement(cell % 9, cell / 9 % 9);
        ++cell;
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }
    view.viewport()->removeEventFilter(&counter);
    state.counters["paints per move"] =
        benchmark::Counter(double(counter.paints) / double(state.iterations()));
}
BENCHMARK(moveRepaint)->Unit(benchmark::kMicrosecond);

// Why the cells fill in bands: the raster engine hands every fill of 96 spans
// or more to its thread pool, and at scale 2 each cell's background is 100
// rows high. 93 gradient fills, as many as the scene has cells, just under
// and just over that height.
void cellFills(benchmark::State& state)
{
    const int size = int(state.range(0));
    QImage image(1152, 918, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter painter(&image);
        painter.setPen(Qt::NoPen);
        for (int i = 0; i < 93; ++i) {
            QLinearGradient gradient(0, 0, size, size);
            gradient.setColorAt(0, QColor(170, 218, 238));
            gradient.setColorAt(1, QColor(223, 243, 252));
            painter.setBrush(gradient);
            painter.drawRect(QRect(i % 10 * 110, i / 10 * 98, size, size));
        }
    }
}
BENCHMARK(cellFills)->Arg(95)->Arg(96)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    TestSettingsStore store;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
