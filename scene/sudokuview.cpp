#include "sudokuview.h"

#include "sudokuscene.h"

#include <QResizeEvent>

SudokuView::SudokuView(SudokuScene* scene, QWidget* parent)
    : QGraphicsView(scene, parent), sudokuScene(scene)
{
    setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing
                   | QPainter::SmoothPixmapTransform);
    setOptimizationFlags(QGraphicsView::DontSavePainterState
                         | QGraphicsView::DontAdjustForAntialiasing);
    setCacheMode(QGraphicsView::CacheBackground);
    setViewportUpdateMode(QGraphicsView::MinimalViewportUpdate);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setBackgroundBrush(QBrush(QColor(170, 218, 238), Qt::SolidPattern));
}

SudokuView::~SudokuView() = default;

void SudokuView::resizeEvent(QResizeEvent* event)
{
    QGraphicsView::resizeEvent(event);
    // The viewport also changes size when scroll bars come or go. A zoomed
    // scene rect larger than the window brings them, and fitting to that
    // would undo the zoom at once; only the player resizing the view fits.
    if (size() == fittedSize)
        return;
    fittedSize = size();
    // The room the viewport has without scroll bars, which the fitted scene
    // rect then gets: fitting to the viewport less scroll bars that are about
    // to go would leave a strip of background.
    const QSize room = maximumViewportSize();
    if (sudokuScene)
        sudokuScene->fitToView(room.width(), room.height());
}

#include "moc_sudokuview.cpp"
