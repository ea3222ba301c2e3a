// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef CONVERSIONFAILURES_H
#define CONVERSIONFAILURES_H

// Sounds the converter could not read, remembered by the file's stamp in a
// small record beside the conversion cache's index, so that their marks are
// back at the next start without running the converter again. A file that
// changed since (another stamp) counts as unknown and is tried again; one
// that converts is forgotten.

#include "media/convertererror.h"

#include <QByteArray>
#include <QHash>
#include <QMutex>
#include <QString>
#include <QStringList>

#include <optional>

class ConversionFailures
{
public:
    struct Failure {
        convertererror::Cause cause = convertererror::Cause::Other;
        QString details;     // the converter's own lines
        QByteArray stamp;    // the file's, when it failed
        QByteArray how;      // what it failed with (the sound's shape)
        QString converter;   // the converter's version line
    };

    // The record lives in directory (made on the first save).
    explicit ConversionFailures(const QString &directory);
    ~ConversionFailures();
    ConversionFailures(const ConversionFailures &) = delete;
    ConversionFailures &operator=(const ConversionFailures &) = delete;

    // file, as it is now, fails with how and that converter.
    void remember(const QString &file, convertererror::Cause cause, const QString &details,
                  const QByteArray &how = QByteArray(), const QString &converter = QString());
    void forget(const QString &file);
    // file's failure while the file is unchanged since.
    std::optional<Failure> of(const QString &file) const;
    // Every failure of a file unchanged since (one stat for each), with
    // that converter when one is named: another version may read it. With
    // retry, the files that are there but changed since they failed are
    // forgotten and listed there, once, to be tried again.
    QHash<QString, Failure> current(const QString &converter = QString(), QStringList *retry = nullptr);
    // Writes the record when it changed, atomically; also on destruction.
    void save();

    // "Cannot convert PATH: REASON": the set check's text and the marks'.
    static QString problemText(const QString &file, convertererror::Cause cause);

private:
    void load() const;

    QString path;
    mutable QMutex mutex;
    mutable QHash<QString, Failure> failures;
    mutable bool loaded = false;
    bool changed = false;
};

#endif // CONVERSIONFAILURES_H
