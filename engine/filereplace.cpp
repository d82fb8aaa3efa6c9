#include "filereplace.h"

#include <QFile>
#include <QSaveFile>

#include <sys/stat.h>
#include <unistd.h>

namespace {

bool mustStayInPlace(const QString& fileName)
{
    struct stat old;
    if (::stat(QFile::encodeName(fileName).constData(), &old) != 0)
        return false;
    // A renamed temporary would cut the file off from its other names and
    // hand it to us; a device or a pipe cannot be renamed over at all.
    return !S_ISREG(old.st_mode) || old.st_nlink > 1 || old.st_uid != ::geteuid();
}

} // namespace

ReplaceResult replaceFileContents(const QString& fileName, const QByteArray& contents, bool text,
                                  QString* reason)
{
    const auto failed = [reason](ReplaceResult result, const QFileDevice& file) {
        if (reason)
            *reason = file.errorString();
        return result;
    };
    // QSaveFile would write a temporary for no name at all.
    if (fileName.isEmpty())
        return ReplaceResult::NotOpened;
    const QIODevice::OpenMode mode = text ? QIODevice::WriteOnly | QIODevice::Text : QIODevice::WriteOnly;

    if (mustStayInPlace(fileName)) {
        QFile file(fileName);
        if (!file.open(mode | QIODevice::Truncate))
            return failed(ReplaceResult::NotOpened, file);
        const bool written = file.write(contents) == contents.size() && file.flush();
        file.close();
        return written && file.error() == QFileDevice::NoError ? ReplaceResult::Written
                                                               : failed(ReplaceResult::NotWritten, file);
    }

    QSaveFile file(fileName);
    file.setDirectWriteFallback(true);
    if (!file.open(mode))
        return failed(ReplaceResult::NotOpened, file);
    // commit() in Qt 6.4 may report success after a failed write, so the
    // write and the flush are checked on their own.
    if (file.write(contents) != contents.size() || !file.flush()) {
        const ReplaceResult result = failed(ReplaceResult::NotWritten, file);
        file.cancelWriting();
        return result;
    }
    return file.commit() ? ReplaceResult::Written : failed(ReplaceResult::NotWritten, file);
}
