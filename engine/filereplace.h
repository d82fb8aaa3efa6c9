#ifndef FILEREPLACE_H
#define FILEREPLACE_H

#include <QByteArray>
#include <QString>

enum class ReplaceResult { Written, NotOpened, NotWritten };

// Writes contents to fileName, replacing the file there. Where the folder
// takes a new file, the contents go to a temporary beside it that replaces
// the old file only once all of it is written, so a full disk never costs the
// old file. A file that must stay the very file it is (a device, a pipe, one
// with further hard links, one owned by someone else) and a file in a folder
// that takes no new file are written in place, as a plain write would.
// A link is followed; the link itself stays. An existing file the player may
// not write is refused (NotOpened). On a failure, reason (when given) gets
// the system's words for it.
ReplaceResult replaceFileContents(const QString& fileName, const QByteArray& contents, bool text,
                                  QString* reason = nullptr);

#endif
