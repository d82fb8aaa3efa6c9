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
    if (sudokuScene)
        sudokuScene->fitToView(event->size().width(), event->size().height());
}

#include "moc_sudokuview.cpp"
