#ifndef PAUSEOVERLAYEVENTFILTER_H
#define PAUSEOVERLAYEVENTFILTER_H

#include <QObject>

class QAction;

// Installed on the scene while paused: swallows the player's input, and a
// double-click unchecks the pause action, which resumes the game.
class PauseOverlayEventFilter : public QObject
{
    Q_OBJECT

public:
    PauseOverlayEventFilter(QObject* parent, QAction* pauseAction);
    ~PauseOverlayEventFilter() override;

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QAction* pauseAction;
};

#endif
