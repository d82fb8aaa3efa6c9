/*
 * Checks that TestSettingsStore redirects the default QSettings into its own folder, and that
 * clear() removes what was written there.
 */
#include "testsettings.h"

#include <QSettings>
#include <QTest>

// The private store must really be the one QSettings() opens.
class TestSettingsStoreCheck : public QObject
{
    Q_OBJECT

private slots:
    void writesIntoPrivateFolder()
    {
        TestSettingsStore store;
        {
            QSettings settings;
            settings.setValue(QStringLiteral("hud/hudname"), QStringLiteral("Tester"));
            settings.sync();
            // sync writes the file first, so fileName names its real place.
            QVERIFY(settings.fileName().startsWith(store.path()));
        }
        store.clear();
        QVERIFY(!QSettings().contains(QStringLiteral("hud/hudname")));
    }
};

QTEST_GUILESS_MAIN(TestSettingsStoreCheck)
#include "tst_testsettings.moc"
