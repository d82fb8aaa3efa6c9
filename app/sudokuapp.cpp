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

SudokuApp::~SudokuApp() = default;

bool SudokuApp::event(QEvent* event)
{
    if (event->type() == QEvent::ApplicationDeactivate) {
        event->accept();
        if (mainWindow)
            mainWindow->pauseRunningGame();
        return true;
    }
    return QApplication::event(event);
}
