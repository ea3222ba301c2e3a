#ifndef DATALOCATION_H
#define DATALOCATION_H

// Where the user's own files live: the library lists and the workspace file.
// One place decides it, so the window, the tool and the tests agree.

#include <QString>

namespace datalocation {

// The directory of the user's files. Empty means the working directory.
QString dataDirectory();

// Points the program at another directory (tests, portable use).
void setDataDirectory(const QString &dir);

// The path of the user file NAME in the data directory; a bare NAME when
// the data directory is the working directory.
QString filePath(const QString &name);

} // namespace datalocation

#endif // DATALOCATION_H
