// The catalogues and the language switch: the language restored at start-up,
// the switch dialog, the rebuilt menu texts and shortcuts, right-to-left
// layout, catalogue files that are broken, the wording of the shipped
// catalogues, and which folder each catalogue is read from.
//
// Installed translators stay installed for the whole test run, as in the
// program. Every window installs the complete English catalogue on top of
// what earlier cases left, so each case starts from the English texts.

#include "scenefixture.h"
#include "testsettings.h"
#include "windowfixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QInputDialog>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTranslator>

#include <memory>

namespace {

// Closes a dialog that an answer left open after a failed check, so that a
// failure ends the test instead of leaving it waiting on the dialog.
struct RejectIfOpen
{
    // The widget the modal handler was given; it may be any dialog, so the destructor casts before
    // touching it.
    QWidget* modal;
    ~RejectIfOpen()
    {
        // Only a dialog that is still visible is rejected, so one the handler already accepted or
        // rejected is left alone.
        if (auto* dialog = qobject_cast<QDialog*>(modal); dialog && dialog->isVisible())
            dialog->reject();
    }
};

// The folder beside the test executable, which initTestCase fills with the shipped catalogues and
// the language dialog lists.
QString catalogueFolder()
{
    return QCoreApplication::applicationDirPath() + QLatin1String("/translations");
}

// The working directory for one case, put back however the case ends.
struct WorkingDirectory
{
    // Captured on construction, so the case may change the working directory freely after creating
    // this object.
    QString saved = QDir::currentPath();
    ~WorkingDirectory() { QDir::setCurrent(saved); }
};

// Compiles a catalogue in the .ts form to target, making its folder.
void compileTo(const QString& target, const QByteArray& ts)
{
    // The .ts source lives in a temporary directory removed when work goes out of scope; only the
    // compiled target remains.
    QTemporaryDir work;
    const QString source = work.filePath(QStringLiteral("catalogue.ts"));
    QFile file(source);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(ts);
    file.close();
    // The target's folder is made first; the translations folders in the temporary working
    // directories do not exist yet.
    QVERIFY(QDir().mkpath(QFileInfo(target).path()));
    QProcess lrelease;
    // The lrelease program comes from the BRINDOVA_LRELEASE build macro and gets the source, then
    // -qm with the target path.
    lrelease.start(QStringLiteral(BRINDOVA_LRELEASE), {source, QStringLiteral("-qm"), target});
    // A failed QVERIFY here returns only from this helper, so callers check
    // QTest::currentTestFailed before going on.
    QVERIFY(lrelease.waitForFinished());
    QCOMPARE(lrelease.exitCode(), 0);
    QVERIFY(QFile::exists(target));
}

// The language name the program keeps under hud/lang; empty when nothing was saved.
QString savedLanguage()
{
    QSettings settings;
    return settings.value(QStringLiteral("hud/lang")).toString();
}

// Stored as the program's own saved choice. sync puts it in the file before a window is built and
// reads it.
void saveLanguage(const QString& name)
{
    QSettings settings;
    settings.setValue(QStringLiteral("hud/lang"), name);
    settings.sync();
}

// Looks up through every translator installed in the application, so the result shows which
// catalogue answers on top.
QString translated(const char* context, const char* source)
{
    return QCoreApplication::translate(context, source);
}

// The texts in the menu's action order; catalogueLackingTextsFallsBack indexes this list with
// MenuEntry values.
QStringList menuTexts(const WindowHarness& harness)
{
    QStringList texts;
    const QList<QAction*> actions = harness.menu()->actions();
    for (QAction* action : actions)
        texts << action->text();
    return texts;
}

// The menu at start-up, before any switch: plain texts with no bracketed name. The spaces after
// Languages are part of the text.
const QStringList plainEnglish = {"Show validity", "Show solvability", "Show statistics",
                                  "New game",      "Pause game",       "Reset game",
                                  "Solve game",    "Languages  ",      "Quit"};

// After a switch, each text is followed by its bracketed English name. These are the results when
// the English catalogue answers every text.
const QStringList rebuiltEnglish = {
    "Show validity [Show validity]", "Show solvability [Show solvability]",
    "Show statistics [Show statistics]", "New game [New Game]",
    "Pause game [Pause game]", "Reset game [Reset game]",
    "Solve game [Solve game]", "Languages   [Languages]",
    "Quit [Quit]"};

// The German start-up texts, expected when German.qm is restored from settings.
const QStringList plainGerman = {"Gültigkeit anzeigen", "Lösbarkeit anzeigen", "Statistik anzeigen",
                                 "Neues Spiel",         "Spiel pausieren",     "Spiel zurücksetzen",
                                 "Rätsel lösen",        "Sprachen  ",          "Beenden"};

} // namespace

// The cases share state across the run: installed translators stay, the catalogue folder is built
// once, and files a case adds are removed in cleanup.
class TestTranslations : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void catalogueFolderBuilt();
    void savedLanguageAtStartUp_data();
    void savedLanguageAtStartUp();
    void rebuiltTexts_data();
    void rebuiltTexts();
    void sameCatalogueTwice();
    void catalogueLackingTextsFallsBack();
    void xxxNameRule_data();
    void xxxNameRule();
    void rightToLeftAndBack();
    void cancelledDialogLeavesGamePaused();
    void emptyCatalogueFolder();
    void brokenCatalogues_data();
    void brokenCatalogues();
    void catalogueWording_data();
    void catalogueWording();
    void switchReadsProgramFolder();
    void startUpCatalogueFromWorkingFolder();

private:
    void switchTo(WindowHarness& harness, const QString& name);
    void copyCatalogue(const QString& from, const QString& to);
    void compileCatalogue(const QString& name, const QByteArray& ts);

    std::unique_ptr<TestSettingsStore> store;
    // The shipped .qm names in name order; the language dialog must list exactly these.
    QStringList shipped;
    // Files a case added to the catalogue folder. cleanup deletes them so the next dialog lists
    // only the shipped ones.
    QStringList extraFiles;
};

void TestTranslations::initTestCase()
{
    store = std::make_unique<TestSettingsStore>();

    // The folder beside the test program holds the game's catalogues, as
    // the build places them beside the game.
    QDir source(QStringLiteral(BRINDOVA_CATALOGUE_DIR));
    // Sorted by name, so the list compares equal to the dialog's combo items.
    shipped = source.entryList(QStringList(QStringLiteral("*.qm")), QDir::Files, QDir::Name);
    // Removing the folder first drops files left by an earlier run, which would otherwise appear
    // in the dialog.
    QDir(catalogueFolder()).removeRecursively();
    QVERIFY(QDir().mkpath(catalogueFolder()));
    for (const QString& name : std::as_const(shipped))
        QVERIFY(QFile::copy(source.filePath(name), catalogueFolder() + QLatin1Char('/') + name));
}

void TestTranslations::init()
{
    // Clears the settings before each case, so no saved language reaches the next window's
    // start-up.
    store->clear();
}

void TestTranslations::cleanup()
{
    for (const QString& name : std::as_const(extraFiles))
        QFile::remove(catalogueFolder() + QLatin1Char('/') + name);
    extraFiles.clear();
}

// Answers the language dialog with the named catalogue.
void TestTranslations::switchTo(WindowHarness& harness, const QString& name)
{
    // answered is set only after every check in the handler has passed, so a missing dialog or a
    // failed check both fail the QVERIFY below.
    bool answered = false;
    onNextModal([&](QWidget* modal) {
        RejectIfOpen closer{modal};
        auto* dialog = qobject_cast<QInputDialog*>(modal);
        QVERIFY2(dialog, modal->metaObject()->className());
        // The requested catalogue must be among the listed files; setTextValue then selects it.
        QVERIFY(dialog->comboBoxItems().contains(name));
        dialog->setTextValue(name);
        dialog->accept();
        answered = true;
    });
    // chngLang opens the modal, and the handler answers it before invoke returns.
    harness.invoke("chngLang");
    QVERIFY(answered);
}

void TestTranslations::copyCatalogue(const QString& from, const QString& to)
{
    const QString target = catalogueFolder() + QLatin1Char('/') + to;
    // QFile::copy does not overwrite an existing file, so any earlier copy is removed first.
    QFile::remove(target);
    QVERIFY(QFile::copy(catalogueFolder() + QLatin1Char('/') + from, target));
    extraFiles << to;
}

void TestTranslations::compileCatalogue(const QString& name, const QByteArray& ts)
{
    compileTo(catalogueFolder() + QLatin1Char('/') + name, ts);
    // The file is registered for removal only when the compile succeeded.
    if (!QTest::currentTestFailed())
        extraFiles << name;
}

void TestTranslations::catalogueFolderBuilt()
{
    // The shipped set must include the four catalogues that later cases switch between.
    for (const char* name : {"English.qm", "German.qm", "French.qm", "Arabic.qm"})
        QVERIFY2(shipped.contains(QLatin1String(name)), name);
    // The window finds the English catalogue relative to the working
    // directory, which is the test's folder.
    QVERIFY(QFile::exists(QStringLiteral("./translations/English.qm")));

    QTranslator german;
    QVERIFY(german.load(catalogueFolder() + QLatin1String("/German.qm")));
    QCOMPARE(german.translate("MainWindow", "New game"), QString("Neues Spiel"));
    QCOMPARE(german.translate("PauseOverlay", "Paused"), QString("Pausiert"));
    QTranslator arabic;
    QVERIFY(arabic.load(catalogueFolder() + QLatin1String("/Arabic.qm")));
    // The window reads its layout direction from the "LTR" text, as
    // startUpCatalogueFromWorkingFolder shows; Arabic must answer RTL.
    QCOMPARE(arabic.translate("MainWindow", "LTR"), QString("RTL"));
    // This source text must come back nine characters long.
    QCOMPARE(arabic.translate("SudokuScene", "ABCDEFGHI").size(), 9);
}

void TestTranslations::savedLanguageAtStartUp_data()
{
    QTest::addColumn<QString>("copyAs");
    QTest::addColumn<QString>("saved");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<Qt::LayoutDirection>("direction");

    // The German catalogue under a short name: one character is not enough
    // to be looked at, two are.
    QTest::newRow("nothing saved") << QString() << QString() << plainEnglish << Qt::LeftToRight;
    QTest::newRow("one character") << "G" << "G" << plainEnglish << Qt::LeftToRight;
    QTest::newRow("two characters") << "Gr" << "Gr" << plainGerman << Qt::LeftToRight;
    QTest::newRow("German") << QString() << "German.qm" << plainGerman << Qt::LeftToRight;
    // A saved name whose file is missing falls back to English, yet stays saved, as the last check
    // shows.
    QTest::newRow("file gone") << QString() << "Gone.qm" << plainEnglish << Qt::LeftToRight;
    QTest::newRow("Arabic") << QString() << "Arabic.qm"
                            << QStringList({"إظهار صحة الإدخالات", "إظهار قابلية الحل",
                                            "إظهار الإحصائيات",
                                            "لعبة جديدة", "إيقاف اللعبة مؤقتًا", "إعادة تعيين اللعبة",
                                            "حل اللغز", "اللغات  ", "خروج"})
                            << Qt::RightToLeft;
}

void TestTranslations::savedLanguageAtStartUp()
{
    QFETCH(QString, copyAs);
    QFETCH(QString, saved);
    QFETCH(QStringList, texts);
    QFETCH(Qt::LayoutDirection, direction);

    // The German catalogue is copied under the row's short name.
    if (!copyAs.isEmpty())
        copyCatalogue(QStringLiteral("German.qm"), copyAs);
    if (!saved.isEmpty())
        saveLanguage(saved);

    // The window reads the saved language while it is being constructed.
    WindowHarness harness;
    QCOMPARE(menuTexts(harness), texts);
    QCOMPARE(harness.window->layoutDirection(), direction);
    // The menu title comes before the restored language and has no
    // translation of its own.
    QCOMPARE(harness.menu()->title(), QString("brindova"));
    // No shortcut is set at start-up; shortcuts come only with a switch, as in rebuiltTexts.
    for (QAction* action : harness.menu()->actions())
        QVERIFY(action->shortcut().isEmpty());
    // Start-up never rewrites the saved name, even one it ignored or whose file is gone.
    QCOMPARE(savedLanguage(), saved);
}

void TestTranslations::rebuiltTexts_data()
{
    QTest::addColumn<QString>("catalogue");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QKeySequence>("resetShortcut");
    QTest::addColumn<QKeySequence>("solveShortcut");
    QTest::addColumn<QString>("title");

    // Every catalogue, English too, must give the same keys: left as they
    // are, the shortcut texts make "RR" and "S S", which are no keys.
    QTest::newRow("English") << "English.qm" << rebuiltEnglish
                             << QKeySequence(Qt::CTRL | Qt::Key_R)
                             << QKeySequence(QStringLiteral("Ctrl+S, S"))
                             << "brindova V1.0 - Languages  ";
    QTest::newRow("German") << "German.qm"
                            << QStringList({"Gültigkeit anzeigen [Show validity]",
                                            "Lösbarkeit anzeigen [Show solvability]",
                                            "Statistik anzeigen [Show statistics]",
                                            "Neues Spiel [New Game]",
                                            "Spiel pausieren [Pause game]",
                                            "Spiel zurücksetzen [Reset game]",
                                            "Rätsel lösen [Solve game]",
                                            "Sprachen   [Languages]",
                                            "Beenden [Quit]"})
                            << QKeySequence(Qt::CTRL | Qt::Key_R)
                            << QKeySequence(QStringLiteral("Ctrl+S, S"))
                            << "brindova V1.0 - Sprachen  ";
}

void TestTranslations::rebuiltTexts()
{
    QFETCH(QString, catalogue);
    QFETCH(QStringList, texts);
    QFETCH(QKeySequence, resetShortcut);
    QFETCH(QKeySequence, solveShortcut);
    QFETCH(QString, title);

    WindowHarness harness;
    switchTo(harness, catalogue);

    QCOMPARE(menuTexts(harness), texts);
    // The keys are built from catalogue texts (see catalogueWording's English rows). "Ctrl+" with
    // R gives Ctrl+R, and "Ctrl+S," with S gives the two-step Ctrl+S, S.
    QCOMPARE(harness.action(ResetGame)->shortcut(), resetShortcut);
    QCOMPARE(harness.action(SolveGame)->shortcut(), solveShortcut);
    // Exactly one sequence each, so a switch does not leave a second binding.
    QCOMPARE(harness.action(ResetGame)->shortcuts().size(), 1);
    QCOMPARE(harness.action(SolveGame)->shortcuts().size(), 1);
    // Only reset and solve get keys; the seven other entries stay without one.
    for (MenuEntry other : {ShowValidity, ShowSolvability, ShowStatistics, NewGame, PauseGame,
                            Languages, Quit})
        QVERIFY(harness.action(other)->shortcut().isEmpty());
    // The title is "brindova V1.0 - " followed by the translated Languages text.
    QCOMPARE(harness.window->windowTitle(), title);
    QCOMPARE(harness.menu()->title(), QString("brindova"));
    QCOMPARE(savedLanguage(), catalogue);
    // Neither catalogue here turns the layout.
    QCOMPARE(harness.window->layoutDirection(), Qt::LeftToRight);
}

void TestTranslations::sameCatalogueTwice()
{
    WindowHarness harness;
    switchTo(harness, QStringLiteral("German.qm"));
    const QStringList once = menuTexts(harness);
    const QString title = harness.window->windowTitle();
    // A second switch to the same catalogue must not add a second bracketed name or change the
    // title or keys.
    switchTo(harness, QStringLiteral("German.qm"));
    QCOMPARE(menuTexts(harness), once);
    QCOMPARE(harness.window->windowTitle(), title);
    QCOMPARE(harness.action(ResetGame)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_R));
}

void TestTranslations::catalogueLackingTextsFallsBack()
{
    // Translates two of the menu's texts and nothing else.
    compileCatalogue(QStringLiteral("Partial.qm"), R"(<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>MainWindow</name>
    <message><source>New game</source><translation>Nouvelle partie</translation></message>
    <message><source>Quit</source><translation>Quitter</translation></message>
</context>
</TS>
)");

    // German is installed first, so the texts Partial.qm lacks have a catalogue beneath it to fall
    // back to.
    WindowHarness harness;
    switchTo(harness, QStringLiteral("German.qm"));
    switchTo(harness, QStringLiteral("Partial.qm"));

    QStringList expected = menuTexts(harness);
    QCOMPARE(expected.value(NewGame), QString("Nouvelle partie [New Game]"));
    QCOMPARE(expected.value(Quit), QString("Quitter [Quit]"));
    // Texts missing from Partial.qm come from German beneath it; texts it has come from Partial.qm
    // itself.
    QCOMPARE(expected.value(ResetGame), QString("Spiel zurücksetzen [Reset game]"));
    QCOMPARE(expected.value(Languages), QString("Sprachen   [Languages]"));
    QCOMPARE(harness.window->windowTitle(), QString("brindova V1.0 - Sprachen  "));
    // The fallback reaches texts outside the menu too.
    QCOMPARE(translated("NewGameDialog", "Difficulty level"), QString("Schwierigkeitsgrad"));
    QCOMPARE(savedLanguage(), QString("Partial.qm"));
}

void TestTranslations::xxxNameRule_data()
{
    QTest::addColumn<QString>("copyOf");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("rebuilt");
    QTest::addColumn<Qt::LayoutDirection>("direction");

    // The rows pin the rule. A lowercase "xxx" from the second character on skips the rebuild
    // ("Gxxx.qm", index 1); at the start it does not ("xxxGerman.qm", index 0); "XXX" does not
    // count.
    QTest::newRow("begins with xxx") << "German.qm" << "xxxGerman.qm" << true << Qt::LeftToRight;
    QTest::newRow("xxx after the first character")
        << "German.qm" << "Gxxx.qm" << false << Qt::LeftToRight;
    QTest::newRow("xxx later, right to left")
        << "Arabic.qm" << "Arabicxxx.qm" << false << Qt::RightToLeft;
    QTest::newRow("XXX is not xxx") << "German.qm" << "GXXX.qm" << true << Qt::LeftToRight;
}

void TestTranslations::xxxNameRule()
{
    QFETCH(QString, copyOf);
    QFETCH(QString, name);
    QFETCH(bool, rebuilt);
    QFETCH(Qt::LayoutDirection, direction);

    // A copy of a real catalogue under the row's name.
    copyCatalogue(copyOf, name);
    WindowHarness harness;
    switchTo(harness, name);

    // The catalogue is installed and remembered either way.
    QCOMPARE(translated("MainWindow", "New game"),
             copyOf == QLatin1String("German.qm") ? QString("Neues Spiel") : QString("لعبة جديدة"));
    QCOMPARE(savedLanguage(), name);
    // The layout direction follows the catalogue even when the menu is not rebuilt.
    QCOMPARE(harness.window->layoutDirection(), direction);

    if (rebuilt) {
        // The rebuild shows as the bracketed text, a reset key and the German title.
        QCOMPARE(harness.action(NewGame)->text(), QString("Neues Spiel [New Game]"));
        QVERIFY(!harness.action(ResetGame)->shortcut().isEmpty());
        QCOMPARE(harness.window->windowTitle(), QString("brindova V1.0 - Sprachen  "));
    } else {
        // Without the rebuild, the start-up English texts stay, no shortcut is set and the title
        // stays empty.
        QCOMPARE(menuTexts(harness), plainEnglish);
        QVERIFY(harness.action(ResetGame)->shortcut().isEmpty());
        QVERIFY(harness.action(SolveGame)->shortcut().isEmpty());
        QCOMPARE(harness.window->windowTitle(), QString());
    }
}

void TestTranslations::rightToLeftAndBack()
{
    WindowHarness harness;
    QCOMPARE(harness.window->layoutDirection(), Qt::LeftToRight);

    // Arabic turns both the window and its menu bar right-to-left.
    switchTo(harness, QStringLiteral("Arabic.qm"));
    QCOMPARE(harness.window->layoutDirection(), Qt::RightToLeft);
    QCOMPARE(harness.window->menuBar()->layoutDirection(), Qt::RightToLeft);
    QCOMPARE(harness.action(NewGame)->text(), QString("لعبة جديدة [New Game]"));
    QCOMPARE(harness.window->windowTitle(), QString("brindova V1.0 - اللغات  "));

    // French, installed over Arabic, answers its own LTR text, so the direction returns to
    // left-to-right although Arabic stays installed.
    switchTo(harness, QStringLiteral("French.qm"));
    QCOMPARE(harness.window->layoutDirection(), Qt::LeftToRight);
    QCOMPARE(harness.action(NewGame)->text(), QString("Nouvelle partie [New Game]"));
    QCOMPARE(savedLanguage(), QString("French.qm"));
}

void TestTranslations::cancelledDialogLeavesGamePaused()
{
    // French is restored at start-up, so the dialog's texts are French.
    saveLanguage(QStringLiteral("French.qm"));
    WindowHarness harness;
    harness.dialog()->hide();
    SudokuGame* game = harness.handImported(boardWithHoles({QPoint(0, 0)}));
    QVERIFY(!harness.action(PauseGame)->isChecked());
    // Records the game's paused signals from here on.
    QSignalSpy paused(game, &SudokuGame::paused);

    bool asked = false;
    onNextModal([&](QWidget* modal) {
        RejectIfOpen closer{modal};
        auto* dialog = qobject_cast<QInputDialog*>(modal);
        QVERIFY2(dialog, modal->metaObject()->className());
        QCOMPARE(dialog->windowTitle(), QString("Langues  "));
        QCOMPARE(dialog->labelText(), QString("Langues  "));
        // The combo lists the shipped files in name order, with the first one preselected, and
        // cannot be edited.
        QCOMPARE(dialog->comboBoxItems(), shipped);
        QCOMPARE(dialog->textValue(), shipped.value(0));
        QVERIFY(!dialog->isComboBoxEditable());
        // Paused before the dialog opened.
        QVERIFY(harness.action(PauseGame)->isChecked());
        asked = true;
        dialog->reject();
    });
    harness.invoke("chngLang");
    QVERIFY(asked);

    // Cancelling does not resume: the game stays paused, with one paused(true) signal in all.
    QVERIFY(harness.action(PauseGame)->isChecked());
    QCOMPARE(paused.count(), 1);
    QCOMPARE(paused.first().value(0).toBool(), true);
    QCOMPARE(savedLanguage(), QString("French.qm"));
    // No switch happened, so the start-up French text has no bracket and the title stays empty.
    QCOMPARE(harness.action(NewGame)->text(), QString("Nouvelle partie"));
    QCOMPARE(harness.window->windowTitle(), QString());
}

void TestTranslations::emptyCatalogueFolder()
{
    // The folder is moved aside for this case and put back after it.
    const QString aside = catalogueFolder() + QLatin1String("-aside");
    // rename keeps the shipped files, and an empty folder takes their place.
    QDir().rename(catalogueFolder(), aside);
    QVERIFY(QDir().mkpath(catalogueFolder()));
    // Restore's destructor deletes the empty folder and renames the originals back, even when a
    // check fails and returns early.
    struct Restore
    {
        QString aside;
        ~Restore()
        {
            QDir(catalogueFolder()).removeRecursively();
            QDir().rename(aside, catalogueFolder());
        }
    } restore{aside};

    // Without its English catalogue the window shows what earlier cases
    // left installed; the empty choice must change none of it.
    WindowHarness harness;
    // Recorded before the dialog; what these texts are depends on the earlier cases.
    const QStringList before = menuTexts(harness);
    bool asked = false;
    onNextModal([&](QWidget* modal) {
        RejectIfOpen closer{modal};
        auto* dialog = qobject_cast<QInputDialog*>(modal);
        QVERIFY2(dialog, modal->metaObject()->className());
        // An empty folder gives an empty combo, so accepting chooses nothing.
        QVERIFY(dialog->comboBoxItems().isEmpty());
        asked = true;
        dialog->accept();
    });
    harness.invoke("chngLang");
    QVERIFY(asked);
    QCOMPARE(menuTexts(harness), before);
    QVERIFY(harness.action(ResetGame)->shortcut().isEmpty());
    // No name is saved and nothing is rebuilt, so there is no shortcut and the title stays empty.
    QCOMPARE(savedLanguage(), QString());
    QCOMPARE(harness.window->windowTitle(), QString());
}

void TestTranslations::brokenCatalogues_data()
{
    QTest::addColumn<QByteArray>("contents");
    // Whether the file is sure to translate nothing; bytes scrambled inside
    // the blocks may still read as some translation.
    QTest::addColumn<bool>("translatesNothing");

    // Every broken row is cut from, or altered in, the real German catalogue.
    QFile german(catalogueFolder() + QLatin1String("/German.qm"));
    QVERIFY(german.open(QIODevice::ReadOnly));
    const QByteArray whole = german.readAll();

    // In these rows a load cannot yield any text: nothing at all, a prefix, or plain text.
    QTest::newRow("empty") << QByteArray() << true;
    QTest::newRow("magic only") << whole.left(16) << true;
    QTest::newRow("cut in the header") << whole.left(20) << true;
    QTest::newRow("cut in half") << whole.left(whole.size() / 2) << true;
    QTest::newRow("last byte missing") << whole.left(whole.size() - 1) << true;
    QTest::newRow("text") << QByteArray("name,time,1:15\nthis is no catalogue\n") << true;
    // Every seventh byte from offset 16 on is set to 0xff.
    QByteArray scrambled = whole;
    for (qsizetype i = 16; i < scrambled.size(); i += 7)
        scrambled[i] = char(0xff);
    QTest::newRow("scrambled") << scrambled << false;
}

void TestTranslations::brokenCatalogues()
{
    QFETCH(QByteArray, contents);
    QFETCH(bool, translatesNothing);

    const QString name = QStringLiteral("Broken.qm");
    QFile file(catalogueFolder() + QLatin1Char('/') + name);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(contents);
    file.close();
    // Registered for cleanup right after writing, so the file is removed even when a later check
    // fails.
    extraFiles << name;

    // Chosen in the dialog: installed, remembered, and the menu is rebuilt
    // with whatever the earlier catalogues give.
    {
        WindowHarness harness;
        // The broken file is listed and chosen like any other catalogue.
        switchTo(harness, name);
        QCOMPARE(savedLanguage(), name);
        const QStringList texts = menuTexts(harness);
        // The menu keeps its length and every entry ends in its bracketed name, whatever the
        // broken file gives.
        QCOMPARE(texts.size(), rebuiltEnglish.size());
        for (const QString& text : texts)
            QVERIFY2(text.endsWith(QLatin1Char(']')), qPrintable(text));
        // Only a file that translates nothing is sure to leave the English texts and the direction
        // untouched.
        if (translatesNothing) {
            QCOMPARE(texts, rebuiltEnglish);
            QCOMPARE(harness.window->layoutDirection(), Qt::LeftToRight);
        }
    }

    // Restored at the next start.
    WindowHarness harness;
    QCOMPARE(menuTexts(harness).size(), plainEnglish.size());
    if (translatesNothing) {
        QCOMPARE(menuTexts(harness), plainEnglish);
        QCOMPARE(harness.window->layoutDirection(), Qt::LeftToRight);
    }
}

void TestTranslations::catalogueWording_data()
{
    QTest::addColumn<QString>("catalogue");
    QTest::addColumn<QByteArray>("context");
    QTest::addColumn<QByteArray>("source");
    QTest::addColumn<QString>("expected");

    // Row names read like German MainWindow "Solve game", and the catalogue name gets .qm
    // appended.
    const auto row = [](const char* catalogue, const char* context, const char* source,
                        const QString& expected) {
        QTest::addRow("%s %s \"%s\"", catalogue, context, source)
            << QString::fromLatin1(catalogue) + QLatin1String(".qm") << QByteArray(context)
            << QByteArray(source) << expected;
    };
    // Source texts with placeholders, used across the catalogues; each translation must keep %1
    // and, where present, %2.
    const char* writeFailed = "The board could not be written to %1: %2.";
    const char* writeFailedNoReason = "The board could not be written to %1.";

    // The shortcut texts give Ctrl+R and "Ctrl+S, S" as in the other
    // catalogues; the heads-up display's S is another text and stays a letter.
    row("English", "MainWindow", "R", QStringLiteral("Ctrl+"));
    row("English", "MainWindow", "S", QStringLiteral("Ctrl+S,"));
    row("English", "SudokuHUD", "S", QStringLiteral("S"));
    // English maps these texts to themselves.
    row("English", "MainWindow", writeFailed, QString::fromLatin1(writeFailed));
    row("English", "MainWindow", writeFailedNoReason, QString::fromLatin1(writeFailedNoReason));

    // One solves a puzzle, not a game; title and text congratulate alike.
    row("German", "MainWindow", "Solve game", QStringLiteral("Rätsel lösen"));
    row("German", "MainWindow", "Congratulations", QStringLiteral("Herzlichen Glückwunsch"));
    row("German", "MainWindow", "Congratulations, your time: %1 ",
        QStringLiteral("Herzlichen Glückwunsch! Ihre Zeit: %1 "));
    row("German", "MainWindow", "The image could not be saved as %1.",
        QStringLiteral("Das Bild konnte nicht unter %1 gespeichert werden."));
    row("German", "SudokuElement", "Get hints", QStringLiteral("Hinweise anzeigen"));
    row("German", "MainWindow", writeFailed,
        QStringLiteral("Das Spielfeld konnte nicht in %1 geschrieben werden: %2."));
    row("German", "MainWindow", writeFailedNoReason,
        QStringLiteral("Das Spielfeld konnte nicht in %1 geschrieben werden."));

    // A plain space before French punctuation lets the line wrap there: a
    // narrow no-break space goes before "!", a no-break space before ":".
    row("French", "NewGameDialog", "OK!", QStringLiteral("OK\u202F!"));
    row("French", "MainWindow", "Congratulations, your time: %1 ",
        QStringLiteral("Félicitations\u202F! Votre temps\u00A0: %1 "));
    row("French", "MainWindow", "Solve game", QStringLiteral("Résoudre la grille"));
    row("French", "MainWindow", "Save file", QStringLiteral("Enregistrer un fichier"));
    row("French", "MainWindow", writeFailed,
        QStringLiteral("La grille n'a pas pu être écrite dans %1\u00A0: %2."));
    row("French", "MainWindow", writeFailedNoReason,
        QStringLiteral("La grille n'a pas pu être écrite dans %1."));

    // Isolated, a path (or the system's English reason) keeps its slashes
    // and full stop where they belong inside right-to-left text.
    row("Arabic", "MainWindow", "The image could not be saved as %1.",
        QStringLiteral("تعذّر حفظ الصورة باسم \u2066%1\u2069."));
    row("Arabic", "MainWindow", writeFailed,
        QStringLiteral("تعذّرت كتابة اللوحة في \u2066%1\u2069: \u2066%2\u2069."));
    row("Arabic", "MainWindow", writeFailedNoReason,
        QStringLiteral("تعذّرت كتابة اللوحة في \u2066%1\u2069."));
    // The file dialog filters by the pattern in brackets.
    row("Arabic", "MainWindow", "*.png", QStringLiteral("صور PNG (*.png)"));
    row("Arabic", "MainWindow", "*.csv", QStringLiteral("ملفات CSV (*.csv)"));
    // The right-to-left mark keeps "!" after the word in a left-to-right
    // dialog.
    row("Arabic", "NewGameDialog", "OK!", QStringLiteral("موافق!\u200F"));
    row("Arabic", "MainWindow", "Show validity", QStringLiteral("إظهار صحة الإدخالات"));
    row("Arabic", "MainWindow", "Solve game", QStringLiteral("حل اللغز"));
    // Dialog titles are verbal nouns, as the other titles.
    row("Arabic", "MainWindow", "Save file", QStringLiteral("حفظ ملف"));
    row("Arabic", "SudokuScene", "Select Color", QStringLiteral("اختيار اللون"));
    row("Arabic", "SudokuScene", "Select Font", QStringLiteral("اختيار الخط"));
}

// Read from the compiled catalogues, so a character reference that lrelease
// left as text fails as much as a wrong word.
void TestTranslations::catalogueWording()
{
    QFETCH(QString, catalogue);
    QFETCH(QByteArray, context);
    QFETCH(QByteArray, source);
    QFETCH(QString, expected);

    QTranslator translator;
    // The catalogue is loaded on its own, so the lookup sees only its texts and has no fallback.
    QVERIFY(translator.load(catalogueFolder() + QLatin1Char('/') + catalogue));
    QCOMPARE(translator.translate(context.constData(), source.constData()), expected);
}

void TestTranslations::switchReadsProgramFolder()
{
    // A working directory with catalogues of its own: a German that is not
    // the game's, and one the program's folder lacks.
    QTemporaryDir elsewhere;
    QVERIFY(elsewhere.isValid());
    const QByteArray decoy = R"(<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>MainWindow</name>
    <message><source>LTR</source><translation>RTL</translation></message>
    <message><source>New game</source><translation>Lockvogel</translation></message>
</context>
</TS>
)";
    // The decoy maps LTR to RTL and translates "New game", so loading it would show in both the
    // direction and the text.
    compileTo(elsewhere.filePath(QStringLiteral("translations/German.qm")), decoy);
    compileTo(elsewhere.filePath(QStringLiteral("translations/Decoy.qm")), decoy);
    // A failed compile has already failed the case; going on would test nothing.
    if (QTest::currentTestFailed())
        return;

    // The window is built before the directory changes; restore puts the old directory back when
    // the case ends.
    WorkingDirectory restore;
    WindowHarness harness;
    QVERIFY(QDir::setCurrent(elsewhere.path()));

    QStringList listed;
    onNextModal([&](QWidget* modal) {
        RejectIfOpen closer{modal};
        auto* dialog = qobject_cast<QInputDialog*>(modal);
        QVERIFY2(dialog, modal->metaObject()->className());
        listed = dialog->comboBoxItems();
        dialog->setTextValue(QStringLiteral("German.qm"));
        dialog->accept();
    });
    harness.invoke("chngLang");

    // The dialog lists the program folder's catalogues, not Decoy.qm from the working directory.
    QCOMPARE(listed, shipped);
    // The chosen German is the shipped one: "Neues Spiel" and left-to-right, not the decoy's text
    // and direction.
    QCOMPARE(translated("MainWindow", "New game"), QString("Neues Spiel"));
    QCOMPARE(harness.action(NewGame)->text(), QString("Neues Spiel [New Game]"));
    QCOMPARE(harness.window->layoutDirection(), Qt::LeftToRight);
    QCOMPARE(savedLanguage(), QString("German.qm"));
}

void TestTranslations::startUpCatalogueFromWorkingFolder()
{
    // The English catalogue is the working directory's, not the program's.
    QTemporaryDir elsewhere;
    QVERIFY(elsewhere.isValid());
    // This catalogue only maps LTR to RTL, so its effect shows in the direction alone.
    compileTo(elsewhere.filePath(QStringLiteral("translations/English.qm")),
              R"(<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>MainWindow</name>
    <message><source>LTR</source><translation>RTL</translation></message>
</context>
</TS>
)");
    if (QTest::currentTestFailed())
        return;

    {
        // The inner scope restores the directory before the next window is built.
        WorkingDirectory restore;
        QVERIFY(QDir::setCurrent(elsewhere.path()));
        // Built after the directory change, so start-up reads ./translations/English.qm from the
        // temporary folder.
        WindowHarness harness;
        QCOMPARE(harness.window->layoutDirection(), Qt::RightToLeft);
    }

    // That catalogue stays installed; the game's English, which every later
    // window installs on top, sets the direction back.
    WindowHarness harness;
    QCOMPARE(harness.window->layoutDirection(), Qt::LeftToRight);
    // The game's English, installed last, answers LTR on top of the catalogue that is still
    // installed.
    QCOMPARE(translated("MainWindow", "LTR"), QString("LTR"));
}

QTEST_MAIN(TestTranslations)
#include "tst_translations.moc"
