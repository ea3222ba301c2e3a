// SPDX-License-Identifier: GPL-3.0-or-later
#include "media/convertererror.h"

#include <QCoreApplication>
#include <QStringList>

namespace convertererror {

namespace {

// A line of the banner that follows "ffmpeg version": indented, and naming
// the compiler, the configuration or one of the libraries.
bool isBannerDetail(const QString &line)
{
    // An unindented or empty line is never a banner detail, so it ends the banner.
    if (line.isEmpty() || !line.at(0).isSpace())
        return false;
    const QString t = line.trimmed();
    return t.startsWith(QLatin1String("built with")) || t.startsWith(QLatin1String("configuration:"))
           || t.startsWith(QLatin1String("lib"));
}

} // namespace

// Splits on '\n' and chops a trailing '\r', so CRLF output is handled. The "ffmpeg version" line
// starts the banner and is dropped along with the indented detail lines after it. The first other
// line ends the banner; blank lines are dropped anywhere. Example: "ffmpeg version …", "  built
// with gcc", "  libavutil …", "a.wav: Invalid data found" leaves only the last line.
QString errorLines(const QString &output)
{
    QStringList kept;
    bool inBanner = false;
    for (QString line : output.split(QLatin1Char('\n'))) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        if (line.startsWith(QLatin1String("ffmpeg version"))) {
            inBanner = true;
            continue;
        }
        if (inBanner && isBannerDetail(line))
            continue;
        inBanner = false;
        if (!line.trimmed().isEmpty())
            kept.append(line);
    }
    // Joined with "\r\n"; ConversionFailures::remember splits on exactly that.
    return kept.join(QStringLiteral("\r\n"));
}

// firstLine is always the first line, even when empty; the path and each line of more are added
// only when non-empty.
Message describe(const QString &firstLine, const QString &path, const QStringList &more,
                 const QString &output)
{
    QStringList lines{firstLine};
    if (!path.isEmpty())
        lines.append(path);
    for (const QString &line : more) {
        if (!line.isEmpty())
            lines.append(line);
    }
    return {lines.join(QStringLiteral("\r\n")), output};
}

QString stoppedText()
{
    return QCoreApplication::translate("MainWindow", "The converter stopped unexpectedly");
}

QString notRegularFileText()
{
    return QCoreApplication::translate("MainWindow", "not a regular file");
}

namespace {

// One row of kCauses: the enum value, its on-disk key and its translatable text.
struct CauseName {
    Cause cause;
    const char *key;
    const char *text;
};

// NotRegular has no text here because causeText answers it with notRegularFileText.
const CauseName kCauses[] = {
    {Cause::NotAudio, "not-audio", QT_TRANSLATE_NOOP("MainWindow", "not an audio file")},
    {Cause::NoSound, "no-sound", QT_TRANSLATE_NOOP("MainWindow", "the file holds no sound")},
    {Cause::Damaged, "damaged", QT_TRANSLATE_NOOP("MainWindow", "the file is damaged or cut short")},
    {Cause::NoPermission, "no-permission", QT_TRANSLATE_NOOP("MainWindow", "no permission to read it")},
    {Cause::NotRegular, "not-regular", nullptr},
    {Cause::Gone, "gone", QT_TRANSLATE_NOOP("MainWindow", "the file is gone")},
    {Cause::ConverterStopped, "stopped", QT_TRANSLATE_NOOP("MainWindow", "the converter stopped unexpectedly")},
    {Cause::ConverterMissing, "no-converter", QT_TRANSLATE_NOOP("MainWindow", "the converter is missing")},
    {Cause::Other, "other", QT_TRANSLATE_NOOP("MainWindow", "the converter cannot read it")},
};

} // namespace

// Crashed and NotStarted are decided by end alone. Every other end, OutputTooLarge and Cancelled
// included, is judged by the phrases found in output.
Cause causeOf(ConverterRun::End end, const QString &output)
{
    if (end == ConverterRun::End::NotStarted)
        return Cause::ConverterMissing;
    if (end == ConverterRun::End::Crashed)
        return Cause::ConverterStopped;
    // The first phrase that matches wins: a WAV cut inside its header also
    // says "Invalid data", but it is damaged rather than foreign.
    static const struct {
        // Matched case-insensitively as a substring, so "truncat" covers both "truncated" and
        // "truncation".
        const char *phrase;
        Cause cause;
    } phrases[] = {
        {"Permission denied", Cause::NoPermission},
        {"Is a directory", Cause::NotRegular},
        {"No such file or directory", Cause::Gone},
        {"no 'data' tag found", Cause::Damaged},
        {"moov atom not found", Cause::Damaged},
        {"Output file is empty", Cause::Damaged},
        {"Header missing", Cause::Damaged},
        {"End of file", Cause::Damaged},
        {"truncat", Cause::Damaged},
        {"corrupt", Cause::Damaged},
        {"Error while decoding", Cause::Damaged},
        {"matches no streams", Cause::NoSound},
        {"does not contain any stream", Cause::NoSound},
        {"Invalid data found when processing input", Cause::NotAudio},
    };
    // Output with both "no 'data' tag found" and "Invalid data found when processing input" gives
    // Damaged, because the damage phrases come first.
    for (const auto &p : phrases) {
        if (output.contains(QLatin1String(p.phrase), Qt::CaseInsensitive))
            return p.cause;
    }
    return Cause::Other;
}

// A cause without a text in the table falls back to Other's text. Other has a text, so the
// recursion stops after one step.
QString causeText(Cause cause)
{
    if (cause == Cause::NotRegular)
        return notRegularFileText();
    for (const CauseName &c : kCauses) {
        if (c.cause == cause && c.text)
            return QCoreApplication::translate("MainWindow", c.text);
    }
    return causeText(Cause::Other);
}

QString causeKey(Cause cause)
{
    for (const CauseName &c : kCauses) {
        if (c.cause == cause)
            return QLatin1String(c.key);
    }
    // Used for a value that has no row in kCauses.
    return QStringLiteral("other");
}

Cause causeFromKey(const QString &key)
{
    // An exact, case-sensitive match against the keys.
    for (const CauseName &c : kCauses) {
        if (key == QLatin1String(c.key))
            return c.cause;
    }
    return Cause::Other;
}

} // namespace convertererror
