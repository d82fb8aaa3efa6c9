// Cost of drawing the scene's items once, as the view does on every repaint:
// a cell showing all nine candidates (the cell under the pointer), a cell
// with its final number, the heads-up display while the spinner turns, and
// the pause overlay.

#include "pauseoverlay.h"
#include "sudokuelement.h"
#include "sudokuhud.h"

#include <QApplication>
#include <QGraphicsScene>
#include <QImage>
#include <QPainter>
#include <QStyleOptionGraphicsItem>

#include <benchmark/benchmark.h>

namespace {

// The target is one pixel wider and taller than the bounding rectangle, since toSize rounds to the
// nearest pixel and could cut off a fractional edge. Painter and option are set up once outside
// the loop, so each iteration times only paint; ClobberMemory keeps the drawing from being dropped
// as unused.
void paintRepeatedly(benchmark::State& state, QGraphicsItem& item)
{
    QImage target(item.boundingRect().size().toSize() + QSize(1, 1), QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&target);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    QStyleOptionGraphicsItem option;
    option.exposedRect = item.boundingRect();
    for (auto _ : state) {
        item.paint(&painter, &option, nullptr);
        benchmark::ClobberMemory();
    }
}

// Focus only takes in an active scene, so the scene gets a WindowActivate event first; if
// isFocused still reports false the run is skipped with an error rather than timing a cell drawn
// without focus.
void BM_CellWithCandidates(benchmark::State& state)
{
    QGraphicsScene scene;
    auto* cell = new SudokuElement;
    scene.addItem(cell);
    QEvent activate(QEvent::WindowActivate);
    QCoreApplication::sendEvent(&scene, &activate);
    cell->setFocus();
    cell->setDisplayMode(1);
    const char marks[9] = {1, 0, 1, 0, 1, 0, 1, 0, 1};
    cell->setHints(marks);
    if (!cell->isFocused())
        state.SkipWithError("the cell did not take the focus");
    paintRepeatedly(state, *cell);
}
BENCHMARK(BM_CellWithCandidates);

// All nine image slots get the same 64x64 picture, so whichever one the cell draws for the number
// 7 is filled.
void BM_CellWithNumber(benchmark::State& state)
{
    SudokuElement cell;
    cell.setDisplayMode(5);
    QImage picture(64, 64, QImage::Format_ARGB32);
    picture.fill(Qt::darkCyan);
    for (int i = 0; i < 9; ++i)
        cell.setImage(i, picture);
    cell.setFinalChoice(7);
    paintRepeatedly(state, cell);
}
BENCHMARK(BM_CellWithNumber);

void BM_HudBusy(benchmark::State& state)
{
    SudokuHUD hud;
    hud.setShowValidity(true);
    hud.setShowSolvability(true);
    hud.setShowStats(true);
    hud.setDifficulty(5);
    hud.validity(true);
    hud.solvability(false);
    hud.stats(30, 5, 46);
    hud.duration(754);
    hud.gameLoaded(true);
    hud.calculating(true);
    paintRepeatedly(state, hud);
    hud.calculating(false);
}
BENCHMARK(BM_HudBusy);

void BM_PauseOverlay(benchmark::State& state)
{
    PauseOverlay overlay;
    paintRepeatedly(state, overlay);
}
BENCHMARK(BM_PauseOverlay);

} // namespace

// The offscreen platform is set only when none was chosen, so the run needs no display;
// QApplication takes its own arguments out of argv before the library sees the rest, and any left
// unrecognized ends the run with 1.
int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
