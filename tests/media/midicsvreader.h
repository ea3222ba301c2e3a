// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef MIDICSVREADER_H
#define MIDICSVREADER_H

// Reads a MIDI file through midicsv (Debian package midicsv), a reader no
// one here wrote, and lists its events at absolute ticks.

#include <QProcess>
#include <QStringList>
#include <QVector>

#include <algorithm>

namespace miditest {

struct CsvEvent {
    int track = 0;
    qint64 tick = 0;
    QString type;
    QString args;
    QString text() const { return QString::number(tick) + QStringLiteral(", ") + type + args; }
};

// The events of every track (Header, Start_track and End_of_file left out).
// Empty with ok = false when midicsv fails.
inline QVector<CsvEvent> readWithMidicsv(const QString &path, bool *ok)
{
    QProcess p;
    p.start(QStringLiteral("midicsv"), {path});
    *ok = p.waitForFinished(-1) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    QVector<CsvEvent> events;
    const QList<QByteArray> lines = p.readAllStandardOutput().split('\n');
    for (const QByteArray &raw : lines) {
        const QString line = QString::fromLatin1(raw).trimmed();
        const int c1 = line.indexOf(QLatin1Char(','));
        const int c2 = line.indexOf(QLatin1Char(','), c1 + 1);
        if (c1 < 0 || c2 < 0)
            continue;
        int c3 = line.indexOf(QLatin1Char(','), c2 + 1);
        if (c3 < 0)
            c3 = line.size();
        CsvEvent e;
        e.track = line.left(c1).toInt();
        e.tick = line.mid(c1 + 1, c2 - c1 - 1).trimmed().toLongLong();
        e.type = line.mid(c2 + 1, c3 - c2 - 1).trimmed();
        e.args = line.mid(c3);
        if (e.track == 0 || e.type == QLatin1String("Start_track"))
            continue;
        events.append(e);
    }
    return events;
}

inline bool isTextType(const CsvEvent &e)
{
    static const QStringList text = {"Text_t", "Copyright_t", "Title_t", "Instrument_name_t",
                                     "Lyric_t", "Marker_t", "Cue_point_t"};
    if (text.contains(e.type))
        return true;
    // Meta types 0x08 and 0x09 have no name of their own in midicsv.
    return e.type == QLatin1String("Unknown_meta_event")
           && (e.args.startsWith(QLatin1String(", 8,")) || e.args.startsWith(QLatin1String(", 9,")));
}

// What the single-track rewrite of a source must hold, in order: each
// track's first delta-time dropped, text-type events and end-of-tracks left
// out, tracks merged by tick with the lower track first at equal ticks.
inline QStringList expectedMerge(const QVector<CsvEvent> &source)
{
    QVector<CsvEvent> kept;
    int track = -1;
    qint64 shift = 0;
    for (const CsvEvent &e : source) {
        if (e.track != track) {
            track = e.track;
            shift = e.tick;   // the track's first event
        }
        if (isTextType(e) || e.type == QLatin1String("End_track"))
            continue;
        CsvEvent moved = e;
        moved.tick -= shift;
        kept.append(moved);
    }
    std::stable_sort(kept.begin(), kept.end(), [](const CsvEvent &a, const CsvEvent &b) {
        return a.tick != b.tick ? a.tick < b.tick : a.track < b.track;
    });
    QStringList out;
    for (const CsvEvent &e : qAsConst(kept))
        out << e.text();
    return out;
}

inline QStringList eventsOf(const QVector<CsvEvent> &single)
{
    QStringList out;
    for (const CsvEvent &e : single) {
        if (e.type != QLatin1String("End_track"))
            out << e.text();
    }
    return out;
}

} // namespace miditest

#endif // MIDICSVREADER_H
