#ifndef MODAL_H
#define MODAL_H

#include <QApplication>
#include <QDeadlineTimer>
#include <QTimer>
#include <QWidget>

#include <functional>

// Runs action once on the next modal widget shown within timeoutMs. The helper
// gives up after that, so a dialog that never opened cannot leave a pending
// answer behind for a later test's dialog.
inline void onNextModal(std::function<void(QWidget*)> action, int timeoutMs = 20000)
{
    struct Poll
    {
        std::function<void(QWidget*)> action;
        QDeadlineTimer deadline;

        void operator()() const
        {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                action(modal);
                return;
            }
            if (deadline.hasExpired()) {
                qWarning("onNextModal: no modal dialog appeared in time");
                return;
            }
            QTimer::singleShot(10, qApp, *this);
        }
    };
    QTimer::singleShot(10, qApp, Poll{std::move(action), QDeadlineTimer(timeoutMs)});
}

#endif
