// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef TEMPFILES_H
#define TEMPFILES_H

// Names of the temporary folders and partial output files of a run, and the
// removal of those a run left behind when it was killed. Every such name
// carries the owner's process id, so a later run can tell which owners are
// gone and clear up after them.

#include <QString>

namespace tempfiles {

// "TEMP/OWNER-PID-XXXXXX", the template of this run's temporary folder
// (QTemporaryDir), for owner "padsmith" or "padsmith-tool".
QString folderTemplate(const QString &owner);

// Removes the temporary folders of the pattern above, in the system's temp
// directory, whose process is gone. Returns how many were removed.
int removeStaleFolders();

// The start of every run of the window and the tool: a write past the file
// size limit fails with an error instead of killing the process (SIGXFSZ
// ignored), and stale temporary folders are removed.
void startUp();

// The n-th candidate for the partial file that is written beside chosen
// before it is moved into place: "CHOSEN.padsmith-PID-n.part".
QString partialOutputName(const QString &chosen, int n);

// Removes the partial files beside chosen whose process is gone. Returns
// how many were removed.
int removeStalePartials(const QString &chosen);

// While a run writes chosen, a note in noteDirectory (the data directory)
// names it, so that the partial file of a run that was killed is found and
// removed at the next start even when no later run writes to that name.
class OutputNote
{
public:
    OutputNote(const QString &noteDirectory, const QString &chosen);
    ~OutputNote();
    OutputNote(const OutputNote &) = delete;
    OutputNote &operator=(const OutputNote &) = delete;

private:
    QString path;
};

// Removes the partial files of the outputs noted in noteDirectory by runs
// that are gone, and their notes. Returns how many partial files went.
int removeNotedPartials(const QString &noteDirectory);

// Whether a process with this id exists.
bool processAlive(qint64 pid);

} // namespace tempfiles

#endif // TEMPFILES_H
