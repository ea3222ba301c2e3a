// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/droppedfiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMimeData>
#include <QUrl>

namespace droppedfiles {

// Built on the first call. The order here is also the order of the patterns in audioFilter.
const QStringList &audioExtensions()
{
    static const QStringList list = {
        QStringLiteral("wav"), QStringLiteral("flac"), QStringLiteral("mp3"),
        QStringLiteral("ogg"), QStringLiteral("oga"),  QStringLiteral("opus"),
        QStringLiteral("aif"), QStringLiteral("aiff"), QStringLiteral("m4a"),
        QStringLiteral("wma"), QStringLiteral("ape"),  QStringLiteral("aac"),
        QStringLiteral("aa3")};
    return list;
}

Kind kindOf(const QString &path)
{
    // Only the text after the last dot counts: "a.tar.wav" is Audio, and "/my.dir/file" gives
    // "dir/file", which is Other.
    const int dot = path.lastIndexOf(QLatin1Char('.'));
    if (dot < 0)
        return Kind::Other;
    const QString ext = path.mid(dot + 1).trimmed();
    // This test comes before lower-casing, so "x.PRCD" is not taken as a data file; it falls
    // through to Other.
    if (ext == QLatin1String("prcd"))
        return Kind::DataFile;
    const QString lower = ext.toLower();
    if (lower == QLatin1String("mid") || lower == QLatin1String("midi"))
        return Kind::Midi;
    if (audioExtensions().contains(lower))
        return Kind::Audio;
    return Kind::Other;
}

QStringList localFiles(const QMimeData *mime)
{
    QStringList out;
    if (!mime || !mime->hasUrls())
        return out;
    // Remote URLs, empty paths, folders and repeats are skipped; the first occurrence of a path
    // keeps its place.
    for (const QUrl &url : mime->urls()) {
        if (!url.isLocalFile())
            continue;
        const QString path = QDir::toNativeSeparators(url.toLocalFile());
        if (path.isEmpty() || QFileInfo(path).isDir() || out.contains(path))
            continue;
        out.append(path);
    }
    return out;
}

bool hasLocalFiles(const QMimeData *mime)
{
    if (!mime || !mime->hasUrls())
        return false;
    // Unlike localFiles, this does not look for folders, so a drag of folders only still returns
    // true.
    for (const QUrl &url : mime->urls()) {
        if (url.isLocalFile())
            return true;
    }
    return false;
}

QString audioFilter()
{
    QStringList patterns;
    for (const QString &ext : audioExtensions()) {
        // aac and aa3 are listed by the second of the specified filters.
        if (ext != QLatin1String("aac") && ext != QLatin1String("aa3"))
            patterns.append(QStringLiteral("*.") + ext);
    }
    return QCoreApplication::translate("MainWindow", "Audio Files(%1)")
        .arg(patterns.join(QLatin1Char(' ')));
}

} // namespace droppedfiles
