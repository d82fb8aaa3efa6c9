#include "newgamedialog.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QVBoxLayout>

NewGameDialog::NewGameDialog(QWidget* parent)
    : QDialog(parent, Qt::Sheet)
{
    setupDialog();
}

NewGameDialog::~NewGameDialog() = default;

void NewGameDialog::setupDialog()
{
    setContextMenuPolicy(Qt::NoContextMenu);
    setModal(true);

    QSettings settings;
    difficulty = 0;

    layout = new QVBoxLayout(this);
    row = new QHBoxLayout;
    layout->addLayout(row);

    auto* buttons = new QDialogButtonBox(Qt::Horizontal, this);
    cancelButton = buttons->addButton(tr("Cancel"), QDialogButtonBox::RejectRole);
    okButton = buttons->addButton(tr("OK!"), QDialogButtonBox::AcceptRole);
    okButton->setDefault(true);
    layout->addWidget(buttons);

    label = new QLabel(tr("Difficulty level"), this);
    row->addWidget(label, 0, Qt::AlignLeft);

    spinBox = new QSpinBox(this);
    spinBox->setMinimum(1);
    spinBox->setMaximum(5);
    spinBox->setSingleStep(1);
    // A stored value that is no number reads as 0; the spin box clamps it.
    spinBox->setValue(settings.value(QStringLiteral("difficulty"), 1).toInt());
    row->addWidget(spinBox, 0, Qt::AlignRight);

    connect(buttons, &QDialogButtonBox::accepted, this, &NewGameDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &NewGameDialog::reject);
}

void NewGameDialog::accept()
{
    difficulty = spinBox->value();

    QSettings settings;
    settings.sync();
    settings.setValue(QStringLiteral("difficulty"), difficulty);
    settings.sync();

    // Closing a visible dialog rejects it; the main window's gquit() then
    // sees a level and lets the program run on.
    close();
    emit newGame(difficulty);
}

#include "moc_newgamedialog.cpp"
