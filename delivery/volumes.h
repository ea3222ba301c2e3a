// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef VOLUMES_H
#define VOLUMES_H

// The cards and sticks the data file can go to: the mounted removable
// volumes of this machine, found through QStorageInfo and the removable /
// hot-plug flags of the block device in /sys/block. Tests hand the card
// writer a plain folder through the same record.

#include <QString>
#include <QStringList>
#include <QVector>

namespace volumes {

struct Volume {
    QString rootPath;     // where it is mounted
    QString device;       // "/dev/sdb1"; empty for a plain folder
    QString label;        // the filesystem label; may be empty
    QString uuid;         // the filesystem UUID (from /dev/disk/by-uuid); may be empty
    QString fileSystem;   // "vfat", "exfat", ...
    qint64 bytesFree = -1;
    qint64 bytesTotal = -1;
    bool readOnly = false;

    // The label, else the UUID, else the mount point's last component.
    QString displayName() const;
    // What recognises the card again: "uuid:..." when it has one, else "label:...".
    QString key() const;
};

// The seam the card dialog and the tool list volumes through.
class VolumeSource
{
public:
    virtual ~VolumeSource() = default;
    // The volumes a card can be written to, in mount order.
    virtual QVector<Volume> list() const = 0;
};

// The mounted volumes whose block device is removable or hot-pluggable.
class SystemVolumes : public VolumeSource
{
public:
    QVector<Volume> list() const override;
};

// Plain folders standing in for cards: each listed as the volume that holds
// it, named by the folder (tests, and the "plain folder" choice).
class FolderVolumes : public VolumeSource
{
public:
    explicit FolderVolumes(const QStringList &paths) : folders(paths) {}
    QVector<Volume> list() const override;

private:
    QStringList folders;
};

// The volume that holds path (any folder, removable or not), with its free space.
Volume volumeOf(const QString &path);

// The card dialog's line: "PADCARD (vfat): 1.2 GiB free, the file takes 4.5 MiB",
// and whether the file fits.
QString describe(const Volume &volume, qint64 fileSize);
bool fits(const Volume &volume, qint64 fileSize);

// "sdb" for "/dev/sdb1", "mmcblk0" for "/dev/mmcblk0p1": the disk in /sys/block
// that holds the device; empty when sysBlock has none of it.
QString diskOf(const QString &device, const QString &sysBlock = QStringLiteral("/sys/block"));
// True when /sys/block/<disk>/removable is 1, or the disk hangs off USB / MMC
// (hot-plug); false for unknown devices.
bool isRemovable(const QString &device, const QString &sysBlock = QStringLiteral("/sys/block"));
// The UUID whose link in byUuidDir points at device; empty when none does.
QString uuidOf(const QString &device, const QString &byUuidDir = QStringLiteral("/dev/disk/by-uuid"));

} // namespace volumes

#endif // VOLUMES_H
