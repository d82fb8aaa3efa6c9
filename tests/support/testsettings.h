#ifndef TESTSETTINGS_H
#define TESTSETTINGS_H

#include <QTemporaryDir>

// Points the application's settings store at a private temporary folder for
// the life of the object, so a test never reads or writes the player's own
// settings. Create it first thing in initTestCase(), before anything reads a
// setting; clear() starts a test case from an empty store.
class TestSettingsStore
{
public:
    TestSettingsStore();
    ~TestSettingsStore();

    void clear();
    QString path() const { return dir.path(); }

private:
    QTemporaryDir dir;
};

#endif
