// SPDX-License-Identifier: GPL-3.0-or-later
#include "media/conversionfailures.h"

#include "app/regularfile.h"
#include "media/filestamp.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

namespace {

const char kFileName[] = "failures.json";
// load ignores a record whose format string differs, so a record in another format is dropped, not
// misread.
const char kFormat[] = "padsmith-failures 1";
// A record larger than this is not one we wrote.
constexpr qint64 kMaxRecordBytes = 8 * 1024 * 1024;
// The converter's lines kept for the details.
constexpr int kMaxDetails = 2000;
// Only the last six of the converter's kept lines are stored; remember trims with it.
constexpr int kDetailLines = 6;

} // namespace

// The record is the file failures.json inside directory; nothing is read until a call first needs
// it.
ConversionFailures::ConversionFailures(const QString &directory)
    : path(directory + QLatin1Char('/') + QLatin1String(kFileName))
{
}

ConversionFailures::~ConversionFailures()
{
    // save writes only when something changed since the last successful write.
    save();
}

// Reads the record at most once, with the mutex held by the caller. loaded is set before any
// check, so a missing, oversized or foreign record is not tried again and leaves failures empty.
void ConversionFailures::load() const
{
    if (loaded)
        return;
    loaded = true;
    QFile file;
    if (regularfile::open(file, path) != regularfile::Status::Opened || file.size() > kMaxRecordBytes)
        return;
    // Text that is not a JSON object gives an empty object, whose missing format string ends the
    // load.
    const QJsonObject root = QJsonDocument::fromJson(file.readAll()).object();
    if (root.value(QStringLiteral("format")).toString() != QLatin1String(kFormat))
        return;
    for (const QJsonValue &v : root.value(QStringLiteral("files")).toArray()) {
        const QJsonObject o = v.toObject();
        const QString name = o.value(QStringLiteral("file")).toString();
        Failure f;
        // stamp and how are kept on disk as hex text and decoded back to bytes here.
        f.stamp = QByteArray::fromHex(o.value(QStringLiteral("stamp")).toString().toLatin1());
        f.how = QByteArray::fromHex(o.value(QStringLiteral("how")).toString().toLatin1());
        // A cause key this build does not know reads back as Other.
        f.cause = convertererror::causeFromKey(o.value(QStringLiteral("cause")).toString());
        f.converter = o.value(QStringLiteral("converter")).toString();
        f.details = o.value(QStringLiteral("details")).toString().left(kMaxDetails);
        // An entry without a name or a stamp is dropped; for a name given twice, the last one
        // wins.
        if (!name.isEmpty() && !f.stamp.isEmpty())
            failures.insert(name, f);
    }
}

// The stamp is taken before locking, so the stat runs outside the mutex. A file that cannot be
// looked at has an empty stamp; its old failure is removed instead, since of() could never match
// it.
void ConversionFailures::remember(const QString &file, convertererror::Cause cause, const QString &details,
                                  const QByteArray &how, const QString &converter)
{
    const QByteArray stamp = filestamp::ofPath(file);
    QMutexLocker lock(&mutex);
    load();
    if (stamp.isEmpty()) {
        // OR-ed so that an earlier unsaved change is not lost when nothing is removed.
        changed = failures.remove(file) > 0 || changed;
        return;
    }
    // The converter's last lines say why; what it read before is noise here.
    const QStringList lines = convertererror::errorLines(details).split(QStringLiteral("\r\n"));
    const QString kept = lines.mid(qMax(0, lines.size() - kDetailLines)).join(QLatin1Char('\n'));
    // Replaces any earlier failure of the same path.
    failures.insert(file, {cause, kept.left(kMaxDetails), stamp, how, converter});
    changed = true;
}

void ConversionFailures::forget(const QString &file)
{
    QMutexLocker lock(&mutex);
    load();
    if (failures.remove(file) > 0)
        changed = true;
}

// Copies the entry under the lock and stats the file after releasing it. A gone file gives an
// empty stamp, which never equals a stored one, because load and remember store only non-empty
// stamps.
std::optional<ConversionFailures::Failure> ConversionFailures::of(const QString &file) const
{
    std::optional<Failure> f;
    {
        QMutexLocker lock(&mutex);
        load();
        const auto it = failures.constFind(file);
        if (it == failures.constEnd())
            return std::nullopt;
        f = *it;
    }
    if (filestamp::ofPath(file) != f->stamp)
        return std::nullopt;
    return f;
}

// Works on a copy taken under the lock and stats each file unlocked. An entry leaves the result
// when its stamp differs, and also when converter is named and differs. Only files that still
// exist are collected as stale.
QHash<QString, ConversionFailures::Failure> ConversionFailures::current(const QString &converter,
                                                                      QStringList *retry)
{
    QHash<QString, Failure> all;
    {
        QMutexLocker lock(&mutex);
        load();
        all = failures;
    }
    QStringList stale;
    for (auto it = all.begin(); it != all.end();) {
        const QByteArray stamp = filestamp::ofPath(it.key());
        if (stamp != it->stamp && !stamp.isEmpty())
            stale.append(it.key());
        if ((!converter.isEmpty() && it->converter != converter) || stamp != it->stamp)
            it = all.erase(it);
        else
            ++it;
    }
    // The lock was released while the files were stat'ed. A stale file that failed again meanwhile
    // now has a stamp that matches, so it is skipped. Removing the entry lists each file only
    // once.
    if (retry && !stale.isEmpty()) {
        QMutexLocker lock(&mutex);
        for (const QString &file : qAsConst(stale)) {
            // Unless it was tried and failed again meanwhile.
            const auto it = failures.constFind(file);
            if (it == failures.constEnd() || it->stamp == filestamp::ofPath(file))
                continue;
            failures.remove(file);
            retry->append(file);
            changed = true;
        }
    }
    return all;
}

void ConversionFailures::save()
{
    // Pruning and writing happen only while changed is set.
    QMutexLocker lock(&mutex);
    if (!changed)
        return;
    // A file changed or gone since it failed is tried again anyway.
    for (auto it = failures.begin(); it != failures.end();) {
        // A gone file has an empty stamp and is pruned the same way.
        if (filestamp::ofPath(it.key()) != it->stamp)
            it = failures.erase(it);
        else
            ++it;
    }
    QJsonArray files;
    for (auto it = failures.constBegin(); it != failures.constEnd(); ++it) {
        files.append(QJsonObject{{QStringLiteral("file"), it.key()},
                                 {QStringLiteral("stamp"), QString::fromLatin1(it->stamp.toHex())},
                                 {QStringLiteral("how"), QString::fromLatin1(it->how.toHex())},
                                 {QStringLiteral("cause"), convertererror::causeKey(it->cause)},
                                 {QStringLiteral("converter"), it->converter},
                                 {QStringLiteral("details"), it->details}});
    }
    const QJsonObject root{{QStringLiteral("format"), QLatin1String(kFormat)}, {QStringLiteral("files"), files}};
    // A failed mkpath or write leaves changed set, so the next save, or the destructor's, tries
    // again.
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return;
    // Written under a temporary name and renamed into place.
    QSaveFile out(path);
    // QSaveFile writes to a temporary file and commit renames it into place, so a failed write
    // leaves the old record as it was.
    if (out.open(QIODevice::WriteOnly) && out.write(QJsonDocument(root).toJson(QJsonDocument::Compact)) >= 0
        && out.commit())
        changed = false;
}

QString ConversionFailures::problemText(const QString &file, convertererror::Cause cause)
{
    // Translated in the MainWindow context, with the path in the platform's separators.
    return QCoreApplication::translate("MainWindow", "Cannot convert %1: %2")
        .arg(QDir::toNativeSeparators(file), convertererror::causeText(cause));
}
