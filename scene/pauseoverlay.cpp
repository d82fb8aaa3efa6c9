#include "pauseoverlay.h"

#include <QApplication>
#include <QBrush>
#include <QGraphicsScene>
#include <QPainter>
#include <QPen>
#include <QStyleOptionGraphicsItem>

namespace {

QPen overlayPen(const QColor& color, int width)
{
    return QPen(QBrush(color), width, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}

} // namespace

PauseOverlay::PauseOverlay()
{
    // Above the cells and the heads-up display.
    setZValue(2);
}

PauseOverlay::~PauseOverlay() = default;

QRectF PauseOverlay::boundingRect() const
{
    return QRectF(0, 0, 459, 459);
}

void PauseOverlay::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget*)
{
    painter->save();
    painter->setClipRect(option ? option->exposedRect : boundingRect(), Qt::ReplaceClip);

    painter->setPen(overlayPen(Qt::black, 10));
    painter->setBrush(QBrush(QColor(1, 1, 1, 200), Qt::SolidPattern));
    painter->drawRect(QRect(0, 0, 459, 459));

    painter->setPen(overlayPen(Qt::black, 5));
    painter->setBrush(QBrush(Qt::white, Qt::SolidPattern));
    painter->drawRect(QRect(102, 102, 204, 204));

    // The word is sized to fill the panel as "Paused" does at 51 pixels, so a
    // longer translation is drawn smaller. A translator that hands back an
    // empty text gets the word itself, which also keeps the length above 0.
    const QString source = QStringLiteral("Paused");
    QString paused = tr("Paused");
    if (paused.isEmpty())
        paused = source;
    const int length = int(paused.length());

    // The view does not save painter state between items, so the painter
    // still holds whatever the item before drew with (a cell's bold number);
    // the word starts from the scene's font instead.
    QFont font = scene() ? scene()->font() : QApplication::font();
    const int pausedSize = 51 * int(source.length()) / length;
    if (pausedSize >= 1)
        font.setPixelSize(pausedSize);
    painter->setFont(font);
    painter->setPen(overlayPen(Qt::gray, 5));
    painter->drawText(QRectF(102, 102, 204, 204), Qt::AlignCenter, paused);

    // Room for a second line that only a translation fills in.
    QFont lineFont = painter->font();
    const int lineSize = 6 / length;
    if (lineSize >= 1)
        lineFont.setPixelSize(lineSize);
    painter->setFont(lineFont);
    painter->setPen(overlayPen(Qt::gray, 2));
    painter->drawText(QRectF(102, 255, 204, 51), Qt::AlignCenter, tr(" "));

    painter->restore();
}
