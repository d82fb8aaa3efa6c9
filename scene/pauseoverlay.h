#ifndef PAUSEOVERLAY_H
#define PAUSEOVERLAY_H

#include <QCoreApplication>
#include <QGraphicsItem>

// The dark square with the "Paused" panel drawn over the board while paused.
class PauseOverlay : public QGraphicsItem
{
    Q_DECLARE_TR_FUNCTIONS(PauseOverlay)

public:
    PauseOverlay();
    ~PauseOverlay() override;

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
};

#endif
