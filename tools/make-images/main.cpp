// Draws the pictures the game ships and writes them as PNG files:
// bri/1.png to bri/9.png (the digit tiles), the menu-button pictures
// bri/10.png ... bri/51.png, bri/user.png, bri/trophy.png and imgs/icon.png.
//
// From the top of the repository:
//   cmake --build build --target make-images
//   ./build/bin/make-images . [/tmp/sheet.png]
//
// The first argument is the repository; its bri/ and imgs/ are rewritten.
// The optional second one names a contact sheet that shows every picture the
// way the game draws it: in 50x50 cells on their blue gradient at zoom 1 and
// 3, with the glyphs the menu cells draw on top, as pencil marks, and the mark
// image five times in the heads-up display's squeezed 25x43 slots.

#include <QColor>
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

#include <cstdio>
#include <functional>
#include <map>
#include <vector>

namespace {

// Every picture() is drawn on a square of this side. trophyPicture scales its 100x172 frame
// against it, so changing it keeps the trophy's proportions.
const int pictureSize = 128;
const QColor ink(28, 58, 94);
const QColor accent(44, 122, 196);

// The size is set in pixels, not points, so glyphs keep the same size in image pixels whatever the
// screen's resolution.
QFont fontOf(const QString& family, int pixelSize, bool bold)
{
    QFont font(family);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

// The image starts transparent, so anything a drawing leaves out stays see-through. The painter is
// ended before the image is returned, so no painter is still attached to the copy the caller gets.
QImage paintImage(int width, int height, const std::function<void(QPainter&)>& draw)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing
                           | QPainter::SmoothPixmapTransform);
    draw(painter);
    painter.end();
    return image;
}

QImage picture(const std::function<void(QPainter&)>& draw)
{
    return paintImage(pictureSize, pictureSize, draw);
}

// Glyph outlines centred on their ink, not on the font's advance box, so that
// a digit sits in the middle of its tile whatever its shape.
QPainterPath centredText(const QString& text, const QFont& font, QPointF centre)
{
    // Text added at (0, 0) puts its baseline at y = 0, so the ink lies mostly above the origin.
    // The path is then moved by the gap between the wanted centre and the ink's own centre. For
    // example, ink bounds of (2, -26, 18, 26) have their centre at (11, -13); with a centre of
    // (31, 33) the path moves by (20, 46).
    QPainterPath path;
    path.addText(0, 0, font, text);
    return path.translated(centre - path.boundingRect().center());
}

QPen outlinePen(const QColor& colour, qreal width)
{
    return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// A straight arrow as one closed outline: a shaft and a triangular head.
QPainterPath arrow(QPointF from, QPointF to, qreal shaft, qreal headWidth, qreal headLength)
{
    // The direction is divided by the distance between the two points, so from and to must differ.
    // across is the unit vector at right angles to it, and neck is where the head begins,
    // headLength back from the tip.
    const QPointF along = (to - from) / qSqrt(QPointF::dotProduct(to - from, to - from));
    const QPointF across(-along.y(), along.x());
    const QPointF neck = to - along * headLength;
    QPainterPath path;
    // The outline runs up one side of the shaft, round the head and back down the other side. For
    // arrow((4,76),(82,76),20,46,32): along is (1,0), across is (0,1) and neck is (50,76). The
    // shaft edges are at y 66 and 86, the head's corners at y 53 and 99, and the tip at (82,76).
    path.moveTo(from + across * shaft / 2);
    path.lineTo(neck + across * shaft / 2);
    path.lineTo(neck + across * headWidth / 2);
    path.lineTo(to);
    path.lineTo(neck - across * headWidth / 2);
    path.lineTo(neck - across * shaft / 2);
    path.lineTo(from - across * shaft / 2);
    path.closeSubpath();
    return path;
}

// --- digits -----------------------------------------------------------------

QColor digitColour(int digit)
{
    // Nine hues far enough apart to tell the digits apart by colour alone.
    static const QColor colours[9] = {
        {214, 48, 49},  {210, 100, 18}, {176, 120, 10},
        {34, 140, 56},  {0, 140, 140},  {30, 130, 200},
        {70, 105, 230}, {150, 80, 210}, {200, 50, 150},
    };
    // digit must be 1 to 9, because it indexes the nine colours from zero. main passes only that
    // range.
    return colours[digit - 1];
}

// A small shape of its own for each digit, for players who do not tell all
// the hues apart.
QPainterPath digitSymbol(int digit, const QRectF& box)
{
    // r is half the box's width, so the shapes assume a square box; digitTile passes 26x26.
    QPainterPath path;
    const QPointF c = box.center();
    const qreal r = box.width() / 2;
    // With inner above zero, the lambda places twice as many points and puts every odd one at
    // inner times the radius, which gives a star. Otherwise it gives a regular polygon. A turn of
    // -pi/2 puts the first corner straight up, because screen y grows downward.
    auto polygon = [&](int corners, qreal turn, qreal inner) {
        QPolygonF points;
        const int steps = inner > 0 ? corners * 2 : corners;
        for (int i = 0; i < steps; ++i) {
            const qreal radius = inner > 0 && i % 2 ? r * inner : r;
            const qreal angle = turn + 2 * M_PI * i / steps;
            points << c + QPointF(radius * qCos(angle), radius * qSin(angle));
        }
        path.addPolygon(points);
        path.closeSubpath();
    };
    switch (digit) {
    case 1: path.addEllipse(box); break;
    case 2: polygon(3, -M_PI / 2, 0); break;
    // The square is inset by 0.15r on each side so that its area looks closer to the circle's and
    // the diamond's.
    case 3: path.addRect(box.adjusted(r * 0.15, r * 0.15, -r * 0.15, -r * 0.15)); break;
    case 4: polygon(4, -M_PI / 2, 0); break;
    // A five-pointed star: ten points, with every odd one on the inner radius. On the 26-pixel
    // box, r is 13 and that inner radius is 5.85.
    case 5: polygon(5, -M_PI / 2, 0.45); break;
    case 6: polygon(6, 0, 0); break;
    case 7:
        path.addRect(QRectF(c.x() - r * 0.3, box.top(), r * 0.6, box.height()));
        path.addRect(QRectF(box.left(), c.y() - r * 0.3, box.width(), r * 0.6));
        // The two bars overlap in the middle. A path fills with the odd-even rule by default,
        // which would leave that overlap empty; winding fill keeps the cross solid.
        path.setFillRule(Qt::WindingFill);
        break;
    case 8:
        path.addEllipse(box);
        // Under the default odd-even rule the inner ellipse cuts a hole, so the shape is a ring.
        path.addEllipse(box.adjusted(r * 0.45, r * 0.45, -r * 0.45, -r * 0.45));
        break;
    // Only 9 reaches this case: a four-pointed star with turn 0, so its first point faces right.
    default: polygon(4, 0, 0.4); break;
    }
    return path;
}

// A tile that is told apart by its coloured rim, its digit in one corner
// and a symbol in the other, with a pale middle: the cells draw a letter or a
// digit over it in the given cells' red or the player's near-black, and both
// must stay readable on every tile. Opaque, which the game draws fastest.
QImage digitTile(int digit)
{
    // The tile is painted with alpha and then flattened to RGB32.
    const QImage drawn = picture([digit](QPainter& p) {
        const QColor hue = digitColour(digit);
        // Each channel moves 17% of the way from white towards the hue, with integer division
        // truncating. For 1, whose hue is (214, 48, 49): 255 - 41*17/100 = 249 and 255 -
        // 207*17/100 = 220, which gives a pale of (249, 220, 220).
        const QColor pale(255 - (255 - hue.red()) * 17 / 100, 255 - (255 - hue.green()) * 17 / 100,
                          255 - (255 - hue.blue()) * 17 / 100);
        // The hue covers the whole tile. The pale rounded square from 14 to 114 then leaves a
        // 14-pixel rim of it showing.
        p.fillRect(QRect(0, 0, pictureSize, pictureSize), hue);
        p.setPen(Qt::NoPen);
        p.setBrush(pale);
        p.drawRoundedRect(QRectF(14, 14, 100, 100), 16, 16);
        // The digit's ink is centred at (31, 33) in the top-left corner of the rim and pale field,
        // and the symbol goes in the 82 to 108 square at the bottom right. This leaves the middle
        // free for the glyph the cell draws.
        p.fillPath(centredText(QString::number(digit), fontOf("DejaVu Sans", 36, true), QPointF(31, 33)),
                   hue.darker(140));
        p.fillPath(digitSymbol(digit, QRectF(82, 82, 26, 26)), hue);
    });
    // The hue fill left no transparent pixel, so dropping the alpha channel loses nothing. save()
    // then sees no alpha channel and writes the file opaque.
    return drawn.convertToFormat(QImage::Format_RGB32);
}

// --- menu buttons -------------------------------------------------------------

// A small landscape (sky, sun, hills) standing for "a picture".
void drawLandscape(QPainter& p, const QRectF& frame, qreal border)
{
    // border is both the frame's corner radius and the width of the white mat that frames the
    // scene.
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRoundedRect(frame, border, border);
    const QRectF view = frame.adjusted(border, border, -border, -border);
    // The clip keeps the sun and the hills inside the view; the big hill ends beyond the view's
    // right edge on purpose. restore() drops the clip before the frame's outline is stroked over
    // the mat.
    p.save();
    p.setClipRect(view);
    QLinearGradient sky(0, view.top(), 0, view.bottom());
    sky.setColorAt(0, QColor(96, 170, 236));
    sky.setColorAt(1, QColor(196, 232, 255));
    p.fillRect(view, sky);
    const qreal w = view.width();
    const qreal h = view.height();
    p.setBrush(QColor(255, 200, 40));
    p.drawEllipse(QPointF(view.left() + w * 0.74, view.top() + h * 0.28), w * 0.11, w * 0.11);
    QPainterPath far;
    far.moveTo(view.left(), view.bottom());
    far.lineTo(view.left() + w * 0.32, view.top() + h * 0.30);
    far.lineTo(view.left() + w * 0.66, view.bottom());
    far.closeSubpath();
    p.fillPath(far, QColor(90, 120, 150));
    QPainterPath hill;
    hill.moveTo(view.left() + w * 0.18, view.bottom());
    hill.quadTo(view.left() + w * 0.62, view.top() + h * 0.30, view.right() + w * 0.1, view.bottom());
    hill.closeSubpath();
    p.fillPath(hill, QColor(70, 160, 70));
    p.restore();
    p.setPen(QPen(ink, border * 0.5));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(frame, border, border);
}

// Display mode: a cycle digit -> letter -> picture around the rim; the middle
// stays empty because the cell draws the next mode's glyph there.
QImage displayModePicture()
{
    // Angles are in degrees, counter-clockwise from three o'clock, as QPainterPath's arc calls
    // use. The three stops are 120 degrees apart: the digit at 150, the letter at 30 and the
    // picture at -90.
    return picture([](QPainter& p) {
        const QPointF centre(64, 64);
        const qreal radius = 50;
        const qreal stops[3] = {150, 30, -90};
        const QRectF ring(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
        const qreal gap = 21;
        const qreal head = 15;
        for (int i = 0; i < 3; ++i) {
            // Each arc leaves a gap of 21 degrees after its glyph and ends gap plus head (36
            // degrees) before the next one. Its sweep is therefore -120 + 2*21 + 15 = -63, and a
            // negative sweep runs clockwise. For i = 0 the arc runs from 129 to 66, towards the
            // letter at 30.
            const qreal start = stops[i] - gap;
            const qreal end = stops[i] - 120 + gap + head;
            QPainterPath arc;
            arc.arcMoveTo(ring, start);
            arc.arcTo(ring, start, end - start);
            p.strokePath(arc, QPen(accent, 8, Qt::SolidLine, Qt::FlatCap));
            // Clockwise tangent at the arc's end, in screen coordinates.
            const qreal a = qDegreesToRadians(end);
            const QPointF at(centre.x() + radius * qCos(a), centre.y() - radius * qSin(a));
            // Position is (cx + r cos a, cy - r sin a). Going clockwise means a decreases, and
            // differentiating by -a gives (sin a, cos a). out points away from the centre along
            // the radius.
            const QPointF along(qSin(a), qCos(a));
            const QPointF out(qCos(a), -qSin(a));
            QPainterPath tip;
            // The head reaches 15 pixels ahead of the arc's end. Its base is 22 pixels across the
            // 8-pixel stroke, so it overhangs the stroke on both sides.
            tip.moveTo(at + along * 15);
            tip.lineTo(at + out * 11);
            tip.lineTo(at - out * 11);
            tip.closeSubpath();
            p.fillPath(tip, accent);
        }
        auto place = [&](qreal angle) {
            const qreal a = qDegreesToRadians(angle);
            return QPointF(centre.x() + radius * qCos(a), centre.y() - radius * qSin(a));
        };
        p.fillPath(centredText("1", fontOf("DejaVu Sans", 30, true), place(stops[0])), ink);
        p.fillPath(centredText("A", fontOf("DejaVu Sans", 30, true), place(stops[1])), ink);
        const QPointF at = place(stops[2]);
        drawLandscape(p, QRectF(at.x() - 16, at.y() - 13, 32, 26), 4);
    });
}

// Digit images: a picture with a digit tile in front of it.
QImage digitImagesPicture(const QImage& tile)
{
    // The lambda holds tile by reference. picture() runs it before it returns, while tile still
    // exists.
    return picture([&tile](QPainter& p) {
        p.setPen(Qt::NoPen);
        // The shadow is the frame's rectangle moved 4 pixels right and down, in translucent black,
        // so it is drawn before the landscape.
        p.setBrush(QColor(0, 0, 0, 40));
        p.drawRoundedRect(QRectF(10, 14, 96, 78), 8, 8);
        drawLandscape(p, QRectF(6, 10, 96, 78), 8);
        // The 128-pixel tile is scaled to 62 pixels and overlaps the landscape's bottom-right
        // corner, ending at 124, inside the picture.
        p.drawImage(QRectF(62, 60, 62, 62), tile);
    });
}

// Font: a serif capital beside a sans-serif small letter.
QImage fontPicture()
{
    return picture([](QPainter& p) {
        const QFont serif = fontOf("DejaVu Serif", 92, true);
        const QFont sans = fontOf("DejaVu Sans", 64, false);
        QPainterPath capital;
        capital.addText(0, 0, serif, "A");
        QPainterPath small;
        small.addText(0, 0, sans, "a");
        const QRectF c = capital.boundingRect();
        // Both texts sit on a baseline of 0. Their ink widths decide where the pair starts: left =
        // (128 - c.width() - 4 - s.width()) / 2 centres the pair's ink horizontally.
        const QRectF s = small.boundingRect();
        const qreal space = 4;
        const qreal left = (pictureSize - c.width() - space - s.width()) / 2;
        const qreal baseline = 100;
        // Subtracting c.left() and s.left() lines each glyph's ink, rather than its advance box,
        // up with the computed x.
        p.fillPath(capital.translated(left - c.left(), baseline), ink);
        p.fillPath(small.translated(left + c.width() + space - s.left(), baseline), accent);
        // The bar sits 8 pixels under the shared baseline and spans both letters and the gap
        // between them.
        p.fillRect(QRectF(left, baseline + 8, c.width() + space + s.width(), 6), QColor(230, 80, 60));
    });
}

// Colour: a painter's palette with its paints.
QImage colourPicture()
{
    return picture([](QPainter& p) {
        QPainterPath board;
        board.addEllipse(QRectF(5, 14, 118, 100));
        QPainterPath thumb;
        thumb.addEllipse(QRectF(72, 74, 20, 20));
        QPainterPath bite;
        bite.addEllipse(QRectF(98, 86, 36, 36));
        // The thumb hole and the bite are cut out before drawing, so the outline pen traces their
        // edges too. The bite circle reaching past 128 is only used for subtraction.
        board = board.subtracted(thumb).subtracted(bite);
        QLinearGradient wood(0, 14, 0, 114);
        wood.setColorAt(0, QColor(246, 216, 160));
        wood.setColorAt(1, QColor(220, 172, 104));
        p.setPen(outlinePen(QColor(140, 92, 40), 5));
        p.setBrush(wood);
        p.drawPath(board);
        const struct { QPointF at; QColor colour; } paints[] = {
            {{30, 56}, QColor(226, 48, 48)},   {{56, 36}, QColor(250, 196, 30)},
            {{88, 38}, QColor(60, 176, 70)},   {{104, 62}, QColor(40, 110, 220)},
            {{32, 88}, QColor(150, 70, 190)},  {{58, 98}, QColor(255, 255, 255)},
        };
        // Each paint's rim is the same colour at darker(150), so even the white blob has a visible
        // edge.
        for (const auto& paint : paints) {
            p.setPen(QPen(paint.colour.darker(150), 2.5));
            p.setBrush(paint.colour);
            p.drawEllipse(paint.at, 12, 11);
        }
    });
}

// Letters: an empty letter tile for the cell's letter, with the digit it
// stands for in its corner; more tiles stacked behind it.
QImage lettersPicture()
{
    return picture([](QPainter& p) {
        const QColor face(250, 241, 218);
        const QColor edge(176, 132, 74);
        // The tiles are drawn back to front, each further one darker and shifted up and right, so
        // the front tile covers most of them.
        auto tile = [&](const QRectF& r, const QColor& colour) {
            p.setPen(QPen(edge, 4));
            p.setBrush(colour);
            p.drawRoundedRect(r, 12, 12);
        };
        tile(QRectF(26, 2, 100, 100), face.darker(118));
        tile(QRectF(19, 8, 100, 100), face.darker(108));
        tile(QRectF(10, 16, 102, 102), face);
        // The front tile stays empty for the letter the cell draws. Only the small "1" in its
        // bottom-right corner names the digit.
        const QPainterPath index = centredText("1", fontOf("DejaVu Sans", 22, true), QPointF(101, 106));
        p.fillPath(index, edge.darker(150));
    });
}

// Player name: a name badge whose white field takes the name's first letter.
QImage playerNamePicture()
{
    return picture([](QPainter& p) {
        const QColor band(206, 46, 58);
        const QRectF badge(6, 8, 116, 112);
        QPainterPath shape;
        shape.addRoundedRect(badge, 14, 14);
        p.fillPath(shape, Qt::white);
        p.save();
        // The two bands are clipped to the badge so that their outer corners follow its rounding.
        // restore() drops the clip before the outline is stroked.
        p.setClipPath(shape);
        p.fillRect(QRectF(badge.left(), badge.top(), badge.width(), 24), band);
        p.fillRect(QRectF(badge.left(), badge.bottom() - 10, badge.width(), 10), band);
        p.restore();
        // The header text is centred on the 24-pixel top band. The white field below is left empty
        // for the letter the cell draws.
        p.fillPath(centredText("NAME", fontOf("DejaVu Sans", 17, true), QPointF(64, 20)), Qt::white);
        p.setPen(QPen(band.darker(140), 4));
        p.setBrush(Qt::NoBrush);
        p.drawPath(shape);
    });
}

// A sheet of a table with "CSV" written on it, for import and export.
void drawTableSheet(QPainter& p, const QRectF& page)
{
    // The outline cuts the top-right corner off at a 45-degree angle; the corner triangle drawn
    // later fills that fold.
    const qreal fold = 24;
    QPainterPath outline;
    outline.moveTo(page.topLeft());
    outline.lineTo(page.right() - fold, page.top());
    outline.lineTo(page.right(), page.top() + fold);
    outline.lineTo(page.bottomRight());
    outline.lineTo(page.bottomLeft());
    outline.closeSubpath();
    p.fillPath(outline, Qt::white);

    // The table starts 40 pixels below the page's top, so the "CSV" label, whose baseline is at
    // top + 30, fits above it.
    const QRectF table(page.left() + 9, page.top() + 40, page.width() - 18, page.height() - 50);
    p.fillRect(QRectF(table.left(), table.top(), table.width(), table.height() / 4),
               QColor(196, 226, 246));
    p.setPen(QPen(QColor(120, 160, 200), 3));
    // Five horizontal and four vertical lines make four rows and three columns. The first row is
    // shaded as a header.
    for (int row = 0; row <= 4; ++row) {
        const qreal y = table.top() + table.height() * row / 4;
        p.drawLine(QPointF(table.left(), y), QPointF(table.right(), y));
    }
    for (int column = 0; column <= 3; ++column) {
        const qreal x = table.left() + table.width() * column / 3;
        p.drawLine(QPointF(x, table.top()), QPointF(x, table.bottom()));
    }
    QPainterPath label;
    label.addText(page.left() + 9, page.top() + 30, fontOf("DejaVu Sans", 23, true), "CSV");
    p.fillPath(label, ink);

    QPainterPath corner;
    corner.moveTo(page.right() - fold, page.top());
    corner.lineTo(page.right() - fold, page.top() + fold);
    corner.lineTo(page.right(), page.top() + fold);
    corner.closeSubpath();
    p.fillPath(corner, QColor(200, 210, 222));
    // The page outline is stroked last, over the ends of the grid lines and the fold's edges.
    p.strokePath(corner, outlinePen(ink, 4));
    p.strokePath(outline, outlinePen(ink, 5));
}

QImage csvPicture(bool import)
{
    return picture([import](QPainter& p) {
        // For import the sheet stands on the right and the arrow's tip, at x 82, lies inside it,
        // pointing in. For export the sheet stands on the left and the arrow starts inside it at x
        // 48, leaving to the right edge.
        if (import) {
            drawTableSheet(p, QRectF(42, 6, 80, 116));
            const QPainterPath into = arrow(QPointF(4, 76), QPointF(82, 76), 20, 46, 32);
            p.fillPath(into, QColor(46, 168, 72));
            p.strokePath(into, outlinePen(QColor(20, 90, 36), 4));
        } else {
            drawTableSheet(p, QRectF(6, 6, 80, 116));
            const QPainterPath out = arrow(QPointF(48, 76), QPointF(124, 76), 20, 46, 32);
            p.fillPath(out, QColor(240, 136, 30));
            p.strokePath(out, outlinePen(QColor(140, 70, 0), 4));
        }
    });
}

// Print: a printer with a printed page coming out.
QImage printPicture()
{
    return picture([](QPainter& p) {
        p.setPen(QPen(ink, 4));
        p.setBrush(Qt::white);
        // The paper in the tray is drawn first, so the printer's body, drawn next, hides its lower
        // part.
        p.drawRect(QRectF(32, 6, 64, 44));

        QLinearGradient metal(0, 44, 0, 98);
        metal.setColorAt(0, QColor(206, 214, 226));
        metal.setColorAt(1, QColor(124, 136, 154));
        p.setPen(outlinePen(ink, 5));
        p.setBrush(metal);
        p.drawRoundedRect(QRectF(6, 42, 116, 56), 12, 12);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(60, 200, 90));
        p.drawEllipse(QPointF(104, 58), 6, 6);
        p.setBrush(ink);
        p.drawRoundedRect(QRectF(20, 76, 88, 10), 4, 4);

        // The printed page is drawn after the body and the dark slot, so it appears to come out in
        // front of them. Its last text line is shorter, like the end of a paragraph.
        p.setPen(QPen(ink, 4));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(30, 80, 68, 44));
        p.setPen(QPen(QColor(140, 150, 166), 4, Qt::SolidLine, Qt::RoundCap));
        for (int line = 0; line < 3; ++line) {
            const qreal y = 92 + 10 * line;
            p.drawLine(QPointF(40, y), QPointF(line == 2 ? 72 : 88, y));
        }
    });
}

// Screenshot: a camera.
QImage screenshotPicture()
{
    return picture([](QPainter& p) {
        QLinearGradient body(0, 20, 0, 114);
        body.setColorAt(0, QColor(104, 114, 128));
        body.setColorAt(1, QColor(46, 52, 62));
        const QPen edge = outlinePen(QColor(22, 26, 32), 4);
        p.setPen(edge);
        p.setBrush(body);
        // The top ridge and the flash are drawn before the body, which then covers their lower
        // edges.
        p.drawRoundedRect(QRectF(38, 18, 52, 26), 6, 6);
        p.setBrush(QColor(214, 64, 50));
        p.drawRoundedRect(QRectF(12, 24, 20, 14), 3, 3);
        p.setBrush(body);
        p.drawRoundedRect(QRectF(6, 32, 116, 82), 14, 14);
        p.setBrush(QColor(255, 246, 200));
        p.drawRoundedRect(QRectF(94, 42, 18, 11), 2, 2);

        // The lens is built from rings drawn outward to inward: a light rim, a dark ring, glass
        // with an off-centre radial gradient, and a translucent highlight.
        const QPointF lens(64, 76);
        p.setBrush(QColor(206, 212, 222));
        p.drawEllipse(lens, 32, 32);
        p.setBrush(QColor(30, 36, 48));
        p.drawEllipse(lens, 23, 23);
        QRadialGradient glass(lens + QPointF(-5, -6), 20);
        glass.setColorAt(0, QColor(120, 180, 240));
        glass.setColorAt(1, QColor(20, 50, 110));
        p.setPen(Qt::NoPen);
        p.setBrush(glass);
        p.drawEllipse(lens, 17, 17);
        p.setBrush(QColor(255, 255, 255, 200));
        p.drawEllipse(lens + QPointF(-7, -7), 5, 4);
    });
}

// About: the information sign.
QImage aboutPicture()
{
    return picture([](QPainter& p) {
        QRadialGradient disc(QPointF(50, 44), 70);
        disc.setColorAt(0, QColor(110, 178, 240));
        disc.setColorAt(1, QColor(30, 92, 172));
        p.setPen(QPen(QColor(18, 60, 120), 4));
        p.setBrush(disc);
        p.drawEllipse(QRectF(6, 6, 116, 116));
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(64, 35), 11, 11);
        QPainterPath stem;
        // The stem is one closed polygon: the top with a serif to the left, the shaft, and a wider
        // foot. It is filled with the same white brush as the dot, and the pen is off.
        stem.moveTo(48, 54);
        stem.lineTo(74, 54);
        stem.lineTo(74, 94);
        stem.lineTo(82, 94);
        stem.lineTo(82, 104);
        stem.lineTo(46, 104);
        stem.lineTo(46, 94);
        stem.lineTo(54, 94);
        stem.lineTo(54, 64);
        stem.lineTo(48, 64);
        stem.closeSubpath();
        p.drawPath(stem);
    });
}

// The default player picture: a person's head and shoulders.
QImage userPicture()
{
    return picture([](QPainter& p) {
        QLinearGradient cloth(0, 10, 0, 124);
        cloth.setColorAt(0, QColor(140, 160, 188));
        cloth.setColorAt(1, QColor(66, 86, 118));
        p.setPen(QPen(QColor(44, 60, 86), 3));
        p.setBrush(cloth);
        QPainterPath shoulders;
        shoulders.moveTo(10, 124);
        // Two cubic curves trace the shoulders from the bottom-left to the bottom-right corner.
        // The head ellipse is drawn afterwards, so it overlaps them.
        shoulders.cubicTo(10, 88, 34, 74, 64, 74);
        shoulders.cubicTo(94, 74, 118, 88, 118, 124);
        shoulders.closeSubpath();
        p.drawPath(shoulders);
        p.drawEllipse(QPointF(64, 40), 25, 28);
    });
}

// The statistics mark: a cup. The heads-up display squeezes it into 25x43,
// so it is drawn in a 100x172 frame of that shape and stretched to the square.
QImage trophyPicture()
{
    return picture([](QPainter& p) {
        // The scale maps 100x172 onto 128x128: 1.28 across and about 0.744 down. 100:172 is the
        // same ratio as 25:43, so the squeeze in the display restores the proportions.
        p.scale(pictureSize / 100.0, pictureSize / 172.0);
        const QColor outline(110, 70, 0);
        QLinearGradient gold(18, 0, 82, 0);
        gold.setColorAt(0, QColor(196, 136, 18));
        gold.setColorAt(0.38, QColor(255, 232, 120));
        gold.setColorAt(1, QColor(176, 112, 8));

        // side takes the values -1 and 1, which mirrors one handle to each side. Each handle is
        // stroked wide and dark, then narrow and light, for an outlined band. The handles come
        // before the cup, so the cup covers their inner ends.
        for (int side = -1; side <= 1; side += 2) {
            QPainterPath handle;
            handle.moveTo(50 + side * 24, 22);
            handle.cubicTo(50 + side * 46, 18, 50 + side * 44, 62, 50 + side * 14, 76);
            p.strokePath(handle, outlinePen(outline, 11));
            p.strokePath(handle, outlinePen(QColor(236, 184, 50), 5));
        }

        QPainterPath bowl;
        bowl.moveTo(18, 6);
        bowl.lineTo(82, 6);
        bowl.cubicTo(82, 70, 66, 94, 56, 100);
        bowl.lineTo(44, 100);
        bowl.cubicTo(34, 94, 18, 70, 18, 6);
        bowl.closeSubpath();
        QPainterPath stem;
        stem.addRect(QRectF(44, 98, 12, 26));
        stem.addEllipse(QRectF(36, 106, 28, 12));
        stem.addRoundedRect(QRectF(28, 122, 44, 14), 3, 3);
        // Uniting the bowl with the stem, knot and foot gives one path, so a single outline
        // surrounds the whole cup without inner seams.
        QPainterPath cup = bowl.united(stem);
        p.setPen(outlinePen(outline, 4));
        p.setBrush(gold);
        p.drawPath(cup);

        p.setBrush(QColor(120, 72, 36));
        p.drawRoundedRect(QRectF(16, 136, 68, 32), 4, 4);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(240, 200, 90));
        p.drawRect(QRectF(32, 145, 36, 14));

        QPainterPath star;
        // The ten points alternate between radii 15 and 6.5, starting at 90 degrees (straight up)
        // and going 36 degrees each step. The y offset is stretched by 1.15. The first point
        // starts the path and each later one extends it.
        for (int i = 0; i < 10; ++i) {
            const qreal a = qDegreesToRadians(90.0 + 36.0 * i);
            const qreal r = i % 2 ? 6.5 : 15.0;
            const QPointF point(50 + r * qCos(a), 44 - r * qSin(a) * 1.15);
            i ? star.lineTo(point) : star.moveTo(point);
        }
        star.closeSubpath();
        p.fillPath(star, QColor(255, 250, 214));
        p.strokePath(star, outlinePen(outline, 2));
    });
}

// The window icon: one box of a Sudoku board with a few digits in it.
QImage iconPicture()
{
    // The icon is 64x64, not the 128 square. It is drawn directly with paintImage.
    return paintImage(64, 64, [](QPainter& p) {
        const QRectF box(2, 2, 60, 60);
        QLinearGradient cell(box.topLeft(), box.bottomRight());
        cell.setColorAt(0, QColor(223, 243, 252));
        cell.setColorAt(1, QColor(140, 210, 250));
        p.setPen(Qt::NoPen);
        p.setBrush(cell);
        p.drawRoundedRect(box, 7, 7);
        p.setPen(QPen(QColor(0, 0, 51), 2));
        // Lines at one and two thirds divide the box into a 3x3 grid. i runs from 1 to 2, so no
        // line is drawn over the border.
        for (int i = 1; i < 3; ++i) {
            const qreal at = box.left() + box.width() * i / 3;
            p.drawLine(QPointF(at, box.top()), QPointF(at, box.bottom()));
            p.drawLine(QPointF(box.left(), at), QPointF(box.right(), at));
        }
        p.setPen(QPen(QColor(0, 0, 51), 3));
        p.setBrush(Qt::NoBrush);
        // The rounded border is inset by half a pixel so that its stroke stays inside the image.
        p.drawRoundedRect(box.adjusted(0.5, 0.5, -0.5, -0.5), 7, 7);

        const struct { int x, y; const char* digit; QColor colour; } digits[] = {
            {0, 0, "5", QColor(226, 10, 6)}, {2, 0, "3", QColor(226, 10, 6)},
            {1, 1, "7", QColor(0, 0, 8)},    {0, 2, "9", QColor(226, 10, 6)},
            {2, 2, "1", QColor(0, 0, 8)},
        };
        const QFont font = fontOf("DejaVu Sans", 16, true);
        // x and y are cell indices from 0 to 2, so the centre is the middle of that third. For x =
        // 2: 2 + 60 * 2.5 / 3 = 52.
        for (const auto& d : digits) {
            const QPointF centre(box.left() + box.width() * (d.x + 0.5) / 3,
                                 box.top() + box.height() * (d.y + 0.5) / 3);
            p.fillPath(centredText(d.digit, font, centre), d.colour);
        }
    });
}

// --- contact sheet --------------------------------------------------------------

// One board cell as the game paints it, in its own 50x50 coordinates.
void paintCell(QPainter& p, const QImage& image, const QString& glyph, bool given, bool focused)
{
    // The gradient runs diagonally from (8.33, 8.33) to (41.67, 41.67) in the cell's 50x50
    // coordinates. A given cell changes the start colour and focus changes the end colour.
    QLinearGradient gradient(50.0 / 6, 50.0 / 6, 250.0 / 6, 250.0 / 6);
    gradient.setColorAt(0, given ? QColor(170, 218, 238) : QColor(223, 243, 252));
    gradient.setColorAt(1, focused ? QColor(100, 200, 255) : QColor(223, 243, 252));
    p.setPen(QPen(QColor(0, 0, 51), 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    p.setBrush(gradient);
    p.drawRect(QRect(0, 0, 50, 50));
    // A null image skips the picture, which lets paintMarks draw an empty focused cell. The
    // picture and the glyph both use the same 40x40 area, inset by 5.
    if (!image.isNull())
        p.drawImage(QRectF(5, 5, 40, 40), image);
    if (!glyph.isEmpty()) {
        QFont font;
        font.setPixelSize(30);
        font.setWeight(given ? QFont::Normal : QFont::Bold);
        p.setFont(font);
        p.setPen(given ? QColor(255, 5, 1) : QColor(0, 0, 8));
        p.drawText(QRect(5, 5, 40, 40), Qt::AlignCenter | Qt::AlignJustify, glyph);
    }
}

// A focused cell with pencil marks: images, and digits on top when asked.
void paintMarks(QPainter& p, const std::vector<QImage>& digits, bool withDigits)
{
    // The nine marks sit in a 3x3 grid of 14-pixel squares at a 15-pixel pitch, offset by 3. For n
    // = 5: (15*1 + 3, 15*1 + 3) = (18, 18).
    paintCell(p, QImage(), QString(), false, true);
    for (int n = 1; n <= 9; ++n) {
        const QRectF mark(15 * ((n - 1) % 3) + 3, 15 * ((n - 1) / 3) + 3, 14, 14);
        p.drawImage(mark, digits[n - 1]);
        if (withDigits) {
            QFont font;
            font.setPixelSize(12);
            // Odd digits are drawn bold in one colour and even digits plain in another.
            font.setWeight(n % 2 ? QFont::Bold : QFont::Normal);
            p.setFont(font);
            p.setPen(n % 2 ? QColor(3, 73, 104) : QColor(87, 106, 114));
            p.drawText(mark, Qt::AlignCenter, QString::number(n));
        }
    }
}

// A labelled piece of the contact sheet. size covers only what draw paints; contactSheet adds the
// label's height above it.
struct Block
{
    QString label;
    QSize size;
    std::function<void(QPainter&)> draw;
};

// A cell at zoom 3 above the same cell at zoom 1, plain, focused and with
// each glyph the game may draw on it.
Block cellBlock(const QString& label, const QImage& image, const QStringList& glyphs)
{
    // At least two cells are drawn, so a picture without glyphs still shows both plain and
    // focused. The width is the larger of the 150-pixel zoomed cell plus spacing and 53 per cell.
    // With four glyphs that is 212.
    const int cells = qMax(2, int(glyphs.size()));
    // The lambda captures by value, because it is stored in the Block and runs later, in
    // contactSheet, after the arguments are gone.
    return {label, QSize(qMax(156, 53 * cells), 214), [=](QPainter& p) {
        p.save();
        p.scale(3, 3);
        // glyphs.value() gives an empty string past the list's end, so a missing glyph just draws
        // the cell without text.
        paintCell(p, image, glyphs.value(0), false, false);
        p.restore();
        int x = 0;
        for (int i = 0; i < cells; ++i) {
            p.save();
            // The zoom-1 row starts at 162, just below the 150-pixel zoomed cell. Cell 1 is the
            // focused one.
            p.translate(x, 162);
            paintCell(p, image, glyphs.value(i), false, i == 1);
            p.restore();
            x += 53;
        }
    }};
}

Block marksBlock(const std::vector<QImage>& digits, bool withDigits)
{
    return {withDigits ? "marks + digits" : "marks", QSize(156, 214), [=](QPainter& p) {
        p.save();
        p.scale(3, 3);
        paintMarks(p, digits, withDigits);
        p.restore();
        p.translate(0, 162);
        paintMarks(p, digits, withDigits);
    }};
}

// The statistics row of the heads-up display at level 5, on the white scene.
Block marksRowBlock(const QString& label, const QImage& mark)
{
    // The row is drawn twice, at scale 1 from y 4 and at scale 3 from y 54. The 25-pixel slots sit
    // 20 apart, so neighbours overlap by 5. At scale 3 the row ends at 54 + 129 = 183, inside the
    // 190 height.
    return {label, QSize(350, 190), [=](QPainter& p) {
        p.fillRect(QRect(0, 0, 350, 190), Qt::white);
        for (int scale = 1; scale <= 3; scale += 2) {
            p.save();
            p.translate(0, scale == 1 ? 4 : 54);
            p.scale(scale, scale);
            for (int i = 0; i < 5; ++i)
                p.drawImage(QRectF(5 + 20 * i, 0, 25, 43), mark);
            p.restore();
        }
    }};
}

Block iconBlock(const QImage& icon)
{
    return {"icon.png", QSize(240, 80), [=](QPainter& p) {
        p.fillRect(QRect(0, 0, 240, 80), QColor(236, 236, 236));
        p.fillRect(QRect(120, 0, 120, 80), QColor(60, 64, 72));
        // The icon is shown on a light half and a dark half, each at 64, 32 and 16 pixels.
        for (int side = 0; side < 2; ++side) {
            const int left = side * 120 + 4;
            p.drawImage(QRectF(left, 8, 64, 64), icon);
            p.drawImage(QRectF(left + 70, 8, 32, 32), icon);
            p.drawImage(QRectF(left + 70, 48, 16, 16), icon);
        }
    }};
}

QImage contactSheet(const std::vector<Block>& blocks)
{
    const int width = 1300;
    const int margin = 12;
    const int labelHeight = 18;
    struct Placed { const Block* block; QPoint at; };
    std::vector<Placed> placed;
    // Blocks are placed left to right. A block that would cross the right margin starts a new row,
    // which goes below the tallest block of the row before it, label included. rowHeight adds
    // labelHeight, so each row has room for its labels.
    int x = margin, y = margin, rowHeight = 0;
    for (const Block& block : blocks) {
        if (x + block.size.width() > width - margin) {
            x = margin;
            y += rowHeight + margin;
            rowHeight = 0;
        }
        // placed keeps pointers into blocks. They are used only inside the paintImage call below,
        // while blocks still exists.
        placed.push_back({&block, QPoint(x, y)});
        x += block.size.width() + margin;
        rowHeight = qMax(rowHeight, block.size.height() + labelHeight);
    }
    // The height is known only after the layout pass, so the sheet is painted after it: the last
    // row's bottom plus one margin.
    return paintImage(width, y + rowHeight + margin, [&](QPainter& p) {
        p.fillRect(p.viewport(), QColor(250, 250, 250));
        p.setFont(fontOf("DejaVu Sans", 12, false));
        for (const Placed& item : placed) {
            p.setPen(Qt::black);
            // The label's baseline is 12 pixels down. The block is translated 18 pixels down, so
            // it starts below the label.
            p.drawText(item.at + QPoint(0, 12), item.block->label);
            p.save();
            p.translate(item.at + QPoint(0, labelHeight));
            item.block->draw(p);
            p.restore();
        }
    });
}

// A failed write is reported and returns false without stopping the caller, so main goes on
// writing the other files.
bool save(const QImage& image, const QString& path)
{
    // Quality 0 asks for the strongest compression, to keep the files small.
    // An opaque picture is written without alpha and loads opaque.
    const QImage written = image.hasAlphaChannel() ? image.convertToFormat(QImage::Format_ARGB32) : image;
    // Converting to ARGB32 un-premultiplies the alpha before PNG encoding.
    if (written.save(path, "PNG", 0))
        return true;
    std::fprintf(stderr, "make-images: cannot write %s\n", qPrintable(QDir::toNativeSeparators(path)));
    return false;
}

} // namespace

int main(int argc, char* argv[])
{
    // Text is drawn through the platform's fonts, so a GUI application is
    // needed, but never a screen.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The platform is chosen when the application is constructed, so the environment variable must
    // be set before this line. A value the caller already set is kept.
    QGuiApplication app(argc, argv);
    // The usage error exits with 2, kept apart from the 1 used for failed writes.
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: make-images <repository> [contact-sheet.png]\n");
        return 2;
    }
    const QDir repository(QString::fromLocal8Bit(argv[1]));
    // mkpath also succeeds when the folder already exists, so existing bri/ and imgs/ are reused
    // and overwritten.
    if (!repository.mkpath("bri") || !repository.mkpath("imgs")) {
        std::fprintf(stderr, "make-images: cannot create bri/ and imgs/ in %s\n", argv[1]);
        return 1;
    }

    std::vector<QImage> digits;
    for (int digit = 1; digit <= 9; ++digit)
        digits.push_back(digitTile(digit));

    // 20.png embeds the tile for 1. user.png must stay last, because the contact sheet takes it
    // through buttons.back().
    const std::vector<std::pair<QString, QImage>> buttons = {
        {"10.png", displayModePicture()}, {"20.png", digitImagesPicture(digits[0])},
        {"30.png", fontPicture()},        {"40.png", colourPicture()},
        {"50.png", lettersPicture()},     {"60.png", playerNamePicture()},
        {"11.png", csvPicture(true)},     {"21.png", csvPicture(false)},
        {"31.png", printPicture()},       {"41.png", screenshotPicture()},
        {"51.png", aboutPicture()},       {"user.png", userPicture()},
    };
    const QImage trophy = trophyPicture();
    const QImage icon = iconPicture();

    // Each save is combined into written with &=, so one failure does not stop the others but
    // still makes the exit code 1.
    bool written = true;
    for (int digit = 1; digit <= 9; ++digit)
        written &= save(digits[digit - 1], repository.filePath(QString("bri/%1.png").arg(digit)));
    for (const auto& [name, image] : buttons)
        written &= save(image, repository.filePath("bri/" + name));
    written &= save(trophy, repository.filePath("bri/trophy.png"));
    written &= save(icon, repository.filePath("imgs/icon.png"));

    if (argc == 3) {
        // The glyphs the menu cells draw over their pictures: the previewed
        // mode's "1" or "A" on the display mode, the first letter and the
        // first letter of the player's name.
        const std::map<QString, QStringList> glyphs = {
            {"10.png", {"", "", "1", "A"}}, {"50.png", {"A", "A"}}, {"60.png", {"L", "L"}},
        };
        std::vector<Block> blocks;
        // Each digit tile is shown plain, focused, with its digit and with the letter 'A' + digit
        // - 1. Digit 3 gets "C".
        for (int digit = 1; digit <= 9; ++digit)
            blocks.push_back(cellBlock(QString("%1.png (images, +digit, +letter)").arg(digit),
                                       digits[digit - 1],
                                       {"", "", QString::number(digit), QString(QChar('A' + digit - 1))}));
        blocks.push_back(marksBlock(digits, false));
        blocks.push_back(marksBlock(digits, true));
        for (const auto& [name, image] : buttons) {
            // Pictures with no entry in glyphs get an empty list, which cellBlock draws as one
            // plain and one focused cell.
            const auto found = glyphs.find(name);
            blocks.push_back(cellBlock(name, image, found == glyphs.end() ? QStringList() : found->second));
        }
        blocks.push_back(marksRowBlock("trophy.png in the statistics", trophy));
        blocks.push_back(marksRowBlock("user.png as the fallback mark", buttons.back().second));
        blocks.push_back(iconBlock(icon));
        // The sheet is written to the path as given, not under the repository. A failure there
        // also makes the exit code 1.
        written &= save(contactSheet(blocks), QString::fromLocal8Bit(argv[2]));
    }
    return written ? 0 : 1;
}
