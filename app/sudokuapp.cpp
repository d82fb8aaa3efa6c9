/*
 * Names the settings store, builds and shows the main window, and quits once the last window
 * closes. The window deletes itself on close, so the focus-loss pause checks the guarded pointer,
 * which then reads null.
 */
#include "sudokuapp.h"

#include "mainwindow.h"

#include <QEvent>

SudokuApp::SudokuApp(int& argc, char** argv)
    : QApplication(argc, argv)
{
    setOrganizationName(QStringLiteral("Marrowby Technologies"));
    setOrganizationDomain(QStringLiteral("brindova.example.org"));
    setApplicationName(QStringLiteral("brindova"));
    connect(this, &QGuiApplication::lastWindowClosed, this, &QCoreApplication::quit);
    mainWindow = new MainWindow(nullptr, Qt::WindowFlags());
    mainWindow->show();
}

// Quit leaves the window open; it goes before the toolkit does.
SudokuApp::~SudokuApp()
{
    delete mainWindow;
}

bool SudokuApp::event(QEvent* event)
{
    if (event->type() == QEvent::ApplicationDeactivate) {
        event->accept();
        if (mainWindow)
            mainWindow->pauseRunningGame();
        // Handled here, so the base class never sees the deactivation.
        return true;
    }
    return QApplication::event(event);
}
