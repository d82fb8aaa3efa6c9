#include "sudokuscene.h"

#include "board.h"
#include "pauseoverlay.h"
#include "pauseoverlayeventfilter.h"
#include "sudokuelement.h"
#include "sudokugame.h"
#include "sudokuhud.h"

#include <QAction>
#include <QColorDialog>
#include <QCoreApplication>
#include <QFileInfo>
#include <QFontDialog>
#include <QGuiApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QPainter>
#include <QScreen>
#include <QSettings>
#include <QTimer>
#include <QTransform>
#include <QVariant>
#include <QWidget>

#include <cmath>

namespace {

// Top-left corners of the cells in the design layout: boxes 4 units apart,
// cells within a box 1 unit apart, the menu columns 6 units right of the board.
const int layoutLeft[11] = {3, 54, 105, 159, 210, 261, 315, 366, 417, 473, 524};
const int layoutTop[9] = {3, 54, 105, 159, 210, 261, 315, 366, 417};

// The grid the cells keep after the about display.
const int aboutGridLeft[11] = {2, 52, 102, 154, 204, 254, 306, 356, 406, 461, 511};
const int aboutGridTop[9] = {2, 52, 102, 154, 204, 254, 306, 356, 406};

const double designWidth = 576.0;
const double designHeight = 459.0;

// The image files of the menu-button slots 9-14 and 18-22.
struct MenuImage
{
    int slot;
    const char* file;
};
const MenuImage menuImages[] = {
    {9, "10.png"},  {10, "20.png"}, {11, "30.png"}, {12, "40.png"}, {13, "50.png"}, {14, "60.png"},
    {18, "11.png"}, {19, "21.png"}, {20, "31.png"}, {21, "41.png"}, {22, "51.png"},
};

const char* const fallbackExtensions[] = {
    ".bmp", ".gif", ".jpg", ".jpeg", ".png", ".pbm", ".pgm", ".ppm", ".tiff", ".xbm", ".xpm",
};

double zoomScale(int level)
{
    switch (level) {
    case 2:
        return 1.555555555;
    case 3:
        return 3.0;
    default:
        return 1.0;
    }
}

// The zoomed view's corner moves in steps of two cells, so that the focused
// cell and its neighbour stay in sight.
int zoomAnchor(int t)
{
    if (t <= 1)
        return 0;
    if (t <= 3)
        return 2;
    if (t <= 5)
        return 4;
    if (t == 6)
        return 6;
    return 7;
}

QImage forDrawing(const QImage& image)
{
    if (image.isNull() || image.format() == QImage::Format_ARGB32_Premultiplied
        || image.format() == QImage::Format_RGB32)
        return image;
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QSize desktopSize()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->virtualGeometry().size() : QSize();
}

// Loads into a scratch image first, so that a failed attempt leaves the
// caller's image untouched.
bool loadInto(QImage& image, const QString& path)
{
    // Reading a named pipe would hold the window until something writes to
    // it; only a plain file can be a picture. A name that is not there is not
    // handed to the reader either, which would try it with the suffixes of
    // all its formats, pipes included.
    if (!QFileInfo(path).isFile())
        return false;
    QImage loaded;
    if (!loaded.load(path))
        return false;
    image = loaded;
    return true;
}

} // namespace

SudokuScene::SudokuScene(QAction* pauseAction)
    : QGraphicsScene(nullptr),
      zoomLevel(1),
      game(nullptr),
      pendingGame(nullptr),
      paused(false),
      animationTimer(nullptr),
      itemScale(1.0),
      hud(nullptr),
      overlay(nullptr),
      overlayFilter(nullptr),
      pauseAction(pauseAction),
      displayMode(3),
      columnCount(11)
{
    overlay = new PauseOverlay;
    overlay->setZValue(2);

    QSettings settings;
    const QString storedLetters = settings.value(QStringLiteral("hud/ScnText")).toString();
    letters = storedLetters.size() >= 2 ? storedLetters : tr("ABCDEFGHI");

    const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/bri/");
    for (int k = 0; k < 9; ++k) {
        imagePaths[k] = folder + QString::number(k + 1) + QStringLiteral(".png");
        loadInto(images[k], imagePaths[k]);
    }
    for (const MenuImage& menu : menuImages)
        loadInto(images[menu.slot], folder + QLatin1String(menu.file));
    loadInto(images[23], folder + QStringLiteral("user.png"));

    const QString userPicture = settings.value(QStringLiteral("hud/userpic")).toString();
    if (userPicture.size() >= 2 && loadImageWithFallback(images[23], userPicture))
        imagePaths[23] = userPicture;

    const QVariant storedImages = settings.value(QStringLiteral("hud/imglist"));
    if (storedImages.isValid()) {
        const QStringList list = storedImages.toStringList();
        if (!list.isEmpty() && !list.first().isNull()) {
            // An entry that loads in no form still takes its slot, so the
            // digits keep the order in which they were picked.
            for (int i = 0; i < 9 && i < list.size(); ++i) {
                imagePaths[i] = list.at(i);
                loadImageWithFallback(images[i], list.at(i));
            }
        }
    }

    overlayFilter = new PauseOverlayEventFilter(this, pauseAction);

    setSceneRect(0, 0, designWidth, designHeight);

    for (int x = 0; x < columnCount; ++x)
        for (int y = 0; y < 9; ++y)
            elements[x][y] = new SudokuElement;
    for (int x = 0; x < columnCount; ++x) {
        for (int y = 0; y < 9; ++y) {
            SudokuElement* cell = elements[x][y];
            cell->setPos(layoutLeft[x], layoutTop[y]);
            cell->setCoordinates(x, y);
            // Menu rows 6-8 have no request of their own: never shown.
            if (x <= 8 || y <= 5)
                addItem(cell);
        }
    }

    hud = new SudokuHUD;
    hud->setPos(457, 2);
    addItem(hud);

    animationTimer = new QTimer(this);
    animationTimer->setSingleShot(true);
    connect(animationTimer, &QTimer::timeout, this, &SudokuScene::animationStep);
}

SudokuScene::~SudokuScene()
{
    for (int x = 0; x < columnCount; ++x)
        for (int y = 0; y < 9; ++y)
            delete elements[x][y];
    delete hud;
    animationTimer->stop();
    delete animationTimer;
    if (paused) {
        removeItem(overlay);
        removeEventFilter(overlayFilter);
    }
    delete overlay;
    delete overlayFilter;
}

bool SudokuScene::loadImageWithFallback(QImage& image, const QString& path)
{
    if (loadInto(image, path))
        return true;
    const int dot = path.indexOf(QLatin1Char('.'));
    const QString stem = dot < 0 ? path : path.left(dot);
    for (const char* extension : fallbackExtensions)
        if (loadInto(image, stem + QLatin1String(extension)))
            return true;
    return loadInto(image, stem);
}

// ---------------------------------------------------------------------------
// Game hand-over and wiring

void SudokuScene::setGame(SudokuGame* newGame)
{
    // Handing over the game already shown or already waiting would delete it
    // while it is still in use.
    if (!newGame || newGame == game || newGame == pendingGame)
        return;
    if (!pendingGame && !animationTimer->isActive() && (!game || !game->isWorking())) {
        pause(false);
        connectGame(newGame);
        return;
    }
    // The waiting game was never installed nor started, so no generator runs.
    delete pendingGame;
    pendingGame = newGame;
}

void SudokuScene::animationStep()
{
    if (!pendingGame) {
        emit moveFinished();
        return;
    }
    // The shown game's ready signal restarts the timer once its generator
    // has finished; deleting it before then would pull the board from under
    // the worker thread.
    if (game && game->isWorking())
        return;
    pendingGame->validitySwitch = hud->isShowingValidity();
    pendingGame->solvabilitySwitch = hud->isShowingSolvability();
    pendingGame->statsSwitch = hud->isShowingStats();
    pause(false);
    connectGame(pendingGame);
}

// Makes or removes every connection between the cells, the scene, the
// heads-up display and one game: installing and retiring a game share this
// one list, so no connection can outlive its game.
void SudokuScene::wireGame(SudokuGame* target, bool on)
{
    const auto link = [on](auto... args) {
        if (on)
            QObject::connect(args...);
        else
            QObject::disconnect(args...);
    };

    for (int x = 0; x < columnCount; ++x) {
        for (int y = 0; y < 9; ++y) {
            SudokuElement* cell = elements[x][y];
            link(cell, qOverload<int, int, int>(&SudokuElement::enableChoice),
                 target, &SudokuGame::enableChoice);
            link(cell, qOverload<int, int, int>(&SudokuElement::disableChoice),
                 target, &SudokuGame::disableChoice);
            link(cell, qOverload<int, int, int>(&SudokuElement::setFinalChoice),
                 target, &SudokuGame::setFinalChoice);
            link(cell, qOverload<int, int>(&SudokuElement::unsetFinalChoice),
                 target, &SudokuGame::unsetFinalChoice);
            link(cell, &SudokuElement::loadHints, this, &SudokuScene::loadHints);
            link(cell, &SudokuElement::loadAllHints, this, &SudokuScene::loadAllHints);
            link(cell, &SudokuElement::selectOtherSudokuElement, this, &SudokuScene::moveFocus);
            link(cell, &SudokuElement::reszScene, this, &SudokuScene::resizeScn);
        }
    }

    // The scene re-synchronises its cells on ready before the heads-up
    // display marks the game as loaded.
    link(target, &SudokuGame::changed, this, &SudokuScene::updateSudokuElement);
    link(target, &SudokuGame::paused, this, &SudokuScene::pause);
    link(target, &SudokuGame::ready, this, &SudokuScene::resyncGeneratedElements);
    link(target, &SudokuGame::setMFontReq, this, &SudokuScene::setMFont);
    link(target, &SudokuGame::setMTextReq, this, &SudokuScene::setMText);
    link(target, &SudokuGame::setMColorReq, this, &SudokuScene::setMColor);
    link(target, &SudokuGame::setMDispx, this, &SudokuScene::setMDispx);
    link(target, &SudokuGame::setMName, this, &SudokuScene::setMName);

    link(target, &SudokuGame::validityChanged, hud, &SudokuHUD::validity);
    link(target, &SudokuGame::solvabilityChanged, hud, &SudokuHUD::solvability);
    link(target, &SudokuGame::statsChanged, hud, &SudokuHUD::stats);
    link(target, &SudokuGame::durationUpdated, hud, &SudokuHUD::duration);
    link(target, &SudokuGame::working, hud, &SudokuHUD::calculating);
    link(target, &SudokuGame::ready, hud, &SudokuHUD::gameLoaded);
}

void SudokuScene::connectGame(SudokuGame* newGame)
{
    animationTimer->stop();
    if (game) {
        hud->gameLoaded(false);
        wireGame(game, false);
        delete game;
    }

    game = newGame;
    pendingGame = nullptr;
    hud->setDifficulty(game->difficulty);

    const Board* givens = game->generatedBoard();
    for (int x = 0; x < columnCount; ++x) {
        for (int y = 0; y < 9; ++y) {
            SudokuElement* cell = elements[x][y];
            if (x > 8)
                cell->setFinalChoice(y + 1); // so that its digit key sends the request
            else if (givens)
                cell->setGenerated((*givens)[x][y] > 0);
        }
    }
    wireGame(game, true);

    setFocusItem(elements[4][4], Qt::PopupFocusReason);
    updateSudoku(); // not started yet, so its board may be read
    for (int x = 0; x < 9; ++x)
        for (int y = 0; y < 9; ++y)
            elements[x][y]->setEnabled(false);
    game->start();
    emit gameIsActive(true);
}

bool SudokuScene::isGenerating() const
{
    return game && !game->generatedBoard();
}

// ---------------------------------------------------------------------------
// Cell synchronisation

void SudokuScene::refreshElement(int x, int y)
{
    if (!game || x < 0 || x > 8 || y < 0 || y > 8)
        return;
    SudokuElement* cell = elements[x][y];
    // The worker thread writes the board while it generates; the cells show
    // no numbers until it is done.
    const bool boardInUse = game->isWorking() && !game->generatedBoard();
    const int number = boardInUse ? -1 : game->numberAt(x, y);
    if (number == -1)
        cell->unsetFinalChoice();
    else
        cell->setFinalChoice(number);
    cell->setHints(game->choices(x, y));
}

void SudokuScene::updateDesignArea(const QRectF& area)
{
    // The areas are those of the design layout; they grow with the items.
    update(QRectF(area.topLeft() * itemScale, area.size() * itemScale));
}

void SudokuScene::updateSudoku()
{
    for (int x = 0; x < 9; ++x)
        for (int y = 0; y < 9; ++y)
            refreshElement(x, y);
    updateDesignArea(QRectF(2, 2, 459, 459));
}

void SudokuScene::updateSudokuElement(int x, int y)
{
    refreshElement(x, y);
    updateDesignArea(QRectF(2, 2, 459, 459));
}

void SudokuScene::resyncGeneratedElements()
{
    if (!game)
        return;
    const Board* givens = game->generatedBoard();
    if (!givens)
        return; // still generating: its ready signal brings us back

    // The cells scale their pictures on every repaint, and premultiplied
    // pixels take the raster engine's fast path: the same pixels, drawn about
    // three times quicker. One copy per slot, shared by all the cells.
    QImage drawn[27];
    for (int k = 0; k < 27; ++k)
        drawn[k] = forDrawing(images[k]);

    for (int x = 0; x < columnCount; ++x) {
        for (int y = 0; y < 9; ++y) {
            SudokuElement* cell = elements[x][y];
            if (x <= 8) {
                cell->setGenerated((*givens)[x][y] > 0);
                for (int k = 0; k < 9; ++k)
                    cell->setImage(k, drawn[k]);
                cell->setEnabled(true);
                cell->setDisplayMode(displayMode);
            } else {
                cell->setGenerated(false);
                const QImage& buttonImage = drawn[9 + 9 * (x - 9) + y];
                for (int k = 0; k < 9; ++k)
                    cell->setImage(k, buttonImage);
                cell->setEnabled(true);
                cell->setDisplayMode(3);
            }
            cell->setLetters(letters);
            cell->setColor(color);
            cell->setFont(font);
        }
    }

    game->updateState(true);

    // The display-mode button previews the mode its next press selects.
    elements[9][0]->setDisplayMode(displayMode % 5 + 1);
    elements[9][4]->setLetters(letters);
    elements[9][5]->setLetters(hud->playerName());
    elements[9][4]->setDisplayMode(4);
    elements[9][5]->setDisplayMode(4);

    updateSudoku();

    if (pendingGame)
        animationTimer->start(0);
}

void SudokuScene::loadHints(int x, int y)
{
    if (x < 0 || x > 8 || y < 0 || y > 8 || !game || isGenerating())
        return;
    char* possible = game->board()->hints(x, y);
    char flags[9];
    for (int n = 1; n <= 9; ++n)
        flags[n - 1] = possible[n];
    delete[] possible;
    game->setChoices(x, y, flags);
}

void SudokuScene::loadAllHints(int, int)
{
    for (int x = 0; x < 9; ++x)
        for (int y = 0; y < 9; ++y)
            loadHints(x, y);
}

// ---------------------------------------------------------------------------
// Display switches and pause

void SudokuScene::writeSetting(const QString& key, const QVariant& value)
{
    QSettings settings;
    settings.sync();
    settings.setValue(key, value);
    settings.sync();
}

void SudokuScene::validityEnabled(bool enabled)
{
    if (game)
        game->validitySwitch = enabled;
    hud->setShowValidity(enabled);
    writeSetting(QStringLiteral("hud/validity"), enabled);
    if (enabled && game)
        game->updateState(true);
    updateDesignArea(QRectF(461, 2, 150, 455));
}

void SudokuScene::solvabilityEnabled(bool enabled)
{
    if (game)
        game->solvabilitySwitch = enabled;
    hud->setShowSolvability(enabled);
    writeSetting(QStringLiteral("hud/solvability"), enabled);
    if (enabled && game)
        game->updateState(true);
    updateDesignArea(QRectF(461, 2, 150, 455));
}

void SudokuScene::statsEnabled(bool enabled)
{
    if (game) {
        game->statsSwitch = enabled;
        hud->setDifficulty(game->difficulty);
    }
    hud->setShowStats(enabled);
    writeSetting(QStringLiteral("hud/stats"), enabled);
    if (enabled && game)
        game->updateState(true);
    updateDesignArea(QRectF(461, 2, 150, 455));
}

void SudokuScene::pause(bool pause)
{
    if (pause == paused)
        return;
    if (pause) {
        overlay->setTransform(overlay->transform() * QTransform::fromScale(itemScale, itemScale));
        addItem(overlay);
        installEventFilter(overlayFilter);
    } else {
        removeItem(overlay);
        overlay->setTransform(overlay->transform()
                              * QTransform::fromScale(1.0 / itemScale, 1.0 / itemScale));
        removeEventFilter(overlayFilter);
    }
    paused = pause;
    updateDesignArea(QRectF(0, 0, 459, 459));
}

bool SudokuScene::isAnimating() const
{
    return animationTimer->isActive();
}

// ---------------------------------------------------------------------------
// Zoom, focus, fitting and rendering

void SudokuScene::rescale(double ratio)
{
    const QList<QGraphicsItem*> all = items();
    for (QGraphicsItem* item : all) {
        if (item->parentItem())
            continue; // follows its parent
        item->setPos(item->pos() * ratio);
        item->setTransform(item->transform() * QTransform::fromScale(ratio, ratio));
    }
}

void SudokuScene::resizeScn(int x, int y)
{
    const QSize desktop = desktopSize();
    ++zoomLevel;
    setSceneRect(300, 300, int(0.6 * desktop.width()), int(0.6 * desktop.height()));
    if (zoomLevel == 4)
        zoomLevel = 1;
    const double scale = zoomScale(zoomLevel);
    rescale(scale / itemScale);
    itemScale = scale;
    moveFocus(y, x, x, y);
}

void SudokuScene::moveFocus(int, int, int toX, int toY)
{
    const int tx = toX < 0 ? 8 : toX % 9;
    const int ty = toY < 0 ? 8 : toY % 9;
    const QSize desktop = desktopSize();
    if (zoomLevel == 1) {
        setSceneRect(0, 0, desktop.width(), desktop.height());
    } else {
        const SudokuElement* corner = zoomLevel == 3 ? elements[tx][ty]
                                                     : elements[zoomAnchor(tx)][zoomAnchor(ty)];
        const QPointF origin = corner->scenePos();
        setSceneRect(int(origin.x()), int(origin.y()), int(0.6 * desktop.width()),
                     int(0.6 * desktop.height()));
    }
    setFocusItem(elements[tx][ty], Qt::PopupFocusReason);
}

void SudokuScene::fitToView(int width, int height)
{
    // A scale of 0 could never be divided out again.
    if (width <= 0 || height <= 0)
        return;
    setSceneRect(0, 0, width, height);
    const double scale = double(width) / double(height) > designWidth / designHeight
                             ? height / designHeight
                             : width / designWidth;
    rescale(scale / itemScale);
    itemScale = scale;
}

void SudokuScene::renderTo(QPainter* painter, const QRectF& target)
{
    const bool lifted = paused;
    if (lifted)
        pause(false);
    render(painter, target, sceneRect(), Qt::KeepAspectRatio);
    if (lifted)
        pause(true);
}

// ---------------------------------------------------------------------------
// Appearance dialogs and the about display

void SudokuScene::pauseBeforeDialog()
{
    if (game && !game->isFinished() && pauseAction)
        pauseAction->setChecked(true);
}

void SudokuScene::setMDispx()
{
    displayMode = displayMode % 5 + 1;
    resyncGeneratedElements();
}

void SudokuScene::setMColor()
{
    pauseBeforeDialog();
    {
        QWidget parent;
        // A cancelled dialog gives the invalid colour, which removes the
        // custom colour.
        color = QColorDialog::getColor(Qt::green, &parent, tr("Select Color"),
                                       QColorDialog::DontUseNativeDialog);
    }
    resyncGeneratedElements();
}

void SudokuScene::setMFont()
{
    pauseBeforeDialog();
    bool ok = false;
    const QFont chosen = QFontDialog::getFont(&ok, font, nullptr, tr("Select Font"));
    if (ok)
        font = chosen;
    resyncGeneratedElements();
}

void SudokuScene::setMName()
{
    pauseBeforeDialog();
    const QString current = hud->playerName();
    bool ok = false;
    QString name;
    {
        QWidget parent;
        name = QInputDialog::getText(&parent, current, tr("Your name"), QLineEdit::Normal, current,
                                     &ok);
    }
    if (ok && !name.isEmpty()) {
        hud->setPlayerName(name);
        writeSetting(QStringLiteral("hud/hudname"), name);
    }
    resyncGeneratedElements();
}

void SudokuScene::setMText()
{
    pauseBeforeDialog();
    bool ok = false;
    QString text;
    {
        QWidget parent;
        text = QInputDialog::getText(&parent, letters, letters, QLineEdit::Normal, letters, &ok);
    }
    if (ok && !text.isEmpty()) {
        // A short entry replaces only the first letters.
        if (text.size() >= 9)
            letters = text;
        else
            letters = text + letters.mid(text.size(), 9 - text.size());
        writeSetting(QStringLiteral("hud/ScnText"), letters);
    }
    resyncGeneratedElements();
}

void SudokuScene::moveElements()
{
    pauseBeforeDialog();
    const double scale = itemScale;

    setSceneRect(0, 0, designWidth, designHeight);
    fitToView(int(designWidth), int(designHeight));
    // The cells circle above the pause overlay while the box is open.
    for (int c = 0; c < columnCount; ++c) {
        for (int r = 0; r < 9; ++r) {
            const int k = 1050 + 9 * c + r;
            const double t = k / 2.3 * 0.2328;
            elements[c][r]->setPos(int(300 + 80 * std::cos(t)), int(300 + 100 * std::sin(t)));
            elements[c][r]->setZValue(k);
        }
    }
    if (!isGenerating())
        updateSudoku();

    QMessageBox::about(nullptr, QStringLiteral("brindova"),
                       QStringLiteral("<a href=\"https://brindova.example.org/\">brindova</a> V1.0"
                                      "<br><br>Copyright &copy; Marrowby Technologies. "
                                      "All rights reserved.<br>"
                                      "Made by the brindova team with the Qt toolkit."));

    setSceneRect(0, 0, designWidth, designHeight);
    fitToView(int(designWidth), int(designHeight));
    for (int c = 0; c < columnCount; ++c) {
        for (int r = 0; r < 9; ++r) {
            elements[c][r]->setPos(aboutGridLeft[c], aboutGridTop[r]);
            elements[c][r]->setZValue(0);
        }
    }
    hud->setPos(457, 2);
    fitToView(int(designWidth * scale), int(designHeight * scale));
}

#include "moc_sudokuscene.cpp"
