#include "mainwindow.h"

#include "newgamedialog.h"
#include "sudokugame.h"
#include "sudokuhud.h"
#include "sudokuscene.h"
#include "sudokuview.h"

#include "board.h"
#include "exception.h"

#include <QAction>
#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QInputDialog>
#include <QKeySequence>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QSaveFile>
#include <QScreen>
#include <QSettings>
#include <QTextStream>
#include <QTranslator>

namespace {

// The file dialogs take a path as it stands; a leading "~" is the player's
// home folder.
QString homeExpanded(const QString& path)
{
    if (path == QLatin1String("~") || path.startsWith(QLatin1String("~/")))
        return QDir::homePath() + path.mid(1);
    return path;
}

// A display switch stored as anything but a truth value reads as on, its
// default.
bool storedSwitch(const QSettings& settings, const QString& key)
{
    const QVariant value = settings.value(key, true);
    if (value.typeId() == QMetaType::Bool)
        return value.toBool();
    const QString text = value.toString().trimmed().toLower();
    return text != QLatin1String("false") && text != QLatin1String("0");
}

// Every setting is written with the store synchronised on both sides.
void writeSetting(const QString& key, const QVariant& value)
{
    QSettings settings;
    settings.sync();
    settings.setValue(key, value);
    settings.sync();
}

} // namespace

MainWindow::MainWindow(QWidget* parent, Qt::WindowFlags flags)
    : QMainWindow(parent, flags)
{
    pauseAct = nullptr;
    hudMenu = nullptr;
    installStartupTranslators();
    setupMenus();
    game = nullptr;
    scene = new SudokuScene(pauseAct);
    enableGameActions(false);
    view = new SudokuView(scene, nullptr);
    view->setEnabled(false);
    view->adjustSize();
    setCentralWidget(view);
    setupWindow();
    connectSignals();
    setAttribute(Qt::WA_DeleteOnClose);
    showMaximized();
    pauseRunningGame();
    spawnNewGameDialog();
}

// The scene and its games go with the window, so that a generation still
// running when the program ends is waited for rather than cut off.
MainWindow::~MainWindow()
{
    delete view;
    view = nullptr;
    SudokuGame* installed = scene->currentGame();
    SudokuGame* waiting = scene->waitingGame();
    delete scene;
    delete waiting;
    delete installed;
}

// ---------------------------------------------------------------------------
// Construction steps

void MainWindow::installStartupTranslators()
{
    // A catalogue that does not load is installed all the same and
    // translates nothing. Catalogues are never removed; the application
    // owns them, so they go only when the program ends.
    auto* qtTranslator = new QTranslator(QCoreApplication::instance());
    (void)qtTranslator->load(QLatin1String("qt_") + QLocale::system().name());
    QCoreApplication::installTranslator(qtTranslator);

    auto* english = new QTranslator(QCoreApplication::instance());
    (void)english->load(QStringLiteral("./translations/English.qm"));
    QCoreApplication::installTranslator(english);

    if (tr("LTR") == QLatin1String("RTL"))
        setLayoutDirection(Qt::RightToLeft);
}

void MainWindow::restoreLanguage()
{
    QSettings settings;
    const QString saved = settings.value(QStringLiteral("hud/lang")).toString();
    if (saved.length() <= 1)
        return;
    auto* translator = new QTranslator(QCoreApplication::instance());
    (void)translator->load(QCoreApplication::applicationDirPath() + QLatin1String("/translations/")
                           + saved);
    QCoreApplication::installTranslator(translator);
    setLayoutDirection(tr("LTR") == QLatin1String("RTL") ? Qt::RightToLeft : Qt::LeftToRight);
}

void MainWindow::setupMenus()
{
    mainMenu = menuBar()->addMenu(tr("brindova"));
    restoreLanguage();

    QSettings settings;
    settings.sync();
    const bool showValidity = storedSwitch(settings, QStringLiteral("hud/validity"));
    const bool showSolvability = storedSwitch(settings, QStringLiteral("hud/solvability"));
    const bool showStats = storedSwitch(settings, QStringLiteral("hud/stats"));

    validityAct = mainMenu->addAction(tr("Show validity"));
    validityAct->setCheckable(true);
    validityAct->setChecked(showValidity);

    solvabilityAct = mainMenu->addAction(tr("Show solvability"));
    solvabilityAct->setCheckable(true);
    solvabilityAct->setChecked(showSolvability);

    statsAct = mainMenu->addAction(tr("Show statistics"));
    statsAct->setCheckable(true);
    statsAct->setChecked(showStats);

    newGameAct = mainMenu->addAction(tr("New game"));
    connect(newGameAct, &QAction::triggered, this, &MainWindow::spawnNewGameDialog);
    addAction(newGameAct);

    pauseAct = mainMenu->addAction(tr("Pause game"));
    pauseAct->setCheckable(true);
    pauseAct->setChecked(false);

    resetAct = mainMenu->addAction(tr("Reset game"));

    solveAct = mainMenu->addAction(tr("Solve game"));
    connect(solveAct, &QAction::triggered, this, &MainWindow::solveGame);

    languagesAct = mainMenu->addAction(tr("Languages  "));
    connect(languagesAct, &QAction::triggered, this, &MainWindow::chngLang);

    quitAct = mainMenu->addAction(tr("Quit"));
    connect(quitAct, &QAction::triggered, qApp, &QCoreApplication::quit);
}

void MainWindow::setupWindow()
{
    setWindowIcon(QIcon(QStringLiteral("./imgs/icon.png")));
    setWindowIconText(QStringLiteral("brindova"));

    // Centred on the whole desktop, its origin left out; shown maximised
    // right after, so this is the restored geometry.
    const QRect desktop = QGuiApplication::primaryScreen()->virtualGeometry();
    setGeometry((desktop.width() - 576) / 2, (desktop.height() - 459) / 2, 576, 459);
}

void MainWindow::connectSignals()
{
    setAnimated(false);
    connect(scene, &SudokuScene::gameIsActive, this, &MainWindow::enableGameActions);
    connect(validityAct, &QAction::toggled, scene, &SudokuScene::validityEnabled);
    connect(solvabilityAct, &QAction::toggled, scene, &SudokuScene::solvabilityEnabled);
    connect(statsAct, &QAction::toggled, scene, &SudokuScene::statsEnabled);
}

// The live switch actions are those of setupMenus().
void MainWindow::addHudToggles()
{
}

void MainWindow::pauseRunningGame()
{
    if (pauseAct && game && !game->isFinished())
        pauseAct->setChecked(true);
}

// ---------------------------------------------------------------------------
// The new-game road

void MainWindow::spawnNewGameDialog()
{
    pauseRunningGame();
    dialog = new NewGameDialog(this);
    dialog->show();
    connect(dialog, &NewGameDialog::newGame, this, qOverload<int>(&MainWindow::newGame));
    connect(dialog, &QDialog::rejected, this, &MainWindow::gquit);
}

void MainWindow::newGame(int difficulty)
{
    if (dialog) {
        disconnect(dialog, &NewGameDialog::newGame, this, qOverload<int>(&MainWindow::newGame));
        dialog->close();
    }
    newGame(new SudokuGame(difficulty), false);
    activateWindow();
    raise();
}

void MainWindow::newGame(SudokuGame* handedOver, bool isLoaded)
{
    view->setEnabled(true);
    if (game) {
        // Resumes the old game, so its overlay is gone before the hand-over.
        pauseAct->setChecked(false);
        wireGame(game, false);
    }
    game = handedOver ? handedOver : new SudokuGame(1);
    scene->setGame(game);
    wireGame(game, true);

    if (isLoaded) {
        validityAct->setChecked(game->validitySwitch);
        solvabilityAct->setChecked(game->solvabilitySwitch);
        statsAct->setChecked(game->statsSwitch);
    }
    scene->validityEnabled(validityAct->isChecked());
    scene->solvabilityEnabled(solvabilityAct->isChecked());
    scene->statsEnabled(statsAct->isChecked());
}

// The window's connections to one game, made on the hand-over and removed
// on the next one. The validity request, which no game emits, and the pause
// carried into play, which goes with its game, are only made.
void MainWindow::wireGame(SudokuGame* target, bool on)
{
    const auto link = [on](auto... args) {
        if (on)
            QObject::connect(args...);
        else
            QObject::disconnect(args...);
    };
    link(target, &SudokuGame::finished, this, &MainWindow::gameFinished);
    link(pauseAct, &QAction::toggled, target, &SudokuGame::pause);
    link(resetAct, &QAction::triggered, target, &SudokuGame::reset);
    if (on)
        connect(target, &SudokuGame::tglvalidity, this, &MainWindow::gval);
    link(target, &SudokuGame::gaboutd, scene, &SudokuScene::moveElements);
    link(target, &SudokuGame::loadImages, this, &MainWindow::loadImages);
    link(target, &SudokuGame::csvInd, this, &MainWindow::importBoardFromCSV);
    link(target, &SudokuGame::csvExp, this, &MainWindow::exportBoardToCSV);
    link(target, &SudokuGame::gprint, this, &MainWindow::print);
    link(target, &SudokuGame::gshot, this, &MainWindow::screenshot);
    link(target, &SudokuGame::userPic, this, &MainWindow::userPic);

    // A pause asked for while the puzzle is dug (Pause game, a dialog, the
    // window losing the focus) reaches a game that has no clock yet, which
    // ignores it; the game starts paused instead, so that the check mark and
    // the clock agree. Queued, because the clock exists only once the game's
    // start of play has run to its end.
    if (on)
        connect(target, &SudokuGame::ready, target, [this, target]() {
            if (target == game && pauseAct->isChecked())
                target->pause(true);
        }, Qt::QueuedConnection);
}

void MainWindow::enableGameActions(bool enable)
{
    pauseAct->setEnabled(enable);
    resetAct->setEnabled(enable);
    solveAct->setEnabled(enable);
    validityAct->setEnabled(enable);
    solvabilityAct->setEnabled(enable);
    statsAct->setEnabled(enable);
}

void MainWindow::solveGame()
{
    game->reset();
    game->solve();
}

void MainWindow::gquit()
{
    if (dialog->difficulty == 0 && !game)
        QCoreApplication::quit();
}

// ---------------------------------------------------------------------------
// Small slots

void MainWindow::gval()
{
    if (validityAct->isChecked()) {
        validityAct->setChecked(false);
        scene->validityEnabled(false);
    } else {
        validityAct->setChecked(true);
        scene->validityEnabled(true);
    }
}

void MainWindow::about()
{
    scene->moveElements();
}

void MainWindow::gmenu()
{
    if (hudMenu)
        hudMenu->setVisible(true);
    mainMenu->setVisible(true);
}

void MainWindow::fullScreen(bool enabled)
{
    if (enabled)
        showFullScreen();
    else
        showNormal();
}

// ---------------------------------------------------------------------------
// Board files, screenshot and printing

void MainWindow::importBoardFromCSV()
{
    pauseRunningGame();
    const QString fileName = QFileDialog::getOpenFileName(
        this, tr("Open file"), homeExpanded(QStringLiteral("~/")), QStringLiteral("(*.csv)"));
    if (fileName.isEmpty())
        return;

    // A folder, a device or a pipe is no board file, and reading a pipe could
    // stall the window for good.
    auto* board = new Board;
    if (QFileInfo(fileName).isFile()
        && board->importCSV(QFile::encodeName(fileName).toStdString())) {
        newGame(new SudokuGame(board), false);
        return;
    }
    delete board;
    QMessageBox::warning(this, tr("Invalid format"), tr("Invalid format"), QMessageBox::Ok);
}

void MainWindow::exportBoardToCSV()
{
    pauseRunningGame();
    // The generator is still writing the board of a game without givens.
    if (!game || !game->generatedBoard())
        return;
    const QString fileName = QFileDialog::getSaveFileName(
        this, tr("Save file"), homeExpanded(QStringLiteral("~/brindova.csv")), tr("*.csv"));
    if (fileName.isEmpty())
        return;
    try {
        game->board()->exportCSV(QFile::encodeName(fileName).toStdString());
    } catch (const FileIOException& failure) {
        // The player's words, not the engine's: the file and, where the
        // system gives one, why.
        const QString path = QDir::toNativeSeparators(fileName);
        QString reason = QString::fromLocal8Bit(failure.reason).trimmed();
        if (reason.endsWith(QLatin1Char('.')))
            reason.chop(1);
        const QString text = reason.isEmpty()
                                 ? tr("The board could not be written to %1.").arg(path)
                                 : tr("The board could not be written to %1: %2.").arg(path, reason);
        QMessageBox::warning(this, tr("Save file"), text, QMessageBox::Ok);
    }
}

void MainWindow::screenshot()
{
    pauseRunningGame();
    const QString fileName = QFileDialog::getSaveFileName(
        this, tr("Save image file"), homeExpanded(QStringLiteral("~/brindova.png")), tr("*.png"));
    if (fileName.isEmpty())
        return;

    QImage image(559, 449, QImage::Format_ARGB32);
    // The view's background, so the gaps between the cells look as on screen.
    image.fill(QColor(170, 218, 238));
    QPainter painter(&image);
    scene->renderTo(&painter, QRectF());
    painter.end();

    // Encoded first and written whole, so a failed save never leaves the
    // player a cut-off file where an older picture was.
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    QSaveFile file(fileName);
    // A picture the player may replace in a folder that takes no new file is
    // written in place, as the board files are.
    file.setDirectWriteFallback(true);
    const bool saved = image.save(&buffer, "PNG") && file.open(QIODevice::WriteOnly)
                       && file.write(png) == png.size() && file.commit();
    if (!saved)
        QMessageBox::warning(
            this, tr("Save image file"),
            tr("The image could not be saved as %1.").arg(QDir::toNativeSeparators(fileName)),
            QMessageBox::Ok);
}

void MainWindow::print()
{
    pauseRunningGame();
    QPrinter printer(QPrinter::ScreenResolution);
    auto* printDialog = new QPrintDialog(&printer, this);
    printDialog->setWindowTitle(tr("Print"));
    if (printDialog->exec() == QDialog::Accepted) {
        QPainter painter(&printer);
        scene->renderTo(&painter, QRectF());
        painter.end();
    }
    delete printDialog;
}

void MainWindow::loadGame()
{
    pauseRunningGame();
    const QString fileName = QFileDialog::getOpenFileName(
        this, QStringLiteral("Open a Sudoku Game"), homeExpanded(QStringLiteral("~/Documents")),
        QStringLiteral("Sudoku saved game (*.sud)"));
    if (fileName.isEmpty())
        return;

    auto* loaded = new SudokuGame(1);
    // A pipe or a device would block the window or never end.
    if (QFileInfo(fileName).isFile() && loaded->load(fileName)) {
        newGame(loaded, true);
        return;
    }
    delete loaded;
    QMessageBox::warning(
        this, QStringLiteral("Failed opening saved game"),
        QStringLiteral("The saved game could not be opened. Perhaps the file is corrupt?"),
        QMessageBox::Ok);
}

void MainWindow::saveGame()
{
    pauseRunningGame();
    // The generator is still writing the board of a game without givens.
    if (!game || !game->generatedBoard())
        return;
    const QString fileName = QFileDialog::getSaveFileName(
        this, QStringLiteral("Save a Sudoku Game"),
        homeExpanded(QStringLiteral("~/Documents/untitled.sud")),
        QStringLiteral("Sudoku saved game (*.sud)"));
    if (fileName.isEmpty())
        return;
    if (!game->save(fileName))
        QMessageBox::warning(
            this, QStringLiteral("Failed saving the game"),
            QStringLiteral(
                "The game could not be saved. Perhaps you don't have sufficient permissions?"),
            QMessageBox::Ok);
}

// ---------------------------------------------------------------------------
// Player images

void MainWindow::loadImages()
{
    pauseRunningGame();
    const QStringList names = QFileDialog::getOpenFileNames(
        this, tr("Import images"), homeExpanded(QStringLiteral("image")), QStringLiteral("*"));

    // A name that loads in no form takes no digit: its slot keeps its picture
    // and path, and the next name goes to the same slot.
    int slot = 0;
    qsizetype next = 0;
    for (; slot < 9 && next < names.size(); ++next) {
        if (SudokuScene::loadImageWithFallback(scene->images[slot], names.at(next)))
            scene->imagePaths[slot++] = names.at(next);
    }
    // The next start gives entry k to digit k, so the list opens with the
    // paths in use; names no slot was left for follow, never read.
    QStringList stored(scene->imagePaths, scene->imagePaths + 9);
    stored += names.mid(next);
    writeSetting(QStringLiteral("hud/imglist"), stored);

    scene->resyncGeneratedElements();
}

void MainWindow::userPic()
{
    pauseRunningGame();
    const QStringList names =
        QFileDialog::getOpenFileNames(this, tr("Your image"), homeExpanded(QStringLiteral("~/*")),
                                      QStringLiteral("(*.jpg *.png *.gif *.xpm)"));
    // The name as picked is recorded, also when only a variant of it loaded.
    if (!names.isEmpty() && SudokuScene::loadImageWithFallback(scene->images[23], names.first()))
        scene->imagePaths[23] = names.first();

    writeSetting(QStringLiteral("hud/userpic"), scene->imagePaths[23]);

    scene->resyncGeneratedElements();
}

// ---------------------------------------------------------------------------
// Finish and history

void MainWindow::gameFinished(uint duration)
{
    view->setEnabled(false);
    QMessageBox::information(this, tr("Congratulations"),
                             tr("Congratulations, your time: %1 ").arg(formatDuration(duration)),
                             QMessageBox::Ok);
    recordHistory(duration);
}

void MainWindow::recordHistory(uint duration)
{
    // The file is only appended to, so choosing last game's file must not
    // bring up the dialog's question about replacing it.
    const QString fileName = QFileDialog::getSaveFileName(
        this, tr("History file"), homeExpanded(QStringLiteral("~/History.csv")), tr("*.csv"),
        nullptr, QFileDialog::DontConfirmOverwrite);
    if (fileName.isEmpty())
        return;
    // A pipe would hold the window until something reads it, and a device is
    // no history; a name not there yet becomes a new file.
    const QFileInfo chosen(fileName);
    if (chosen.exists() && !chosen.isFile())
        return;

    {
        QFile file(fileName);
        if (!file.open(QIODevice::Append | QIODevice::Text))
            return;
        QTextStream out(&file);
        out << "name" << ",time," << formatDuration(duration) << "\n";
    }

    const QString header = tr("Name ") + QLatin1String("....") + tr("Difficulty ")
                           + QLatin1String("....") + tr("Duration");
    QString list = header + QLatin1String("<br>");

    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    QTextStream in(&file);
    while (!in.atEnd()) {
        const QString line = in.readLine();
        list += QLatin1String("<li>");
        const QStringList fields = line.split(QLatin1Char(','));
        for (const QString& field : fields)
            list += QLatin1String("\t\t") + field;
        list += QLatin1String("</li>;");
    }
    file.close();

    // Every entry ends in ";", so the last part is empty: the list keeps the
    // last twenty entries once the file holds more than twenty-one.
    const QStringList parts = list.split(QLatin1Char(';'));
    const qsizetype n = parts.size();
    if (n > 22)
        list = header + parts.mid(n - 21, 20).join(QString());

    QMessageBox::about(nullptr, QStringLiteral("brindova"), list);
}

QString MainWindow::formatDuration(uint seconds)
{
    return SudokuHUD::formatDuration(seconds);
}

// ---------------------------------------------------------------------------
// Language switch

void MainWindow::chngLang()
{
    pauseRunningGame();

    const QString folder = QCoreApplication::applicationDirPath() + QLatin1String("/translations");
    const QStringList names =
        QDir(folder).entryList(QStringList(QStringLiteral("*.qm")), QDir::Files, QDir::Name);
    bool ok = false;
    const QString chosen =
        QInputDialog::getItem(this, tr("Languages  "), tr("Languages  "), names, 0, false, &ok);
    if (!ok || chosen.isEmpty())
        return;

    // Installed translators are never removed: the newest is asked first and
    // the older ones fill in the texts it lacks.
    auto* qtTranslator = new QTranslator(QCoreApplication::instance());
    (void)qtTranslator->load(QLatin1String("qt_") + QLocale::system().name());
    QCoreApplication::installTranslator(qtTranslator);

    auto* translator = new QTranslator(QCoreApplication::instance());
    (void)translator->load(folder + QLatin1Char('/') + chosen);
    QCoreApplication::installTranslator(translator);

    setLayoutDirection(tr("LTR") == QLatin1String("RTL") ? Qt::RightToLeft : Qt::LeftToRight);

    writeSetting(QStringLiteral("hud/lang"), chosen);

    // A catalogue named with "xxx" after its first character changes the
    // language without relabelling the menu.
    if (chosen.indexOf(QLatin1String("xxx")) >= 1)
        return;

    newGameAct->setText(tr("New game") + QLatin1String(" [New Game]"));
    languagesAct->setText(tr("Languages  ") + QLatin1String(" [Languages]"));
    pauseAct->setText(tr("Pause game") + QLatin1String(" [Pause game]"));
    resetAct->setText(tr("Reset game") + QLatin1String(" [Reset game]"));
    resetAct->setShortcut(QKeySequence(tr("R") + QLatin1String("R")));
    solveAct->setText(tr("Solve game") + QLatin1String(" [Solve game]"));
    solveAct->setShortcut(QKeySequence(tr("S") + QLatin1String(" S")));
    quitAct->setText(tr("Quit") + QLatin1String(" [Quit]"));
    validityAct->setText(tr("Show validity") + QLatin1String(" [Show validity]"));
    solvabilityAct->setText(tr("Show solvability") + QLatin1String(" [Show solvability]"));
    statsAct->setText(tr("Show statistics") + QLatin1String(" [Show statistics]"));

    setWindowTitle(QStringLiteral("brindova V1.0 - ") + tr("Languages  "));
}

#include "moc_mainwindow.cpp"
