#ifndef NEWGAMEDIALOG_H
#define NEWGAMEDIALOG_H

#include <QDialog>

class QDialogButtonBox;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QSpinBox;
class QVBoxLayout;

// Asks for the difficulty level of the next game.
class NewGameDialog : public QDialog
{
    Q_OBJECT

public:
    explicit NewGameDialog(QWidget* parent = nullptr);
    ~NewGameDialog() override;

    // 0 until OK is pressed, then the level chosen.
    qint32 difficulty;

signals:
    void newGame(int difficulty);
    void noGame();

public slots:
    void accept() override;

private:
    void setupDialog();

    QVBoxLayout* layout;
    QHBoxLayout* row;
    QLabel* label;
    QSpinBox* spinBox;
    QPushButton* cancelButton;
    QPushButton* okButton;
};

#endif
