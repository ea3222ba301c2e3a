// SPDX-License-Identifier: GPL-3.0-or-later
#include "delivery/volumes.h"

#include <QCoreApplication>
#include <QDir>
#include <QLocale>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>

namespace volumes {

namespace {

// The window's texts, translated in its context.
struct Text {
    // Gives Text::tr, which translates in the MainWindow context so these texts share the window's
    // translations.
    Q_DECLARE_TR_FUNCTIONS(MainWindow)
};

} // namespace

QString Volume::displayName() const
{
    if (!label.isEmpty())
        return label;
    if (!uuid.isEmpty())
        return uuid;
    // cleanPath drops a trailing slash, so "/media/card/" gives "card". For "/" the file name is
    // empty and the root path itself is returned.
    const QString name = QFileInfo(QDir::cleanPath(rootPath)).fileName();
    return name.isEmpty() ? rootPath : name;
}

QString Volume::key() const
{
    if (!uuid.isEmpty())
        return QStringLiteral("uuid:") + uuid;
    // Without a UUID, the "label:" key uses displayName, which may be the mount point's name
    // rather than a filesystem label.
    return QStringLiteral("label:") + displayName();
}

QString diskOf(const QString &device, const QString &sysBlock)
{
    // Symlinks are resolved first, so a by-label link leads to e.g. "sdb1". When the device does
    // not exist, its own file name is used.
    const QString name = QFileInfo(QFileInfo(device).canonicalFilePath().isEmpty()
                                       ? device
                                       : QFileInfo(device).canonicalFilePath())
                             .fileName();
    if (name.isEmpty())
        return QString();
    // A whole disk has its own entry; a partition is a folder inside its disk's.
    if (QFileInfo::exists(sysBlock + QLatin1Char('/') + name))
        return name;
    // Example: for "sdb1", there is no /sys/block/sdb1, but "sdb1" starts with "sdb" and
    // /sys/block/sdb/sdb1 exists, so the result is "sdb". The prefix test only narrows the
    // candidates; the folder check decides.
    const QStringList disks = QDir(sysBlock).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &disk : disks) {
        if (name.startsWith(disk) && QFileInfo::exists(sysBlock + QLatin1Char('/') + disk + QLatin1Char('/') + name))
            return disk;
    }
    return QString();
}

bool isRemovable(const QString &device, const QString &sysBlock)
{
    const QString disk = diskOf(device, sysBlock);
    if (disk.isEmpty())
        return false;
    const QString base = sysBlock + QLatin1Char('/') + disk;
    QFile removable(base + QStringLiteral("/removable"));
    // trimmed() drops the trailing newline of the sysfs file.
    if (removable.open(QIODevice::ReadOnly) && removable.readAll().trimmed() == "1")
        return true;
    // Card readers and many sticks report 0 but sit on a hot-plug bus.
    const QString path = QFileInfo(base).canonicalFilePath();
    return path.contains(QLatin1String("/usb")) || path.contains(QLatin1String("/mmc"));
}

QString uuidOf(const QString &device, const QString &byUuidDir)
{
    const QString target = QFileInfo(device).canonicalFilePath();
    if (target.isEmpty())
        return QString();
    // QDir::System lists the links, whose targets are device nodes and not regular files. A link's
    // name is the UUID.
    const QFileInfoList links = QDir(byUuidDir).entryInfoList(QDir::System | QDir::Files | QDir::NoDotAndDotDot);
    for (const QFileInfo &link : links) {
        if (link.canonicalFilePath() == target)
            return link.fileName();
    }
    return QString();
}

namespace {

Volume fromStorage(const QStorageInfo &s)
{
    Volume v;
    v.rootPath = s.rootPath();
    v.device = QString::fromLocal8Bit(s.device());
    v.label = s.name();
    v.fileSystem = QString::fromLatin1(s.fileSystemType());
    v.bytesFree = s.bytesAvailable();
    v.bytesTotal = s.bytesTotal();
    v.readOnly = s.isReadOnly();
    // Only real block devices are looked up in the UUID folder.
    if (v.device.startsWith(QLatin1String("/dev/")))
        v.uuid = uuidOf(v.device);
    return v;
}

} // namespace

QVector<Volume> SystemVolumes::list() const
{
    QVector<Volume> out;
    for (const QStorageInfo &s : QStorageInfo::mountedVolumes()) {
        if (!s.isValid() || !s.isReady())
            continue;
        const QString device = QString::fromLocal8Bit(s.device());
        // Pseudo filesystems and network mounts have no /dev/ device and are skipped, as are fixed
        // disks.
        if (!device.startsWith(QLatin1String("/dev/")) || !isRemovable(device))
            continue;
        out.append(fromStorage(s));
    }
    return out;
}

QVector<Volume> FolderVolumes::list() const
{
    QVector<Volume> out;
    for (const QString &folder : folders) {
        Volume v = volumeOf(folder);
        // Free space and filesystem come from the volume holding the folder. The mount point and
        // name are the folder's, and the cleared UUID makes key() "label:<folder name>".
        v.rootPath = folder;
        v.label = QFileInfo(QDir::cleanPath(folder)).fileName();
        v.uuid.clear();
        out.append(v);
    }
    return out;
}

QString describe(const Volume &volume, qint64 fileSize)
{
    const auto size = [](qint64 bytes) {
        // Negative sizes are shown as 0 B.
        return QLocale().formattedDataSize(qMax<qint64>(0, bytes), 1, QLocale::DataSizeIecFormat);
    };
    const QString name = volume.fileSystem.isEmpty()
                             ? volume.displayName()
                             : QStringLiteral("%1 (%2)").arg(volume.displayName(), volume.fileSystem);
    // A bytesFree of -1 means unknown. fits accepts it, so it gets its own text without "not
    // enough room".
    if (volume.bytesFree < 0)
        return Text::tr("%1: free space unknown, the file takes %2").arg(name, size(fileSize));
    if (!fits(volume, fileSize))
        return Text::tr("%1: %2 free, the file takes %3: not enough room").arg(name, size(volume.bytesFree), size(fileSize));
    return Text::tr("%1: %2 free, the file takes %3").arg(name, size(volume.bytesFree), size(fileSize));
}

bool fits(const Volume &volume, qint64 fileSize)
{
    // Unknown free space counts as fitting; an exact fit also passes (100 free, 100 needed).
    return volume.bytesFree < 0 || volume.bytesFree >= fileSize;
}

Volume volumeOf(const QString &path)
{
    QStorageInfo s(path);
    Volume v = fromStorage(s);
    // When QStorageInfo finds no volume, the path itself stands as the root.
    if (v.rootPath.isEmpty())
        v.rootPath = path;
    return v;
}

} // namespace volumes
