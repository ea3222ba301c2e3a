// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef CARDWRITER_H
#define CARDWRITER_H

// Writing the data file to the instrument's card so that nothing on it is
// lost and nothing is claimed that was not checked: the file already there
// is copied into the data directory's card-backups/ first (before any other
// check, so every outcome leaves that copy), the new bytes go
// under a temporary name, are flushed to the device and read back past the
// page cache, and only bytes that compare equal are renamed to the card's
// file name. Every failure leaves the card's file name holding the whole old
// file (or nothing, when there was none).

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QVector>

namespace cardwriter {

// File operations on the card that tests replace: the free space, whether
// the folder can be written, and the read-back of what was written.
class CardIo
{
public:
    virtual ~CardIo() = default;
    // Bytes a new file may take in dir; -1 when unknown.
    virtual qint64 bytesFree(const QString &dir);
    // True when dir is on a read-only mount or cannot be written by us.
    virtual bool isReadOnly(const QString &dir);
    // The bytes of path as the device holds them (the page cache dropped
    // first); false with *errorNumber set when it cannot be read.
    virtual bool readBack(const QString &path, QByteArray *bytes, int *errorNumber);
};

enum class Outcome {
    Verified,
    NoSource,            // the file to write cannot be read (tool)
    NotEnoughRoom,
    CardRemoved,
    ReadOnly,
    BackupFailed,        // the card's file could not be copied aside: nothing written
    WriteFailed,
    VerificationFailed,
};

struct Result {
    Outcome outcome = Outcome::WriteFailed;
    QString cardFile;        // the card's file name (full path)
    QString backupFile;      // the copy of the card's previous file; empty when there was none
    bool hadPrevious = false;
    qint64 needed = 0;       // bytes of the new file
    qint64 available = -1;   // free bytes on the card when checked
    QDateTime verifiedAt;
    QString detail;          // the system's reason, when there is one

    bool ok() const { return outcome == Outcome::Verified; }
    // The line the window and the tool show ("Written and verified" on success).
    QString message() const;
};

// "<dataDir>/card-backups"
QString backupDirectory(const QString &dataDir);
constexpr int kBackupsKept = 10;

struct Backup {
    QString path;
    QString volumeName;
    QString fileName;     // the card file it was taken from
    QDateTime taken;
};
// The backups in dir, newest first.
QVector<Backup> listBackups(const QString &backupDir);

class CardWriter
{
public:
    // io: null for the real card.
    explicit CardWriter(CardIo *io = nullptr);

    // Writes bytes as cardDir/fileName. volumeName names the backup.
    Result write(const QByteArray &bytes, const QString &cardDir, const QString &fileName,
                 const QString &backupDir, const QString &volumeName);

    // "Restore previous card content": writes the backup back under its card
    // file name, through the same backup and safe write.
    Result restore(const Backup &backup, const QString &cardDir, const QString &backupDir);

private:
    CardIo *io;
    CardIo ownIo;
};

// A line for after a verified write: how to take the card out safely.
QString safeToRemoveText(const QString &volumeName);

} // namespace cardwriter

#endif // CARDWRITER_H
