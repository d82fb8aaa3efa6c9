/*
 * Builds the application, which opens the main window, then runs its event loop.
 */
#include "sudokuapp.h"

int main(int argc, char** argv)
{
    SudokuApp app(argc, argv);
    return app.exec();
}
