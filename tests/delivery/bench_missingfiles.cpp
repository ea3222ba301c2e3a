// SPDX-License-Identifier: GPL-3.0-or-later
// Benchmark: finding 20 renamed sounds by content in a tree of 1,000 files
// (48 KiB to 240 KiB each, five sizes), with the size filter that reads only
// files of a missing file's size, against the reference that hashes every
// file of the tree. Rounds alternate between the two.
//
// Usage: bench_missingfiles [rounds]   (default 7)

#include "delivery/missingfiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

namespace {

double median(QVector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.at(v.size() / 2);
}

// The reference: every file hashed, then the fingerprints looked up.
int hashEverything(const QString &root, const QHash<QString, missingfiles::Fingerprint> &known)
{
    QHash<QByteArray, QString> byHash;
    QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        byHash.insert(missingfiles::fingerprintOf(path).sha256, path);
    }
    int found = 0;
    for (const missingfiles::Fingerprint &f : known)
        found += byHash.contains(f.sha256) ? 1 : 0;
    return found;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int rounds = argc > 1 ? qMax(1, atoi(argv[1])) : 7;
    QTemporaryDir dir;
    QHash<QString, missingfiles::Fingerprint> known;
    QStringList missing;
    for (int i = 0; i < 1000; ++i) {
        const QString path = dir.filePath(QStringLiteral("d%1/take%2.wav").arg(i % 40).arg(i));
        QDir().mkpath(QFileInfo(path).path());
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(QByteArray::number(i).rightJustified(16, '0').repeated(3072 * (1 + i % 5)));
        f.close();
        // Every 50th file is one the library knew under another name.
        if (i % 50 == 7) {
            const QString old = QStringLiteral("/gone/renamed%1.wav").arg(i);
            missing.append(old);
            known.insert(old, missingfiles::fingerprintOf(path));
        }
    }

    QVector<double> filtered, reference;
    int foundFiltered = 0, foundReference = 0;
    for (int r = 0; r < rounds; ++r) {
        QElapsedTimer clock;
        clock.start();
        foundFiltered = missingfiles::searchFolder(missing, dir.path(), known).plan.size();
        filtered.append(clock.nsecsElapsed() / 1e6);
        clock.restart();
        foundReference = hashEverything(dir.path(), known);
        reference.append(clock.nsecsElapsed() / 1e6);
    }
    std::printf("1000 files, %d renamed, %d rounds\n", int(missing.size()), rounds);
    std::printf("size filter first:  min %8.2f ms  median %8.2f ms  (found %d)\n",
                *std::min_element(filtered.begin(), filtered.end()), median(filtered), foundFiltered);
    std::printf("hash every file:    min %8.2f ms  median %8.2f ms  (found %d)\n",
                *std::min_element(reference.begin(), reference.end()), median(reference), foundReference);
    return foundFiltered == int(missing.size()) ? 0 : 1;
}
