#ifndef SUDOKUELEMENT_H
#define SUDOKUELEMENT_H

#include <QColor>
#include <QFont>
#include <QGraphicsItem>
#include <QImage>
#include <QLinearGradient>
#include <QObject>
#include <QString>

// One cell of the board, or one of the menu-button cells beside it: a 50x50
// square showing either its pencil marks or its final number. It holds a copy
// of what it shows and reports what the player does only through signals.
class SudokuElement : public QObject, public QGraphicsItem
{
    Q_OBJECT
    Q_INTERFACES(QGraphicsItem)

public:
    SudokuElement();

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    QRect getBoundingRectForChoiceByCoords(int x, int y) const;
    QRect getboundingRectForChoice(int number) const;
    QRect finalChoiceRect() const;
    // The pencil mark 1-9 under a scene point, or 0.
    int choiceAt(const QPointF& scenePos) const;
    static QLinearGradient cellGradient();

    bool isGenerated() const;
    void setGenerated(bool generated);
    // Copies the nine flags and repaints the cell; no flags clears the marks.
    void setHints(const char* flags);

    // These store without repainting; the scene repaints what it changed.
    void setDisplayMode(int mode);
    void setLetters(const QString& letters);
    void setColor(const QColor& color);
    void setFont(const QFont& font);
    // An index outside 0-8 is ignored.
    void setImage(int index, const QImage& image);
    void setCoordinates(int x, int y);

    // Read access for the scene and the tests.
    int column() const { return x; }
    int row() const { return y; }
    int finalNumber() const { return finalChoice; }
    bool hasChoice(int number) const { return number >= 1 && number <= 9 && choices[number - 1] != 0; }
    bool isFocused() const { return focused; }
    int currentDisplayMode() const { return displayMode; }
    QString currentLetters() const { return letters; }
    QColor currentColor() const { return color; }
    QFont currentFont() const { return font; }
    QImage image(int index) const { return index >= 0 && index < 9 ? images[index] : QImage(); }

    void showHintsMenu();

signals:
    void enableChoice(int x, int y, int number);
    void disableChoice(int x, int y, int number);
    void setFinalChoice(int x, int y, int number);
    void unsetFinalChoice(int x, int y);
    void loadHints(int x, int y);
    void loadAllHints(int x, int y);
    void selectOtherSudokuElement(int fromX, int fromY, int toX, int toY);
    void reszScene(int fromX, int fromY);

public slots:
    void enableChoice(int number);
    void disableChoice(int number);
    void setFinalChoice(int number);
    void unsetFinalChoice();

protected:
    void hoverEnterEvent(QGraphicsSceneHoverEvent* event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent* event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // The digit, or in the letter modes its letter (empty when there is none).
    QString numberText(int number) const;

    QImage images[9];
    QString letters;
    QFont font;
    QColor color;
    int displayMode = 1;
    int x = -1;
    int y = -1;
    char choices[9] = {};
    int finalChoice = -1;
    bool focused = false;
    bool generated = false;
};

#endif
