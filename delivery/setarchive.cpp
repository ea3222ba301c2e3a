// SPDX-License-Identifier: GPL-3.0-or-later
#include "delivery/setarchive.h"

#include "content/filereference.h"
#include "kits/displayname.h"
#include "kits/kitnaming.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QSet>
#include <QTemporaryFile>

#include <sys/stat.h>
#include <zip.h>

#include <memory>

namespace setarchive {

namespace {

// The window's texts, translated in its context.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(MainWindow)
};

// These member names double as the file names of the data directory that export reads and import
// writes.
const QString kWorkspaceMember = QStringLiteral("workspace.json");
const QString kSoundListMember = QStringLiteral("soundlist.xml");
const QString kMidiListMember = QStringLiteral("midilist.xml");
// The trailing slash is part of the prefix. Every sample member sits directly under it.
const QString kSamplesFolder = QStringLiteral("samples/");
const char kFormatName[] = "padsmith-set";

// zip_discard drops the archive without writing it. exportSet releases the pointer after a
// successful zip_close, so this never runs on a closed handle.
struct ZipCloser {
    void operator()(zip_t *z) const
    {
        if (z)
            zip_discard(z);
    }
};
using ZipPtr = std::unique_ptr<zip_t, ZipCloser>;

struct ZipFileCloser {
    void operator()(zip_file_t *f) const
    {
        if (f)
            zip_fclose(f);
    }
};

QString nativePath(const QString &path) { return QDir::toNativeSeparators(path); }

// ---- references ------------------------------------------------------------

// The file on disk a reference names: the data file of an entry reference, else the path.
QString diskPath(const QString &ref)
{
    if (ref.isEmpty())
        return QString();
    return fileref::isDataFileRef(ref) ? fileref::dataFilePath(ref) : ref;
}

// The reference with its file moved according to map; unchanged when map has no entry.
QString relink(const QString &ref, const QHash<QString, QString> &map)
{
    if (ref.isEmpty())
        return ref;
    if (fileref::isDataFileRef(ref)) {
        const QString path = fileref::dataFilePath(ref);
        const auto it = map.constFind(path);
        return it == map.constEnd() ? ref : it.value() + ref.right(fileref::kSuffixLength);
    }
    return map.value(ref, ref);
}

// Visits every pad reference of both kit lists, then the preset kit file, and f may rewrite each
// in place.
void forEachKitRef(workspacefile::Workspace &ws, const std::function<void(QString &)> &f)
{
    for (QVector<soundKit> *kits : {&ws.presetKits, &ws.userKits}) {
        for (soundKit &kit : *kits) {
            for (PAD_SETTING &pad : kit.pad) {
                f(pad.soundFileA);
                f(pad.soundFileB);
                f(pad.midiFile);
            }
        }
    }
    f(ws.presetKitFile);
}

// The `file` elements of a list document's entries.
QVector<QDomElement> fileElements(const QDomDocument &doc)
{
    // Only groups directly under the root and children tagged "sound" (spaces trimmed) count, and
    // every `file` child of such a sound is taken.
    QVector<QDomElement> out;
    for (QDomElement g = doc.documentElement().firstChildElement(QStringLiteral("group")); !g.isNull();
         g = g.nextSiblingElement(QStringLiteral("group"))) {
        for (QDomElement s = g.firstChildElement(); !s.isNull(); s = s.nextSiblingElement()) {
            if (s.tagName().trimmed() != QLatin1String("sound"))
                continue;
            for (QDomElement f = s.firstChildElement(QStringLiteral("file")); !f.isNull();
                 f = f.nextSiblingElement(QStringLiteral("file")))
                out.append(f);
        }
    }
    return out;
}

void setText(QDomElement &e, const QString &text)
{
    // All children go, whatever their kind, so the element ends with exactly one text node.
    while (e.hasChildNodes())
        e.removeChild(e.firstChild());
    e.appendChild(e.ownerDocument().createTextNode(text));
}

// Parses list-file bytes after the list reader's own checks (depth, entities,
// root) accepted them; an empty byte array is an empty document.
bool parseList(const QByteArray &bytes, QDomDocument *doc)
{
    // An empty <groups> document stands for an absent list, so merging into or from it works like
    // any list.
    if (bytes.isEmpty()) {
        doc->clear();
        doc->appendChild(doc->createElement(QStringLiteral("groups")));
        return true;
    }
    // The list reader takes a file name, so the bytes go through a temporary file. Its records are
    // thrown away; only its verdict is used.
    QTemporaryFile probe;
    if (!probe.open() || probe.write(bytes) != bytes.size() || !probe.flush())
        return false;
    QVector<soundfilexml::strSoundGroup> ignored;
    if (soundfilexml().readListFile(probe.fileName(), ignored) != soundfilexml::ListRead::Read)
        return false;
    return doc->setContent(bytes);
}

QByteArray readAll(const QString &path, bool *exists)
{
    // exists is set even when the file cannot be opened, so an unreadable file counts as present
    // with empty bytes.
    QFile f(path);
    *exists = f.exists();
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return f.readAll();
}

QByteArray sha256Hex(const QByteArray &bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

bool hashFile(const QString &path, QByteArray *hex, qint64 *size)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    QCryptographicHash h(QCryptographicHash::Sha256);
    if (!h.addData(&f))
        return false;
    *hex = h.result().toHex();
    *size = f.size();
    return true;
}

// "kick.wav", "kick-2.wav", ... the first that taken() rejects.
QString uniqueFileName(const QString &name, const std::function<bool(const QString &)> &taken)
{
    // Example: with "kick.wav" and "kick-2.wav" taken, "kick-3.wav" is returned. completeBaseName
    // keeps inner dots, so "loop.a.wav" becomes "loop.a-2.wav".
    if (!taken(name))
        return name;
    const QFileInfo info(name);
    const QString base = info.completeBaseName();
    const QString suffix = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix();
    for (int n = 2;; ++n) {
        const QString candidate = QStringLiteral("%1-%2%3").arg(base).arg(n).arg(suffix);
        if (!taken(candidate))
            return candidate;
    }
}

// ---- member names ------------------------------------------------------------

bool isPlainFileName(const QString &name)
{
    // Rejects names that could leave the samples folder or be read as a path elsewhere: dot names,
    // either separator, NUL and ':'.
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..")
           && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'))
           && !name.contains(QChar(0)) && !name.contains(QLatin1Char(':'));
}

// Only the names a set is made of: anything else (a path outside the target,
// an absolute path, a nested folder) is refused.
bool isAllowedMember(const QString &name)
{
    // Anything else is refused, including "samples/a/b.wav", because its rest contains '/'.
    if (name == manifestName() || name == kWorkspaceMember || name == kSoundListMember
        || name == kMidiListMember)
        return true;
    return name.startsWith(kSamplesFolder) && isPlainFileName(name.mid(kSamplesFolder.size()));
}

Status cancelledStatus()
{
    // The cancelled flag lets importSet tell a cancel from a damaged set.
    Status s = Status::failure(Text::tr("Cancelled. Nothing was changed."));
    s.cancelled = true;
    return s;
}

// A null cancel pointer means the operation cannot be cancelled.
bool isCancelled(Cancel cancel) { return cancel && cancel->load(); }

Status damaged(const QString &setPath, const QString &why)
{
    return Status::failure(Text::tr("%1 is not a readable Padsmith set (%2). Nothing was changed.")
                               .arg(nativePath(setPath), why));
}

// Reads member index into memory or through sink, at most `declared` bytes;
// false when it is longer or shorter than declared or does not read.
bool readMember(zip_t *za, zip_uint64_t index, qint64 declared,
                const std::function<bool(const char *, qint64)> &sink, QString *why, Cancel cancel = nullptr)
{
    // Reads 64 KiB chunks. Both more and fewer bytes than the directory declares fail, so data
    // that disagrees with its entry is refused. On cancel why is left empty for the caller to
    // replace.
    std::unique_ptr<zip_file_t, ZipFileCloser> f(zip_fopen_index(za, index, 0));
    if (!f) {
        *why = QString::fromUtf8(zip_strerror(za));
        return false;
    }
    char buffer[1 << 16];
    qint64 total = 0;
    for (;;) {
        const zip_int64_t n = zip_fread(f.get(), buffer, sizeof buffer);
        if (n < 0) {
            *why = QString::fromUtf8(zip_file_strerror(f.get()));
            return false;
        }
        if (n == 0)
            break;
        if (isCancelled(cancel)) {
            *why = QString();
            return false;
        }
        total += n;
        // Checked before sink is called, so a sink never receives more than declared bytes.
        if (total > declared) {
            *why = Text::tr("a member is larger than it declares");
            return false;
        }
        if (!sink(buffer, n)) {
            *why = Text::tr("cannot write");
            return false;
        }
    }
    if (total != declared) {
        *why = Text::tr("a member is shorter than it declares");
        return false;
    }
    return true;
}

} // namespace

QString fileSuffix() { return QStringLiteral(".padsmith-set"); }
QString manifestName() { return QStringLiteral("manifest.json"); }

// Gives the records of list bytes, or an empty list when the temporary file cannot be written.
// After a failed read it holds whatever readListFile left.
QVector<soundfilexml::strSoundGroup> listRecords(const QByteArray &listFile)
{
    QVector<soundfilexml::strSoundGroup> list;
    QTemporaryFile probe;
    if (probe.open() && probe.write(listFile) == listFile.size() && probe.flush())
        soundfilexml().readListFile(probe.fileName(), list);
    return list;
}

// ============================================================== export

ExportResult exportSet(const QString &dataDir, const QString &setPath, Cancel cancel)
{
    // Nothing is written until the data files parse and every referenced file exists. The archive
    // is then built beside setPath, checked as an import would check it, and only then renamed
    // over setPath.
    ExportResult result;
    const QDir dir(dataDir);
    bool hasWorkspace = false, hasSounds = false, hasMidis = false;
    const QByteArray workspaceBytes = readAll(dir.filePath(kWorkspaceMember), &hasWorkspace);
    const QByteArray soundBytes = readAll(dir.filePath(kSoundListMember), &hasSounds);
    const QByteArray midiBytes = readAll(dir.filePath(kMidiListMember), &hasMidis);
    // A file that exists but is empty still counts as present and is exported.
    if (!hasWorkspace && !hasSounds && !hasMidis) {
        result.status = Status::failure(
            Text::tr("There is nothing to export: %1 holds no kits and no library lists.").arg(nativePath(dataDir)));
        return result;
    }

    // Every file the kits and lists name.
    QStringList files;
    QSet<QString> seen;
    const auto note = [&](const QString &ref) {
        const QString path = diskPath(ref);
        // Duplicates are dropped by disk path. Entries of one data file therefore collapse, and
        // that file is packed once.
        if (!path.isEmpty() && !seen.contains(path)) {
            seen.insert(path);
            files.append(path);
        }
    };
    workspacefile::Workspace ws;
    if (hasWorkspace) {
        if (!workspacefile::parse(workspaceBytes, ws)) {
            result.status = Status::failure(Text::tr("The kit list cannot be read: %1")
                                                .arg(nativePath(dir.filePath(kWorkspaceMember))));
            return result;
        }
        forEachKitRef(ws, [&](QString &ref) { note(ref); });
    }
    // Each pair is a presence flag and the bytes. The pointer comparison below picks the member
    // name for the error message.
    for (const auto &list : {qMakePair(hasSounds, &soundBytes), qMakePair(hasMidis, &midiBytes)}) {
        if (!list.first)
            continue;
        QDomDocument doc;
        if (!parseList(*list.second, &doc)) {
            result.status = Status::failure(Text::tr("A library list cannot be read: %1")
                                                .arg(nativePath(dir.filePath(list.second == &soundBytes
                                                                                 ? kSoundListMember
                                                                                 : kMidiListMember))));
            return result;
        }
        for (const QDomElement &f : fileElements(doc))
            note(f.text());
    }
    // Every missing file is gathered before failing, so the message names them all at once.
    for (const QString &path : files) {
        if (!QFileInfo(path).isFile())
            result.missing.append(path);
    }
    if (!result.missing.isEmpty()) {
        QStringList shown;
        for (const QString &m : result.missing)
            shown.append(nativePath(m));
        result.status = Status::failure(Text::tr("The set was not written: these files are missing:\n%1")
                                            .arg(shown.join(QLatin1Char('\n'))));
        return result;
    }

    // The process id keeps two running instances from sharing a temporary name. A leftover from an
    // earlier run is removed first.
    const QString temp = setPath + QStringLiteral(".padsmith-%1.part").arg(QCoreApplication::applicationPid());
    QFile::remove(temp);
    int error = 0;
    ZipPtr za(zip_open(QFile::encodeName(temp).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error));
    // The archive is discarded before its file is removed. Each caller returns the copy of result
    // this gives back.
    const auto failWith = [&](const QString &why) {
        za.reset();
        QFile::remove(temp);
        result.status = Status::failure(Text::tr("The set could not be written to %1: %2").arg(nativePath(setPath), why));
        return result;
    };
    if (!za) {
        // zip_open reports only an error code; a zip_error_t turns it into text.
        zip_error_t ze;
        zip_error_init_with_code(&ze, error);
        const QString why = QString::fromUtf8(zip_error_strerror(&ze));
        zip_error_fini(&ze);
        return failWith(why);
    }

    QJsonArray members;
    // Buffers stay alive until zip_close reads them.
    QVector<QByteArray> keep;
    // At most four buffers are appended (three lists and the manifest), which the reserved room
    // holds.
    keep.reserve(8);
    const auto addBytes = [&](const QString &name, const QByteArray &bytes) {
        keep.append(bytes);
        // With freep 0, libzip does not own the memory and reads it during zip_close.
        zip_source_t *src = zip_source_buffer(za.get(), keep.last().constData(), zip_uint64_t(keep.last().size()), 0);
        if (!src)
            return false;
        // A source not added still belongs to the caller and is freed here; once added, the
        // archive owns it.
        if (zip_file_add(za.get(), name.toUtf8().constData(), src, ZIP_FL_ENC_UTF_8) < 0) {
            zip_source_free(src);
            return false;
        }
        // Size and checksum are of the exact bytes stored, which checkSet verifies later.
        members.append(QJsonObject{{QStringLiteral("name"), name},
                                   {QStringLiteral("size"), double(bytes.size())},
                                   {QStringLiteral("sha256"), QString::fromLatin1(sha256Hex(bytes))}});
        return true;
    };
    if (hasWorkspace && !addBytes(kWorkspaceMember, workspaceBytes))
        return failWith(QString::fromUtf8(zip_strerror(za.get())));
    if (hasSounds && !addBytes(kSoundListMember, soundBytes))
        return failWith(QString::fromUtf8(zip_strerror(za.get())));
    if (hasMidis && !addBytes(kMidiListMember, midiBytes))
        return failWith(QString::fromUtf8(zip_strerror(za.get())));

    QSet<QString> taken;
    QJsonArray originals;
    // Samples are flattened into samples/ with names unique regardless of case. Example:
    // "/a/kick.wav" then "/b/Kick.wav" become samples/kick.wav and samples/Kick-2.wav.
    for (const QString &path : files) {
        // Only names the import accepts: no ':' or '\\' inside.
        QString plain = QFileInfo(path).fileName();
        plain.replace(QLatin1Char(':'), QLatin1Char('_')).replace(QLatin1Char('\\'), QLatin1Char('_'));
        const QString name = uniqueFileName(plain, [&](const QString &n) {
            return taken.contains(n.toLower());
        });
        taken.insert(name.toLower());
        const QString member = kSamplesFolder + name;
        QByteArray hex;
        qint64 size = 0;
        // The hash is taken now, while zip_source_file reads the file again during zip_close.
        if (!hashFile(path, &hex, &size))
            return failWith(Text::tr("cannot read %1").arg(nativePath(path)));
        // A length of -1 takes the file from the start to its end.
        zip_source_t *src = zip_source_file(za.get(), QFile::encodeName(path).constData(), 0, -1);
        if (!src)
            return failWith(QString::fromUtf8(zip_strerror(za.get())));
        const zip_int64_t index = zip_file_add(za.get(), member.toUtf8().constData(), src, ZIP_FL_ENC_UTF_8);
        if (index < 0) {
            zip_source_free(src);
            return failWith(QString::fromUtf8(zip_strerror(za.get())));
        }
        // Audio hardly shrinks; storing it keeps export and import fast.
        zip_set_file_compression(za.get(), zip_uint64_t(index), ZIP_CM_STORE, 0);
        members.append(QJsonObject{{QStringLiteral("name"), member},
                                   {QStringLiteral("size"), double(size)},
                                   {QStringLiteral("sha256"), QString::fromLatin1(hex)}});
        // The original path recorded for each sample is what import uses to relink references to
        // it.
        originals.append(QJsonObject{{QStringLiteral("member"), member}, {QStringLiteral("original"), path}});
    }
    const QJsonObject manifest{{QStringLiteral("format"), QLatin1String(kFormatName)},
                               {QStringLiteral("version"), kFormatVersion},
                               {QStringLiteral("members"), members},
                               {QStringLiteral("files"), originals}};
    // The manifest is added last, once members and originals are complete, and lists every member
    // except itself.
    keep.append(QJsonDocument(manifest).toJson());
    zip_source_t *src = zip_source_buffer(za.get(), keep.last().constData(), zip_uint64_t(keep.last().size()), 0);
    if (!src || zip_file_add(za.get(), manifestName().toUtf8().constData(), src, ZIP_FL_ENC_UTF_8) < 0) {
        if (src)
            zip_source_free(src);
        return failWith(QString::fromUtf8(zip_strerror(za.get())));
    }
    if (cancel) {
        // libzip calls this during zip_close, and a return of 1 stops the write. The const_cast
        // only fits the void* state; the callback only loads the flag.
        zip_register_cancel_callback_with_state(
            za.get(), [](zip_t *, void *flag) { return static_cast<const std::atomic_bool *>(flag)->load() ? 1 : 0; },
            nullptr, const_cast<std::atomic_bool *>(cancel));
    }
    // After a failed zip_close the handle stays open, so the reset in both paths below discards
    // it.
    if (zip_close(za.get()) != 0) {
        if (isCancelled(cancel)) {
            za.reset();
            QFile::remove(temp);
            result.status = cancelledStatus();
            return result;
        }
        return failWith(QString::fromUtf8(zip_strerror(za.get())));
    }
    // A successful zip_close frees the archive, so the pointer is released rather than closed
    // again.
    za.release();

    // What was written must import: a file that changed while it was packed
    // fails its checksum here, not on the next computer.
    CheckedSet check;
    // The default limits apply, so a set too large to import fails here instead.
    const Status written = checkSet(temp, &check, Limits(), cancel);
    if (written.cancelled) {
        QFile::remove(temp);
        result.status = written;
        return result;
    }
    if (!written.ok) {
        QFile::remove(temp);
        result.status = Status::failure(
            Text::tr("The set could not be written to %1: %2").arg(nativePath(setPath), written.message));
        return result;
    }

    // QFile::rename does not replace an existing file, so the old set is removed first.
    QFile::remove(setPath);
    if (!QFile::rename(temp, setPath)) {
        QFile::remove(temp);
        result.status = Status::failure(Text::tr("The set could not be written to %1: %2").arg(nativePath(setPath), Text::tr("cannot rename")));
        return result;
    }
    // Only sample files are counted, not the lists or the manifest.
    result.fileCount = files.size();
    result.status.message = Text::tr("The set has been written: %1 (%2 files)").arg(nativePath(setPath)).arg(files.size());
    return result;
}

// ============================================================== check

Status checkSet(const QString &setPath, CheckedSet *out, const Limits &limits, Cancel cancel)
{
    *out = CheckedSet();
    // The set starts empty, so a failure leaves only the path filled in.
    out->path = setPath;
    if (!QFileInfo(setPath).isFile())
        return Status::failure(Text::tr("Cannot read %1.").arg(nativePath(setPath)));
    int error = 0;
    // ZIP_CHECKCONS asks libzip for extra consistency checks of the archive when it is opened.
    ZipPtr za(zip_open(QFile::encodeName(setPath).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &error));
    if (!za) {
        zip_error_t ze;
        zip_error_init_with_code(&ze, error);
        const QString why = QString::fromUtf8(zip_error_strerror(&ze));
        zip_error_fini(&ze);
        return damaged(setPath, why);
    }
    // A ZIP of something else says so, rather than naming its first odd member.
    if (zip_name_locate(za.get(), manifestName().toUtf8().constData(), ZIP_FL_ENC_UTF_8) < 0)
        return Status::failure(Text::tr("%1 is not a Padsmith set (it has no manifest). Nothing was changed.")
                                   .arg(nativePath(setPath)));
    const zip_int64_t count = zip_get_num_entries(za.get(), 0);
    if (count < 0 || count > limits.maxMembers)
        return damaged(setPath, Text::tr("too many members"));

    struct Member {
        zip_uint64_t index;
        qint64 size;
    };
    QHash<QString, Member> byName;
    qint64 total = 0;
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t st;
        zip_stat_init(&st);
        // Name, size and compressed size are all needed by the checks below, so a member lacking
        // any is refused.
        if (zip_stat_index(za.get(), zip_uint64_t(i), 0, &st) != 0 || !(st.valid & ZIP_STAT_NAME)
            || !(st.valid & ZIP_STAT_SIZE) || !(st.valid & ZIP_STAT_COMP_SIZE))
            return damaged(setPath, QString::fromUtf8(zip_strerror(za.get())));
        const QString name = QString::fromUtf8(st.name);
        // The name is checked before anything about the member is trusted.
        if (!isAllowedMember(name))
            return damaged(setPath, Text::tr("a member lies outside the set: %1").arg(name));
        zip_uint8_t opsys = 0;
        zip_uint32_t attributes = 0;
        if (zip_file_get_external_attributes(za.get(), zip_uint64_t(i), 0, &opsys, &attributes) == 0
            && opsys == ZIP_OPSYS_UNIX) {
            // Unix archives keep the file mode in the upper 16 bits. Links and other typed
            // non-regular files are refused, while a mode with no type bits passes.
            const mode_t mode = mode_t(attributes >> 16);
            if (S_ISLNK(mode) || (mode & S_IFMT && !S_ISREG(mode)))
                return damaged(setPath, Text::tr("a member is a link: %1").arg(name));
        }
        if ((st.valid & ZIP_STAT_ENCRYPTION_METHOD) && st.encryption_method != ZIP_EM_NONE)
            return damaged(setPath, Text::tr("a member is encrypted: %1").arg(name));
        // Duplicates are refused, so byName holds exactly one entry per member.
        if (byName.contains(name))
            return damaged(setPath, Text::tr("a member is there twice: %1").arg(name));
        const qint64 size = qint64(st.size);
        if (st.size > zip_uint64_t(limits.maxMemberBytes))
            return damaged(setPath, Text::tr("a member is too large: %1").arg(name));
        // Only members above ratioFloor are checked. Example with a limit of 100: 50 MiB packed
        // into 100 KiB gives 512 in integer division and is refused. A zero compressed size beyond
        // the floor is refused outright.
        if (size > limits.ratioFloor && (st.comp_size == 0 || st.size / st.comp_size > zip_uint64_t(limits.maxRatio)))
            return damaged(setPath, Text::tr("a member unpacks to far more than it takes (a zip bomb?): %1").arg(name));
        // The running total covers unpacked sizes across all members.
        total += size;
        if (total > limits.maxTotalBytes)
            return damaged(setPath, Text::tr("the set unpacks to more than %1 bytes").arg(limits.maxTotalBytes));
        byName.insert(name, Member{zip_uint64_t(i), size});
    }

    // The manifest: a foreign ZIP has none.
    if (!byName.contains(manifestName()))
        return Status::failure(Text::tr("%1 is not a Padsmith set (it has no manifest). Nothing was changed.")
                                   .arg(nativePath(setPath)));
    const Member m = byName.value(manifestName());
    if (m.size > limits.maxTextBytes)
        return damaged(setPath, Text::tr("the manifest is too large"));
    QByteArray manifestBytes;
    QString why;
    // The manifest is read without a cancel check; it is bounded by maxTextBytes.
    if (!readMember(za.get(), m.index, m.size,
                    [&](const char *d, qint64 n) { manifestBytes.append(d, int(n)); return true; }, &why))
        return damaged(setPath, why);
    QJsonParseError pe;
    const QJsonObject manifest = QJsonDocument::fromJson(manifestBytes, &pe).object();
    // Unparsable JSON or a foreign format name is reported as "not a set" rather than as damage.
    if (pe.error != QJsonParseError::NoError || manifest.value(QStringLiteral("format")).toString() != QLatin1String(kFormatName))
        return Status::failure(Text::tr("%1 is not a Padsmith set (it has no manifest). Nothing was changed.")
                                   .arg(nativePath(setPath)));
    const int version = manifest.value(QStringLiteral("version")).toInt(-1);
    // Format versions 1 through kFormatVersion are accepted; an absent version reads as -1 and is
    // refused.
    if (version < 1 || version > kFormatVersion)
        return Status::failure(Text::tr("%1 was made by a newer Padsmith (set format %2). Nothing was changed.")
                                   .arg(nativePath(setPath))
                                   .arg(version));
    const QJsonArray listed = manifest.value(QStringLiteral("members")).toArray();
    for (const QJsonValue &v : listed) {
        const QJsonObject o = v.toObject();
        const QString name = o.value(QStringLiteral("name")).toString();
        const QByteArray hex = o.value(QStringLiteral("sha256")).toString().toLatin1();
        // Each listed name must be a real member, other than the manifest, listed once, with a
        // 64-character hex SHA-256.
        if (!byName.contains(name) || name == manifestName() || out->sha256.contains(name) || hex.size() != 64)
            return damaged(setPath, Text::tr("the manifest does not match the members"));
        out->sha256.insert(name, hex);
    }
    // With the checks above, this makes the manifest list every member but itself exactly once.
    if (out->sha256.size() != byName.size() - 1)
        return damaged(setPath, Text::tr("the manifest does not match the members"));
    for (const QJsonValue &v : manifest.value(QStringLiteral("files")).toArray()) {
        const QJsonObject o = v.toObject();
        const QString member = o.value(QStringLiteral("member")).toString();
        const QString original = o.value(QStringLiteral("original")).toString();
        // A later entry for the same member replaces the earlier original.
        if (!member.startsWith(kSamplesFolder) || !out->sha256.contains(member) || original.isEmpty())
            return damaged(setPath, Text::tr("the manifest does not match the members"));
        out->originals.insert(member, original);
    }

    // Every member read through and checked against its checksum.
    for (auto it = out->sha256.constBegin(); it != out->sha256.constEnd(); ++it) {
        const Member member = byName.value(it.key());
        // Text members are kept in memory and capped by maxTextBytes. Samples are only hashed,
        // whatever their size.
        const bool text = !it.key().startsWith(kSamplesFolder);
        if (text && member.size > limits.maxTextBytes)
            return damaged(setPath, Text::tr("a member is too large: %1").arg(it.key()));
        QCryptographicHash h(QCryptographicHash::Sha256);
        QByteArray bytes;
        if (!readMember(za.get(), member.index, member.size,
                        [&](const char *d, qint64 n) {
                            h.addData(d, int(n));
                            if (text)
                                bytes.append(d, int(n));
                            return true;
                        },
                        &why, cancel))
            return isCancelled(cancel) ? cancelledStatus() : damaged(setPath, why);
        if (h.result().toHex() != it.value())
            return damaged(setPath, Text::tr("the checksum of %1 does not match").arg(it.key()));
        out->sizes.insert(it.key(), member.size);
        if (it.key() == kWorkspaceMember)
            out->workspace = bytes;
        else if (it.key() == kSoundListMember)
            out->soundList = bytes;
        else if (it.key() == kMidiListMember)
            out->midiList = bytes;
    }
    // A sample with no original path could not be relinked on import, so it is refused.
    for (const QString &member : out->sha256.keys()) {
        if (member.startsWith(kSamplesFolder) && !out->originals.contains(member))
            return damaged(setPath, Text::tr("the manifest does not match the members"));
    }
    return Status();
}

// ============================================================== plan

Status planImport(const CheckedSet &set, const QString &folder, const workspacefile::Workspace &current,
                  const QByteArray &currentSoundList, const QByteArray &currentMidiList, MergePlan *plan)
{
    *plan = MergePlan();
    // A set without a kit list leaves incoming empty, adding no kits.
    workspacefile::Workspace incoming;
    if (!set.workspace.isEmpty() && !workspacefile::parse(set.workspace, incoming))
        return damaged(set.path, Text::tr("its kit list cannot be read"));
    QDomDocument setSounds, setMidis, curSounds, curMidis;
    // A failure in the set's lists is reported as a damaged set, while one in the data directory's
    // lists is reported separately.
    if (!parseList(set.soundList, &setSounds) || !parseList(set.midiList, &setMidis))
        return damaged(set.path, Text::tr("a library list cannot be read"));
    if (!parseList(currentSoundList, &curSounds) || !parseList(currentMidiList, &curMidis))
        return Status::failure(Text::tr("The library lists of the data directory cannot be read. Nothing was changed."));

    // The samples' new places: a file of the same content already there is used as it is.
    QSet<QString> planned;
    const QDir target(folder);
    QStringList members = set.originals.keys();
    // Sorted, so names are chosen in the same order on every run.
    std::sort(members.begin(), members.end());
    for (const QString &member : members) {
        const QString name = member.mid(kSamplesFolder.size());
        // A name is taken when this plan already chose it, or when a file there differs in size or
        // hash. An identical file is reused without being unpacked. Example: an unequal kick.wav
        // already in the folder sends samples/kick.wav to kick-2.wav.
        const QString chosen = target.filePath(uniqueFileName(name, [&](const QString &c) {
            const QString path = target.filePath(c);
            if (planned.contains(path))
                return true;
            if (!QFileInfo::exists(path))
                return false;
            QByteArray hex;
            qint64 size = 0;
            return !(QFileInfo(path).size() == set.sizes.value(member) && hashFile(path, &hex, &size)
                     && hex == set.sha256.value(member));
        }));
        planned.insert(chosen);
        // Only targets that do not exist yet are unpacked.
        if (!QFileInfo::exists(chosen))
            plan->unpack.append(qMakePair(member, chosen));
        plan->relinked.insert(set.originals.value(member), nativePath(chosen));
    }

    // References in the incoming kits and lists are rewritten to the new places before anything is
    // merged.
    forEachKitRef(incoming, [&](QString &ref) { ref = relink(ref, plan->relinked); });
    for (QDomDocument *doc : {&setSounds, &setMidis}) {
        for (QDomElement f : fileElements(*doc))
            setText(f, relink(f.text(), plan->relinked));
    }

    // Kits: the set's preset kits take the place of none; beside existing
    // ones they join the user kits, marked as taken from a data file.
    workspacefile::Workspace merged = current;
    const bool emptyBefore = merged.presetKits.isEmpty() && merged.userKits.isEmpty();
    QSet<QString> names;
    for (const soundKit &k : merged.presetKits)
        names.insert(k.name);
    for (const soundKit &k : merged.userKits)
        names.insert(k.name);
    // names holds every current kit name and each name already given. A clash is renamed through
    // uniqueDisplayName within kitnaming::kMaxKitNameLength and recorded as "old -> new".
    const auto uniqueName = [&](const QString &name) {
        if (!names.contains(name)) {
            names.insert(name);
            return name;
        }
        const QString made = uniqueDisplayName(name, QStringLiteral("Kit"), kitnaming::kMaxKitNameLength,
                                               [&](const QString &c) { return names.contains(c); });
        names.insert(made);
        plan->renamedKits.append(QStringLiteral("%1 -> %2").arg(name, made));
        return made;
    };
    // The set's preset kits take the preset place only when the data directory has neither preset
    // kits nor a preset kit file. The set's user kit limit comes with them only if the set has
    // preset content.
    if (merged.presetKits.isEmpty() && merged.presetKitFile.isEmpty()) {
        for (soundKit kit : incoming.presetKits) {
            kit.name = uniqueName(kit.name);
            merged.presetKits.append(kit);
        }
        merged.presetKitFile = incoming.presetKitFile;
        if (!incoming.presetKits.isEmpty() || !incoming.presetKitFile.isEmpty())
            merged.maxUserKits = incoming.maxUserKits;
    } else {
        for (soundKit kit : incoming.presetKits) {
            kit.name = uniqueName(kit.name);
            merged.userKits.append(kit);
            merged.userMarks.append(QStringLiteral("*"));
        }
    }
    // The size works out to merged.userKits.size(), padding or trimming the marks to one per user
    // kit so far.
    merged.userMarks.resize(current.userKits.size() + (merged.userKits.size() - current.userKits.size()));
    for (int i = 0; i < incoming.userKits.size(); ++i) {
        soundKit kit = incoming.userKits.at(i);
        kit.name = uniqueName(kit.name);
        merged.userKits.append(kit);
        // value(i) gives an empty mark when the set has fewer marks than kits.
        merged.userMarks.append(incoming.userMarks.value(i));
    }
    merged.userMarks.resize(merged.userKits.size());
    // The limit is checked after merging, before any file is touched.
    if (merged.userKits.size() > merged.maxUserKits)
        return Status::failure(Text::tr("The set's kits do not fit: there would be %1 user kits, at most %2 are allowed. Nothing was changed.")
                                   .arg(merged.userKits.size())
                                   .arg(merged.maxUserKits));
    if (!incoming.userKits.isEmpty())
        merged.userGroup = true;
    if (emptyBefore)
        merged.currentKit = incoming.currentKit;
    plan->kitsAdded = merged.presetKits.size() + merged.userKits.size() - current.presetKits.size()
                      - current.userKits.size();
    plan->workspace = merged;

    // Library groups: a group of the same name takes the entries it lacks.
    const auto mergeLists = [](QDomDocument &into, const QDomDocument &from) {
        QDomElement root = into.documentElement();
        for (QDomElement g = from.documentElement().firstChildElement(QStringLiteral("group")); !g.isNull();
             g = g.nextSiblingElement(QStringLiteral("group"))) {
            const QString name = g.attribute(QStringLiteral("name"));
            QDomElement same;
            for (QDomElement t = root.firstChildElement(QStringLiteral("group")); !t.isNull();
                 t = t.nextSiblingElement(QStringLiteral("group"))) {
                if (t.attribute(QStringLiteral("name")) == name) {
                    same = t;
                    break;
                }
            }
            if (same.isNull()) {
                root.appendChild(into.importNode(g, true));
                continue;
            }
            QSet<QString> files;
            for (QDomElement s = same.firstChildElement(); !s.isNull(); s = s.nextSiblingElement())
                files.insert(s.firstChildElement(QStringLiteral("file")).text());
            for (QDomElement s = g.firstChildElement(); !s.isNull(); s = s.nextSiblingElement()) {
                const QString file = s.firstChildElement(QStringLiteral("file")).text();
                if (!files.contains(file)) {
                    files.insert(file);
                    same.appendChild(into.importNode(s, true));
                }
            }
        }
    };
    if (currentSoundList.isEmpty()) {
        // With no list in the data directory, the set's relinked list is used as is. A set without
        // that list leaves the plan's bytes empty, and importSet then writes nothing.
        plan->soundList = set.soundList.isEmpty() ? QByteArray() : setSounds.toByteArray(4);
    } else {
        mergeLists(curSounds, setSounds);
        plan->soundList = curSounds.toByteArray(4);
    }
    if (currentMidiList.isEmpty()) {
        plan->midiList = set.midiList.isEmpty() ? QByteArray() : setMidis.toByteArray(4);
    } else {
        mergeLists(curMidis, setMidis);
        plan->midiList = curMidis.toByteArray(4);
    }
    return Status();
}

// ============================================================== unpack

Status unpack(const CheckedSet &set, const MergePlan &plan, Cancel cancel)
{
    // Only files this call committed are listed, so undo never removes a file that was there
    // before.
    QStringList written;
    const auto undo = [&](const QString &why) {
        for (const QString &path : written)
            QFile::remove(path);
        return Status::failure(Text::tr("The set could not be unpacked: %1. Nothing was changed.").arg(why));
    };
    int error = 0;
    ZipPtr za(zip_open(QFile::encodeName(set.path).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &error));
    if (!za)
        return undo(Text::tr("cannot open %1").arg(nativePath(set.path)));
    for (const auto &step : plan.unpack) {
        const zip_int64_t index = zip_name_locate(za.get(), step.first.toUtf8().constData(), ZIP_FL_ENC_UTF_8);
        if (index < 0)
            return undo(step.first);
        if (!QDir().mkpath(QFileInfo(step.second).path()))
            return undo(Text::tr("cannot make %1").arg(nativePath(QFileInfo(step.second).path())));
        // Never over a file that appeared since the plan was made.
        if (QFileInfo::exists(step.second))
            return undo(Text::tr("%1 exists").arg(nativePath(step.second)));
        // QSaveFile writes beside the target and renames on commit, so a failed member never
        // appears at its final path.
        QSaveFile out(step.second);
        if (!out.open(QIODevice::WriteOnly))
            return undo(out.errorString());
        QCryptographicHash h(QCryptographicHash::Sha256);
        QString why;
        // The size declared at check time and a fresh checksum are both enforced, since the
        // archive could change after checkSet read it.
        if (!readMember(za.get(), zip_uint64_t(index), set.sizes.value(step.first),
                        [&](const char *d, qint64 n) {
                            h.addData(d, int(n));
                            return out.write(d, n) == n;
                        },
                        &why, cancel)) {
            if (isCancelled(cancel)) {
                // Discards the partial file before the files already written are removed.
                out.cancelWriting();
                for (const QString &path : written)
                    QFile::remove(path);
                return cancelledStatus();
            }
            return undo(why);
        }
        if (h.result().toHex() != set.sha256.value(step.first))
            return undo(Text::tr("the checksum of %1 does not match").arg(step.first));
        if (!out.commit())
            return undo(out.errorString());
        written.append(step.second);
    }
    return Status();
}

// ============================================================== import

ImportResult importSet(const QString &setPath, const QString &folder, const QString &dataDir, const Limits &limits,
                       Cancel cancel)
{
    ImportResult result;
    CheckedSet set;
    // badSet is set only for a real check failure, never for a cancel.
    result.status = checkSet(setPath, &set, limits, cancel);
    if (!result.status.ok) {
        result.badSet = !result.status.cancelled;
        return result;
    }

    const QDir dir(dataDir);
    const QString workspacePath = dir.filePath(workspacefile::fileName());
    const QString soundPath = dir.filePath(kSoundListMember);
    const QString midiPath = dir.filePath(kMidiListMember);
    workspacefile::Workspace current;
    // An unreadable kit list stops the import. A missing one counts as an empty workspace.
    switch (workspacefile::read(workspacePath, current)) {
    case workspacefile::Read::Damaged:
        result.status = Status::failure(Text::tr("The kit list cannot be read: %1").arg(nativePath(workspacePath)));
        return result;
    case workspacefile::Read::Missing:
        current = workspacefile::Workspace();
        break;
    case workspacefile::Read::Read:
        break;
    }
    bool hadWorkspace = false, hadSounds = false, hadMidis = false;
    // The raw bytes and whether each file existed are kept for putting the data directory back.
    const QByteArray oldWorkspace = readAll(workspacePath, &hadWorkspace);
    const QByteArray oldSounds = readAll(soundPath, &hadSounds);
    const QByteArray oldMidis = readAll(midiPath, &hadMidis);

    result.status = planImport(set, folder, current, oldSounds, oldMidis, &result.plan);
    if (!result.status.ok)
        return result;
    // unpack removes its own files when it fails, so nothing is left behind at this point.
    result.status = unpack(set, result.plan, cancel);
    if (!result.status.ok)
        return result;

    // Write errors are ignored here, since the rollback is already reporting a failure.
    const auto putBack = [&](const QString &path, bool had, const QByteArray &bytes) {
        if (!had) {
            QFile::remove(path);
            return;
        }
        QSaveFile f(path);
        if (f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size())
            f.commit();
    };
    const auto rollBack = [&](const QString &why) {
        putBack(workspacePath, hadWorkspace, oldWorkspace);
        putBack(soundPath, hadSounds, oldSounds);
        putBack(midiPath, hadMidis, oldMidis);
        // These are exactly the files unpack created: it skips targets that existed at plan time
        // and refuses any that appeared since.
        for (const auto &step : result.plan.unpack)
            QFile::remove(step.second);
        result.status = Status::failure(Text::tr("The set could not be imported: %1 cannot be written. Nothing was changed.")
                                            .arg(nativePath(why)));
        return result;
    };
    if (!QDir().mkpath(dataDir))
        return rollBack(dataDir);
    const auto writeBytes = [](const QString &path, const QByteArray &bytes) {
        QSaveFile f(path);
        return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size() && f.commit();
    };
    // An empty planned list leaves the file as it was.
    if (!result.plan.soundList.isEmpty() && !writeBytes(soundPath, result.plan.soundList))
        return rollBack(soundPath);
    if (!result.plan.midiList.isEmpty() && !writeBytes(midiPath, result.plan.midiList))
        return rollBack(midiPath);
    // The kit list is written last, after both lists succeeded, and its failure rolls back the
    // lists too.
    if (!workspacefile::write(workspacePath, result.plan.workspace))
        return rollBack(workspacePath);

    // The second count is of relinked originals, including samples reused from files already in
    // the folder.
    result.status.message = Text::tr("The set has been imported: %1 kits, %2 files in %3")
                                .arg(result.plan.kitsAdded)
                                .arg(result.plan.relinked.size())
                                .arg(nativePath(folder));
    return result;
}

} // namespace setarchive
