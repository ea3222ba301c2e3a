// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef FILEHANDOFF_H
#define FILEHANDOFF_H

// A second start with data files to import hands them to the window already
// open on the same data folder, which imports them and comes to the front,
// instead of being turned away. The window listens on a local socket named
// after its data folder and the user; only the holder of the folder's lock
// listens, so there is one receiver per folder.

#include <QObject>
#include <QString>
#include <QStringList>

class QLocalServer;

class FileHandoff : public QObject
{
    Q_OBJECT

public:
    explicit FileHandoff(QObject *parent = nullptr);
    ~FileHandoff() override;

    // The socket's name for a data folder.
    static QString serverName(const QString &dataDirectory);

    // Starts receiving for dataDirectory; false when the socket cannot be made.
    bool listen(const QString &dataDirectory);

    // Hands files to the window open on dataDirectory; true once that window
    // has taken them. False at once when no window listens.
    static bool send(const QString &dataDirectory, const QStringList &files, int timeoutMs = 5000);

signals:
    void filesReceived(const QStringList &files);

private:
    void takeConnection();

    QLocalServer *server = nullptr;
};

#endif // FILEHANDOFF_H
