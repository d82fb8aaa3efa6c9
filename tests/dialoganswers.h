#ifndef DIALOGANSWERS_H
#define DIALOGANSWERS_H

// Answers to the window's file dialogs and message boxes, given through the
// dialogs' own widgets: the name typed into the file dialog's line edit and
// the dialog accepted, as a player would, so the caption, starting folder and
// filter that the slot passes are what the test sees.

#include "modal.h"

#include <QAbstractButton>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QStringList>
#include <QTimer>

#include <memory>

// What a file dialog showed when it opened.
struct FileDialogSeen
{
    bool opened = false;
    QString title;
    QString folder;
    QString proposedName;
    QStringList filters;
};

// What a message box said, and whether one came at all.
struct MessageSeen
{
    bool shown = false;
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
};

inline QString quotedNames(const QStringList& names)
{
    if (names.size() == 1)
        return names.first();
    QString text;
    for (const QString& name : names)
        text += QLatin1Char('"') + name + QLatin1String("\" ");
    return text.trimmed();
}

// Answers the next file dialog: the names typed in and accepted, or the
// dialog cancelled when there are none. Several names are typed in the
// dialog's quoted form. then, when given, runs after the answer, for a box
// that the slot opens next.
inline void answerFileDialog(const QStringList& names, std::shared_ptr<FileDialogSeen> seen = {},
                             std::function<void()> then = {})
{
    onNextModal([names, seen, then](QWidget* modal) {
        auto* fileDialog = qobject_cast<QFileDialog*>(modal);
        if (!fileDialog) {
            qWarning("answerFileDialog: the modal widget is a %s", modal->metaObject()->className());
            if (auto* other = qobject_cast<QDialog*>(modal))
                other->reject();
            return;
        }
        auto* edit = fileDialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (seen) {
            seen->opened = true;
            seen->title = fileDialog->windowTitle();
            seen->folder = fileDialog->directory().absolutePath();
            seen->proposedName = edit ? edit->text() : QString();
            seen->filters = fileDialog->nameFilters();
        }
        if (then)
            then();
        if (names.isEmpty() || !edit) {
            fileDialog->reject();
            return;
        }
        edit->setText(quotedNames(names));
        // The dialog's own Open or Save button, as the player presses it.
        auto* box = fileDialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
        QPushButton* confirm = nullptr;
        for (QAbstractButton* button : box ? box->buttons() : QList<QAbstractButton*>())
            if (box->buttonRole(button) == QDialogButtonBox::AcceptRole)
                confirm = qobject_cast<QPushButton*>(button);
        if (!confirm || !confirm->isEnabled()) {
            qWarning("answerFileDialog: no enabled Open or Save button for %s", qPrintable(edit->text()));
            fileDialog->reject();
            return;
        }
        confirm->click();
    });
}

inline void answerFileDialog(const QString& name, std::shared_ptr<FileDialogSeen> seen = {},
                             std::function<void()> then = {})
{
    answerFileDialog(name.isEmpty() ? QStringList() : QStringList{name}, std::move(seen), std::move(then));
}

// Reads the next message box and presses its OK button.
inline void answerMessageBox(std::shared_ptr<MessageSeen> seen)
{
    onNextModal([seen](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (!box) {
            qWarning("answerMessageBox: the modal widget is a %s", modal->metaObject()->className());
            if (auto* other = qobject_cast<QDialog*>(modal))
                other->reject();
            return;
        }
        seen->shown = true;
        seen->title = box->windowTitle();
        seen->text = box->text();
        seen->icon = box->icon();
        if (QAbstractButton* ok = box->button(QMessageBox::Ok))
            ok->click();
        else
            box->reject();
    });
}

// Counts the dialogs that open while it lives and cancels each one, so that
// a test can show that a slot asked nothing, or asked as often as it should.
class DialogWatch : public QObject
{
public:
    DialogWatch() { qApp->installEventFilter(this); }
    ~DialogWatch() override { qApp->removeEventFilter(this); }

    int count = 0;
    QStringList classNames;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show) {
            auto* shown = qobject_cast<QDialog*>(watched);
            if (shown && shown->isWindow()) {
                ++count;
                classNames << QString::fromLatin1(shown->metaObject()->className());
                QPointer<QDialog> guarded(shown);
                QTimer::singleShot(0, qApp, [guarded]() {
                    if (guarded)
                        guarded->reject();
                });
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

// Closes a modal dialog that nobody answers, so that a box a test did not
// expect ends as a failure of that test instead of a hang. Answers come
// within milliseconds; a dialog left standing for seconds was unexpected.
class UnansweredDialogGuard : public QObject
{
public:
    UnansweredDialogGuard()
    {
        timer.setInterval(1000);
        QObject::connect(&timer, &QTimer::timeout, this, [this]() { check(); });
        timer.start();
    }

    QStringList closed;

private:
    void check()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || modal != standing) {
            standing = modal;
            ticks = 0;
            return;
        }
        if (++ticks < 3)
            return;
        QString what = QString::fromLatin1(modal->metaObject()->className());
        if (auto* box = qobject_cast<QMessageBox*>(modal))
            what += QLatin1String(": ") + box->text();
        closed << what;
        qWarning("closing a dialog nobody answered: %s", qPrintable(what));
        standing = nullptr;
        ticks = 0;
        if (auto* open = qobject_cast<QDialog*>(modal))
            open->reject();
    }

    QTimer timer;
    QPointer<QWidget> standing;
    int ticks = 0;
};

#endif
