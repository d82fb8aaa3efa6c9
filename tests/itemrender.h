#ifndef ITEMRENDER_H
#define ITEMRENDER_H

// Rendering helpers shared by the item tests: a scene drawn into an image
// without text antialiasing, so every glyph pixel carries the pen colour
// exactly, and pixel counting by colour.

#include <QApplication>
#include <QFont>
#include <QGraphicsScene>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QRgb>

// Fonts are antialiased by the font configuration whatever the painter's
// hints say; the items copy the application font, so switching it off there
// reaches every text they draw. Call before creating any item.
inline void useAliasedText()
{
    QFont font = QApplication::font();
    font.setStyleStrategy(QFont::NoAntialias);
    QApplication::setFont(font);
}

inline QImage renderScene(QGraphicsScene& scene, const QRectF& source, QRgb fill = qRgba(0, 0, 0, 0))
{
    QImage image(source.size().toSize(), QImage::Format_ARGB32);
    image.fill(fill);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    scene.render(&painter, QRectF(image.rect()), source);
    painter.end();
    return image;
}

inline int countPixels(const QImage& image, const QRect& area, QRgb color)
{
    int count = 0;
    const QRect clipped = area & image.rect();
    for (int y = clipped.top(); y <= clipped.bottom(); ++y)
        for (int x = clipped.left(); x <= clipped.right(); ++x)
            if (image.pixel(x, y) == color)
                ++count;
    return count;
}

inline int countPixels(const QImage& image, QRgb color)
{
    return countPixels(image, image.rect(), color);
}

// The smallest rectangle holding every pixel of the colour inside the area.
inline QRect boxOf(const QImage& image, const QRect& area, QRgb color)
{
    QRect box;
    const QRect clipped = area & image.rect();
    for (int y = clipped.top(); y <= clipped.bottom(); ++y)
        for (int x = clipped.left(); x <= clipped.right(); ++x)
            if (image.pixel(x, y) == color)
                box |= QRect(x, y, 1, 1);
    return box;
}

inline bool sameArea(const QImage& a, const QImage& b, const QRect& area)
{
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                return false;
    return true;
}

inline bool closeTo(QRgb actual, QRgb expected, int tolerance = 0)
{
    return qAbs(qRed(actual) - qRed(expected)) <= tolerance
        && qAbs(qGreen(actual) - qGreen(expected)) <= tolerance
        && qAbs(qBlue(actual) - qBlue(expected)) <= tolerance
        && qAbs(qAlpha(actual) - qAlpha(expected)) <= tolerance;
}

#endif
