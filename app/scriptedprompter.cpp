// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/scriptedprompter.h"

namespace {
// Gives the Record kind for a Box. The empty string after the switch is returned only for a value
// outside the four enumerators.
QString boxKind(Prompter::Box box)
{
    switch (box) {
    case Prompter::Box::Information: return QStringLiteral("information");
    case Prompter::Box::Warning: return QStringLiteral("warning");
    case Prompter::Box::Question: return QStringLiteral("question");
    case Prompter::Box::Critical: return QStringLiteral("critical");
    }
    return QString();
}
} // namespace

int ScriptedPrompter::message(Box box, const QString &title, const QString &text, int buttons)
{
    // The request is recorded before it is answered, so a test sees it even when no answer was
    // queued.
    records.append({boxKind(box), title, text, buttons, QString(), QString()});
    // A queued answer is returned as it is, even a button that is not in buttons.
    if (!buttonAnswers.isEmpty())
        return buttonAnswers.dequeue();
    // Fallback in a fixed order: buttons No|Cancel gives No, and Yes|No gives Yes. If none of the
    // four is offered, the answer is NoButton.
    for (int b : {Yes, Ok, No, Cancel}) {
        if (buttons & b)
            return b;
    }
    return NoButton;
}

int ScriptedPrompter::choose(Box box, const QString &title, const QString &text,
                             const QStringList &choices)
{
    // box is not recorded. The kind is always "choose" and buttons is 0.
    records.append({QStringLiteral("choose"), title, text, 0, choices.join(QLatin1Char('|')), QString()});
    (void)box;
    // With no queued index, the answer is the last index: 2 for three choices, -1 for an empty
    // list. Queued indexes are not checked against choices.size().
    return choiceAnswers.isEmpty() ? choices.size() - 1 : choiceAnswers.dequeue();
}

int ScriptedPrompter::messageWithDetails(Box box, const QString &title, const QString &text,
                                         const QString &details, int buttons)
{
    // message() both appends the record and picks the answer, so records.last() is that record,
    // which then gets the details.
    const int answer = message(box, title, text, buttons);
    records.last().details = details;
    return answer;
}

QString ScriptedPrompter::getText(const QString &title, const QString &label, const QString &text,
                                  bool *ok)
{
    records.append({QStringLiteral("getText"), title, label, 0, text, QString()});
    // An empty queue answers with a null string, the same as a queued Cancel.
    QString answer = textAnswers.isEmpty() ? QString() : textAnswers.dequeue();
    if (ok)
        *ok = !answer.isNull();
    // A cancel returns an empty but non-null string. A queued "" is empty but not null, so ok is
    // true for it.
    return answer.isNull() ? QString("") : answer;
}

QStringList ScriptedPrompter::getOpenFileNames(const QString &caption, const QString &dir,
                                               const QString &filter)
{
    // The start directory goes in text and the filter in extra.
    records.append({QStringLiteral("getOpenFileNames"), caption, dir, 0, filter, QString()});
    return fileListAnswers.isEmpty() ? QStringList() : fileListAnswers.dequeue();
}

QString ScriptedPrompter::getSaveFileName(const QString &caption, const QString &dir,
                                          const QString &filter)
{
    records.append({QStringLiteral("getSaveFileName"), caption, dir, 0, filter, QString()});
    // Save dialogs and directory dialogs share fileAnswers, so their answers must be queued in the
    // order the code asks for them.
    return fileAnswers.isEmpty() ? QString() : fileAnswers.dequeue();
}

QString ScriptedPrompter::getExistingDirectory(const QString &caption, const QString &dir)
{
    records.append({QStringLiteral("getExistingDirectory"), caption, dir, 0, QString(), QString()});
    return fileAnswers.isEmpty() ? QString() : fileAnswers.dequeue();
}

QList<ScriptedPrompter::Record> ScriptedPrompter::messages() const
{
    QList<Record> out;
    for (const Record &r : records) {
        // Keeps the four message-box kinds and "choose"; the getText and file-dialog records are
        // dropped.
        if (r.kind == QLatin1String("information") || r.kind == QLatin1String("warning")
            || r.kind == QLatin1String("question") || r.kind == QLatin1String("critical")
            || r.kind == QLatin1String("choose"))
            out.append(r);
    }
    return out;
}

ScriptedPrompter::Record ScriptedPrompter::lastMessage() const
{
    const QList<Record> all = messages();
    // Returns a default Record, with an empty kind, when no message has been recorded.
    return all.isEmpty() ? Record() : all.last();
}

void ScriptedPrompter::clear()
{
    records.clear();
    buttonAnswers.clear();
    textAnswers.clear();
    fileListAnswers.clear();
    fileAnswers.clear();
}
