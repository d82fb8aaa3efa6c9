// The tests' dialog answers: an answer reaches the dialog of the test
// function and row that armed it, and no other, so that a check failing
// before its dialog opened cannot answer a later test's dialog.

#include "modal.h"

#include <QDialog>
#include <QTest>

namespace {

// Opens a modal dialog and returns how it ended: accepted by an answer, or
// rejected by the fallback once it has stood for a while unanswered.
int runDialog()
{
    QDialog dialog;
    QTimer::singleShot(500, &dialog, &QDialog::reject);
    return dialog.exec();
}

void armAcceptingAnswer()
{
    onNextModal([](QWidget* modal) {
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->accept();
    });
}

} // namespace

class TestModal : public QObject
{
    Q_OBJECT

private slots:
    void answerReachesItsOwnDialog();
    void answerLeftArmed();
    void laterFunctionIsNotAnswered();
    void rowsKeepTheirAnswers_data();
    void rowsKeepTheirAnswers();
};

void TestModal::answerReachesItsOwnDialog()
{
    armAcceptingAnswer();
    QCOMPARE(runDialog(), int(QDialog::Accepted));
}

// As a test that fails before its dialog opens leaves it.
void TestModal::answerLeftArmed()
{
    armAcceptingAnswer();
}

void TestModal::laterFunctionIsNotAnswered()
{
    QCOMPARE(runDialog(), int(QDialog::Rejected));
}

void TestModal::rowsKeepTheirAnswers_data()
{
    QTest::addColumn<bool>("arm");
    QTest::newRow("arms and opens nothing") << true;
    QTest::newRow("opens a dialog") << false;
}

void TestModal::rowsKeepTheirAnswers()
{
    QFETCH(bool, arm);
    if (arm)
        armAcceptingAnswer();
    else
        QCOMPARE(runDialog(), int(QDialog::Rejected));
}

QTEST_MAIN(TestModal)
#include "tst_modal.moc"
