#ifndef MODAL_H
#define MODAL_H

#include <QApplication>
#include <QByteArray>
#include <QDeadlineTimer>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <functional>

// Which test function and row is running: an answer belongs to the one that
// armed it.
inline QByteArray currentTestCase()
{
    return QByteArray(QTest::currentTestFunction()) + '/' + QByteArray(QTest::currentDataTag());
}

// Runs action once on the next modal widget shown within timeoutMs. The helper
// gives up after that, and as soon as another test function or row is
// running, so an answer whose dialog never opened (a failed check ended its
// test early) cannot answer a later test's dialog.
inline void onNextModal(std::function<void(QWidget*)> action, int timeoutMs = 20000)
{
    struct Poll
    {
        std::function<void(QWidget*)> action;
        QDeadlineTimer deadline;
        QByteArray armedIn;

        void operator()() const
        {
            if (currentTestCase() != armedIn)
                return;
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
    QTimer::singleShot(10, qApp, Poll{std::move(action), QDeadlineTimer(timeoutMs), currentTestCase()});
}

#endif
