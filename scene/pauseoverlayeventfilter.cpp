/*
 * Decides which scene events stop while paused: returning true keeps input, hover and focus events
 * from every item, a double-click also unchecks the pause action, and anything else goes on as
 * usual.
 */
#include "pauseoverlayeventfilter.h"

#include <QAction>
#include <QEvent>

PauseOverlayEventFilter::PauseOverlayEventFilter(QObject* parent, QAction* pauseAction)
    : QObject(parent), pauseAction(pauseAction)
{
}

PauseOverlayEventFilter::~PauseOverlayEventFilter() = default;

// The watched object is ignored, so the same rules hold wherever the filter is installed.
bool PauseOverlayEventFilter::eventFilter(QObject*, QEvent* event)
{
    switch (event->type()) {
    case QEvent::GraphicsSceneMouseDoubleClick:
        // Unchecking the action resumes the game, which takes the overlay away.
        if (pauseAction)
            pauseAction->setChecked(false);
        // Consumed even without an action, so the double-click never reaches a cell underneath.
        return true;
    case QEvent::KeyPress:
    case QEvent::FocusIn:
    case QEvent::FocusOut:
    case QEvent::GraphicsSceneMouseMove:
    case QEvent::GraphicsSceneMousePress:
    case QEvent::GraphicsSceneMouseRelease:
    case QEvent::GraphicsSceneContextMenu:
    case QEvent::GraphicsSceneHoverEnter:
    case QEvent::GraphicsSceneHoverMove:
    case QEvent::GraphicsSceneHoverLeave:
        return true;
    default:
        return false;
    }
}

#include "moc_pauseoverlayeventfilter.cpp"
