#include "sudokuelement.h"

#include <QBrush>
#include <QFocusEvent>
#include <QGraphicsSceneHoverEvent>
#include <QGraphicsSceneMouseEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QPaintEngine>
#include <QPen>

#include <algorithm>
#include <cmath>

namespace {

QPen cellPen(const QColor& color, int width)
{
    return QPen(QBrush(color), width, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}

bool showsImages(int mode)
{
    return mode == 3 || mode == 4 || mode == 5;
}

bool showsText(int mode)
{
    return mode == 1 || mode == 2 || mode == 4 || mode == 5;
}

bool showsLetters(int mode)
{
    return mode == 2 || mode == 4;
}

// Qt's raster engine hands every fill of 96 spans or more to its thread pool,
// and the hand-off costs far more than filling a cell. An antialiased edge
// gives about three spans a row, so a fill that would pass that is drawn in
// bands of device rows small enough to stay in this thread. Each band is
// clipped to whole device rows, so the pixels are those of a single fill.
template <typename Draw>
void drawInBands(QPainter* painter, const QRectF& area, Draw draw)
{
    const QTransform transform = painter->worldTransform();
    const QRectF device = transform.mapRect(area);
    const int top = int(std::floor(device.top()));
    const int bottom = int(std::ceil(device.bottom()));
    const int band = painter->testRenderHint(QPainter::Antialiasing) ? 31 : 95;
    const QPaintEngine* engine = painter->paintEngine();
    // Other engines (printing) have no such hand-off, and a turned transform
    // would not keep the rows apart.
    if (bottom - top <= band || !engine || engine->type() != QPaintEngine::Raster
        || transform.type() > QTransform::TxScale) {
        draw();
        return;
    }
    const int left = int(std::floor(device.left())) - 1;
    const int width = int(std::ceil(device.right())) + 1 - left;
    for (int y = top; y < bottom; y += band) {
        painter->save();
        painter->resetTransform();
        painter->setClipRect(QRect(left, y, width, std::min(band, bottom - y)), Qt::IntersectClip);
        painter->setWorldTransform(transform);
        draw();
        painter->restore();
    }
}

void drawImageInBands(QPainter* painter, const QRectF& target, const QImage& image)
{
    if (image.isNull())
        return;
    drawInBands(painter, target, [&] { painter->drawImage(target, image); });
}

} // namespace

SudokuElement::SudokuElement()
    : QObject(), QGraphicsItem()
{
    font.setPixelSize(28);
    setZValue(-1);
    setAcceptHoverEvents(true);
    setFlag(QGraphicsItem::ItemIsFocusable);
}

QRectF SudokuElement::boundingRect() const
{
    return QRectF(0, 0, 50, 50);
}

QRect SudokuElement::getBoundingRectForChoiceByCoords(int x, int y) const
{
    if (x < 0 || x > 2 || y < 0 || y > 2)
        qFatal("SudokuElement::getBoundingRectForChoiceByCoords(): x or y was not in the valid range (0-2). x: %d, y: %d.",
               x, y);
    return QRect(15 * x + 3, 15 * y + 3, 14, 14);
}

QRect SudokuElement::getboundingRectForChoice(int number) const
{
    if (number < 1 || number > 9)
        qFatal("SudokuElement::getboundingRectForChoice(): number was not in the valid range (1-9). number: %d.",
               number);
    return getBoundingRectForChoiceByCoords((number - 1) % 3, (number - 1) / 3);
}

QRect SudokuElement::finalChoiceRect() const
{
    return QRect(5, 5, 40, 40);
}

int SudokuElement::choiceAt(const QPointF& scenePos) const
{
    const QPointF itemPos = mapFromScene(scenePos);
    for (int number = 1; number <= 9; ++number) {
        // QRectF::contains counts the edges in, so a point on the rim of a
        // mark still hits it; only the gaps and the border strip give 0.
        if (QRectF(getboundingRectForChoice(number)).contains(itemPos))
            return number;
    }
    return 0;
}

QLinearGradient SudokuElement::cellGradient()
{
    // Built once; each paint adds its stops to a fresh copy.
    static const QLinearGradient gradient(QPointF(50.0 / 6, 50.0 / 6), QPointF(250.0 / 6, 250.0 / 6));
    return gradient;
}

bool SudokuElement::isGenerated() const
{
    return generated;
}

void SudokuElement::setGenerated(bool generated)
{
    this->generated = generated;
}

void SudokuElement::setHints(const char* flags)
{
    for (int i = 0; i < 9; ++i)
        choices[i] = flags ? flags[i] : 0;
    update();
}

void SudokuElement::setDisplayMode(int mode)
{
    displayMode = mode;
}

void SudokuElement::setLetters(const QString& letters)
{
    this->letters = letters;
}

void SudokuElement::setColor(const QColor& color)
{
    this->color = color;
}

void SudokuElement::setFont(const QFont& font)
{
    this->font = font;
}

void SudokuElement::setImage(int index, const QImage& image)
{
    if (index >= 0 && index < 9)
        images[index] = image;
}

void SudokuElement::setCoordinates(int x, int y)
{
    this->x = x;
    this->y = y;
}

void SudokuElement::enableChoice(int number)
{
    if (number < 1 || number > 9)
        qFatal("SudokuElement::setChoice(): number was not in the valid range (1-9). number: %d.", number);
    choices[number - 1] = 1;
}

void SudokuElement::disableChoice(int number)
{
    if (number < 1 || number > 9)
        qFatal("SudokuElement::unsetChoice(): number was not in the valid range (1-9). number: %d.", number);
    choices[number - 1] = 0;
}

void SudokuElement::setFinalChoice(int number)
{
    if (number < 1 || number > 9)
        qFatal("SudokuElement::setFinalChoice(): number was not in the valid range (1-9). number: %d.", number);
    finalChoice = number;
}

void SudokuElement::unsetFinalChoice()
{
    finalChoice = -1;
}

QString SudokuElement::numberText(int number) const
{
    if (!showsLetters(displayMode))
        return QString::number(number);
    return letters.mid(number - 1, 1);
}

void SudokuElement::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    QLinearGradient gradient = cellGradient();
    QColor start;
    if (generated)
        start = color.isValid() ? QColor(240, 255, 255) : QColor(170, 218, 238);
    else
        start = color.isValid() ? color : QColor(223, 243, 252);
    gradient.setColorAt(0.0, start);
    gradient.setColorAt(1.0, focused ? QColor(100, 200, 255) : QColor(223, 243, 252));
    painter->setBrush(gradient);
    painter->setPen(Qt::NoPen);
    const QRect square(0, 0, 50, 50);
    drawInBands(painter, square, [&] { painter->drawRect(square); });
    painter->setBrush(Qt::NoBrush);
    painter->setPen(cellPen(QColor(0, 0, 51), 1));
    painter->drawRect(QRect(0, 0, 50, 50));

    if (finalChoice == -1) {
        QFont markFont = font;
        markFont.setPixelSize(12);
        for (int number = 1; number <= 9; ++number) {
            const bool marked = choices[number - 1] != 0;
            // Unfocused cells show only what the player marked; the cell under
            // the pointer offers all nine candidates.
            if (!marked && !focused)
                continue;
            const QRect rect = getboundingRectForChoice(number);
            painter->setPen(cellPen(marked ? QColor(3, 73, 104) : QColor(87, 106, 114), 0));
            markFont.setWeight(marked ? QFont::Bold : QFont::Normal);
            painter->setFont(markFont);
            if (showsImages(displayMode))
                drawImageInBands(painter, QRectF(rect), images[number - 1]);
            if (showsText(displayMode))
                painter->drawText(rect, Qt::AlignCenter, numberText(number));
        }
        return;
    }

    QFont finalFont = font;
    finalFont.setPixelSize(30);
    finalFont.setWeight(generated ? QFont::Normal : QFont::Bold);
    painter->setFont(finalFont);
    painter->setPen(cellPen(generated ? QColor(255, 5, 1) : QColor(0, 0, 8), 1));
    if (showsImages(displayMode))
        drawImageInBands(painter, QRectF(5, 5, 40, 40), images[finalChoice - 1]);
    if (!showsText(displayMode))
        return;
    QString text;
    // The letters and player-name buttons show the first letter of their text.
    if (showsLetters(displayMode) && x == 9 && (y == 4 || y == 5))
        text = letters.left(1);
    else
        text = numberText(finalChoice);
    painter->drawText(QRect(5, 5, 40, 40), Qt::AlignCenter | Qt::AlignJustify, text);
}

void SudokuElement::focusInEvent(QFocusEvent*)
{
    focused = true;
    update();
}

void SudokuElement::focusOutEvent(QFocusEvent*)
{
    focused = false;
    update();
}

void SudokuElement::hoverEnterEvent(QGraphicsSceneHoverEvent*)
{
    setFocus(Qt::OtherFocusReason);
}

void SudokuElement::hoverLeaveEvent(QGraphicsSceneHoverEvent*)
{
    clearFocus();
}

// The handlers below never call the base class: every event that reaches a
// cell stays accepted, so a press makes the cell the mouse grabber (and the
// double-click reaches the same cell) and no key travels on to the view.

void SudokuElement::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    if (generated || finalChoice != -1)
        return;
    const int number = choiceAt(event->lastScenePos());
    if (number == 0)
        return;
    if (choices[number - 1])
        emit disableChoice(x, y, number);
    else
        emit enableChoice(x, y, number);
}

void SudokuElement::mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event)
{
    if (generated)
        return;
    if (finalChoice == -1) {
        const int number = choiceAt(event->lastScenePos());
        if (number != 0)
            emit setFinalChoice(x, y, number);
        return;
    }
    if (QRectF(finalChoiceRect()).contains(mapFromScene(event->lastScenePos())))
        emit unsetFinalChoice(x, y);
}

void SudokuElement::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    switch (key) {
    case Qt::Key_0:
        emit reszScene(x, y);
        return;
    case Qt::Key_Left:
        emit selectOtherSudokuElement(x, y, x - 1, y);
        return;
    case Qt::Key_Right:
        emit selectOtherSudokuElement(x, y, x + 1, y);
        return;
    case Qt::Key_Up:
        emit selectOtherSudokuElement(x, y, x, y - 1);
        return;
    case Qt::Key_Down:
        emit selectOtherSudokuElement(x, y, x, y + 1);
        return;
    default:
        break;
    }

    if (generated)
        return;

    if (key >= Qt::Key_1 && key <= Qt::Key_9) {
        const int number = key - Qt::Key_0;
        // Only Ctrl alone toggles a mark; Ctrl with Shift, Alt or the keypad
        // enters the number like a plain digit.
        if (event->modifiers() == Qt::ControlModifier) {
            if (choices[number - 1])
                emit disableChoice(x, y, number);
            else
                emit enableChoice(x, y, number);
        } else if (number == finalChoice) {
            emit unsetFinalChoice(x, y);
        } else {
            emit setFinalChoice(x, y, number);
        }
    } else if (key == Qt::Key_Backspace) {
        emit unsetFinalChoice(x, y);
    } else if (key == Qt::Key_H) {
        emit loadHints(x, y);
    }
}

void SudokuElement::showHintsMenu()
{
    QMenu menu;
    menu.addAction(tr("Get hints"));
    menu.show();
}

#include "moc_sudokuelement.cpp"
