/*
 * Paints the game scene's side panel and keeps the values it shows. Slots called from the game
 * store a value and ask for a repaint of only the rectangle that shows it; paint() later draws
 * everything from the stored fields. Most texts appear only after gameLoaded(true), while the
 * spinner depends only on the busy flag set by calculating(). A timer started by calculating(true)
 * requests spinner repaints until calculating(false) stops it.
 */
#include "sudokuhud.h"

#include <QApplication>
#include <QBrush>
#include <QCoreApplication>
#include <QPainter>
#include <QPen>
#include <QSettings>
#include <QStyleOptionGraphicsItem>
#include <QTimer>

namespace {

QPen hudPen(const QColor& color)
{
    return QPen(QBrush(color), 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}

const QColor textColor(56, 165, 211);
const QColor goodColor(0, 202, 73);
const QColor badColor(226, 6, 30);
const QColor countColor(80, 80, 80);

// A failed load leaves the image as it was, so a fallback loaded first survives.
void loadIfPossible(QImage& image, const QString& path)
{
    QImage loaded;
    if (loaded.load(path))
        image = loaded;
}

} // namespace

SudokuHUD::SudokuHUD()
    : QObject(), QGraphicsItem()
{
    loaded = false;
    name = QStringLiteral("Lirane");

    QSettings settings;
    settings.sync();
    const QString storedName = settings.value(QStringLiteral("hud/hudname")).toString();
    // Only a stored name of two or more characters replaces the default, so an empty or one-letter
    // value keeps the built-in name.
    if (storedName.length() > 1)
        name = storedName;

    elapsedSeconds = 0;
    showValidity = false;
    showSolvability = false;
    showStats = false;
    difficulty = 0;
    busy = false;

    hudFont = QApplication::font();

    const QString imageFolder = QCoreApplication::applicationDirPath() + QStringLiteral("/bri/");
    // trophy.png is tried after user.png, so it wins when both load; if neither loads, the mark
    // image stays null.
    loadIfPossible(markImage, imageFolder + QStringLiteral("user.png"));
    loadIfPossible(markImage, imageFolder + QStringLiteral("trophy.png"));

    // The timer is parented to this item and only starts in calculating(true).
    spinnerTimer = new QTimer(this);
    connect(spinnerTimer, &QTimer::timeout, this, &SudokuHUD::repaintSpinner);
}

SudokuHUD::~SudokuHUD()
{
    spinnerTimer->stop();
    disconnect(spinnerTimer, &QTimer::timeout, this, &SudokuHUD::repaintSpinner);
    delete spinnerTimer;
}

QRectF SudokuHUD::boundingRect() const
{
    return QRectF(0, 0, 150, 455);
}

bool SudokuHUD::isSpinning() const
{
    return spinnerTimer->isActive();
}

QString SudokuHUD::formatDuration(uint seconds)
{
    // Minutes are not folded into hours: 3725 seconds give 62 minutes and 5 seconds, shown as
    // 62:05.
    return QStringLiteral("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

void SudokuHUD::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget*)
{
    // Keeps the clip and the direction below from reaching the items painted
    // after the panel.
    painter->save();
    painter->setClipRect(option ? option->exposedRect : boundingRect(), Qt::ReplaceClip);
    // The rectangles are design coordinates: under a right-to-left language
    // the texts still start at their left edges and read as typed.
    painter->setLayoutDirection(Qt::LeftToRight);

    painter->setFont(hudFont);
    painter->setPen(hudPen(textColor));

    QFont textFont = painter->font();
    textFont.setPointSize(24);
    // The pixel size is set last, so it is the one in force and the texts are 32 pixels high.
    textFont.setPixelSize(32);
    painter->setFont(textFont);

    if (loaded) {
        painter->drawText(durationRect(), Qt::AlignCenter, formatDuration(elapsedSeconds));
        painter->drawText(nameRect(), Qt::AlignLeft | Qt::AlignTop, name);
    }

    if (showValidity && loaded) {
        // Green for a valid board and red otherwise; valid starts true, so the good colour shows
        // until the first signal arrives.
        painter->setPen(hudPen(valid ? goodColor : badColor));
        painter->drawText(validityRect(), Qt::AlignLeft | Qt::AlignVCenter, valid ? tr("V") : tr("x"));
    }

    if (showSolvability && loaded) {
        QFont bold = painter->font();
        bold.setWeight(QFont::Bold);
        painter->setFont(bold);
        painter->setPen(hudPen(solvable ? goodColor : badColor));
        painter->drawText(solvabilityRect(), Qt::AlignLeft | Qt::AlignVCenter, solvable ? tr("S") : tr("X"));
    }

    if (busy) {
        // Every paint while busy turns the blades on, whatever area is repainted.
        static int spinnerAngle = 0;
        // Advances 5 degrees on each paint and wraps at 360, so 355 becomes 0.
        spinnerAngle = (spinnerAngle + 5) % 360;
        painter->setPen(hudPen(textColor));
        painter->setBrush(QBrush(textColor, Qt::SolidPattern));
        const QRectF spinner(spinnerRect());
        // Eight blades 45 degrees apart, each a 30-degree wedge; drawPie takes angles in
        // sixteenths of a degree, hence the factor 16.
        for (int blade = 0; blade < 360; blade += 45)
            painter->drawPie(spinner, (spinnerAngle + blade) * 16, 30 * 16);
    }

    if (showStats && loaded) {
        // At most five marks are drawn. They are 20 pixels apart but 25 wide, so neighbours
        // overlap by 5 pixels, and a difficulty of 0 or below draws none.
        const int marks = qMin(difficulty, 5);
        for (int i = 0; i < marks; ++i)
            painter->drawImage(QRectF(10 + 20 * i, 383, 25, 43), markImage);
        // Starts again from the plain text font, so the bold weight set for the solvability letter
        // does not carry over to the counts.
        QFont countFont = textFont;
        countFont.setWeight(QFont::Normal);
        painter->setFont(countFont);
        painter->setPen(hudPen(countColor));
        painter->drawText(completedRect(), Qt::AlignLeft | Qt::AlignVCenter, QString::number(completed));
        painter->drawText(remainingRect(), Qt::AlignLeft | Qt::AlignVCenter, QString::number(remaining));
    }

    painter->restore();
}

void SudokuHUD::duration(uint duration)
{
    elapsedSeconds = duration;
    // Only the clock's rectangle is repainted; the rest of the panel keeps what it last drew.
    update(durationRect());
}

void SudokuHUD::validity(bool validity)
{
    valid = validity;
    update(validityRect());
}

void SudokuHUD::solvability(bool solvability)
{
    solvable = solvability;
    update(solvabilityRect());
}

void SudokuHUD::stats(int, int completed, int remaining)
{
    this->completed = completed;
    this->remaining = remaining;
    update(completedRect());
    update(remainingRect());
}

void SudokuHUD::gameLoaded(bool gameLoaded)
{
    // Only stores the flag and requests no repaint, so the texts appear or vanish on the next
    // repaint that covers them.
    loaded = gameLoaded;
}

void SudokuHUD::calculating(bool calculating)
{
    if (calculating) {
        spinnerTimer->start(50);
    } else {
        spinnerTimer->stop();
        // The whole panel is repainted after stopping, so no blade is left behind once paint() no
        // longer draws the spinner.
        update(0, 0, 150, 455);
    }
    // paint() checks busy, not the timer; the timer only drives the repaints.
    busy = calculating;
    update(4, 180, 142, 136);
}

void SudokuHUD::repaintSpinner()
{
    // Repaints an area a little larger than spinnerRect(). Each such paint turns the blades 5
    // degrees, so every 50 ms makes about 100 degrees a second.
    update(5, 175, 145, 145);
}

#include "moc_sudokuhud.cpp"
