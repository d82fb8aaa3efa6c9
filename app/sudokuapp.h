#ifndef SUDOKUAPP_H
#define SUDOKUAPP_H

#include <QApplication>
#include <QPointer>

class MainWindow;

// The application object: names the settings store, builds the main window
// and pauses the running game whenever the application loses the focus.
class SudokuApp : public QApplication
{
public:
    SudokuApp(int& argc, char** argv);
    ~SudokuApp() override;

protected:
    bool event(QEvent* event) override;

private:
    // The window deletes itself when it is closed; one still open when the
    // event loop has ended goes with the application object.
    QPointer<MainWindow> mainWindow;
};

#endif
