#ifndef SUDOKUVIEW_H
#define SUDOKUVIEW_H

#include <QGraphicsView>

class SudokuScene;

// The main window's view of the board; on every resize the scene scales its
// layout to the new size.
class SudokuView : public QGraphicsView
{
    Q_OBJECT

public:
    explicit SudokuView(SudokuScene* scene, QWidget* parent = nullptr);
    ~SudokuView() override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    SudokuScene* sudokuScene;
    // The view's own size at the last fit.
    QSize fittedSize;
};

#endif
