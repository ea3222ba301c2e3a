// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/latinname.h"

#include <unicode/translit.h>
#include <unicode/unistr.h>
#include <unicode/utypes.h>

#include <QMutex>
#include <QMutexLocker>
#include <QRegularExpression>

#include <memory>

namespace latinname {

namespace {

// The ending is matched without regard to case, and it keeps its original case when moved off the
// stem.
const QLatin1String kMidSuffix(".mid");

// ICU's transliterator is costly to make and not safe to share between
// threads: one instance, used under a lock.
QString transliterate(const QString &text)
{
    static QMutex lock;
    static std::unique_ptr<icu::Transliterator> toLatin;
    // tried makes creation happen once, even when it fails. After a failure, every call returns
    // the text unchanged.
    static bool tried = false;
    QMutexLocker guard(&lock);
    if (!tried) {
        tried = true;
        UErrorCode status = U_ZERO_ERROR;
        toLatin.reset(icu::Transliterator::createInstance(icu::UnicodeString::fromUTF8("Any-Latin; Latin-ASCII"),
                                                          UTRANS_FORWARD, status));
        if (U_FAILURE(status))
            toLatin.reset();
    }
    if (!toLatin)
        return text;
    // QString and icu::UnicodeString both hold UTF-16, so the text is copied over and back without
    // any conversion.
    icu::UnicodeString u(reinterpret_cast<const UChar *>(text.utf16()), text.size());
    toLatin->transliterate(u);
    return QString(reinterpret_cast<const QChar *>(u.getBuffer()), u.length());
}

// left may cut inside a word; spaces left at the end are then dropped: "ab cd" cut to 3 gives
// "ab".
QString cut(QString text, int length)
{
    text = text.left(length);
    while (text.endsWith(QLatin1Char(' ')))
        text.chop(1);
    return text;
}

} // namespace

// The return after the switch covers a value outside the enum.
int maxLength(Field field)
{
    switch (field) {
    case Field::Sound: return 16;
    case Field::Song: return 10;
    case Field::Kit: return 13;
    }
    return 16;
}

bool fitsLatin1(const QString &name)
{
    for (const QChar c : name) {
        if (c.unicode() > 0xFF)
            return false;
    }
    return true;
}

QString writtenName(const QString &name, Field field)
{
    // A name that fits Latin-1 is returned unchanged, even when it is longer than the field
    // allows.
    if (fitsLatin1(name))
        return name;
    QString stem = name;
    QString ending;
    if (field == Field::Song && stem.endsWith(kMidSuffix, Qt::CaseInsensitive)) {
        ending = stem.right(kMidSuffix.size());
        stem.chop(kMidSuffix.size());
    }
    // simplified trims the ends and turns each run of whitespace left by transliteration into one
    // space.
    QString latin = transliterate(stem).simplified();
    // What no rule covers (symbols, emoji) stays as the writer has always
    // written it.
    for (QChar &c : latin) {
        if (c.unicode() > 0xFF)
            c = QLatin1Char('_');
    }
    // Only the stem is cut, so a song's written name can have 10 characters plus ".mid", 14 in
    // all.
    return cut(latin, maxLength(field)) + ending;
}

} // namespace latinname
