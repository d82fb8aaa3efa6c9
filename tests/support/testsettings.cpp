/*
 * Redirects user-scope settings, in both native and INI format, into the member temporary folder,
 * which already exists when the constructor body runs, and then empties the store there.
 */
#include "testsettings.h"

#include <QCoreApplication>
#include <QSettings>

TestSettingsStore::TestSettingsStore()
{
    QCoreApplication::setOrganizationName(QStringLiteral("Marrowby Technologies"));
    QCoreApplication::setApplicationName(QStringLiteral("brindova"));
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir.path());
    clear();
}

TestSettingsStore::~TestSettingsStore() = default;

void TestSettingsStore::clear()
{
    QSettings settings;
    settings.clear();
    // sync writes the clearing out to storage at once.
    settings.sync();
}
