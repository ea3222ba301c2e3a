// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef FINGERPRINTKEEPER_H
#define FINGERPRINTKEEPER_H

// Keeps the fingerprints of the files the kits and lists name while they are
// there, so that "Find missing files…" can recognise a renamed file by its
// content once the old one is gone. Runs a while after the edits settle, on
// a worker thread; a file is hashed again only when its size or time changed.

#include <QObject>
#include <QString>

class QThread;
class QTimer;
class Workspace;

class FingerprintKeeper : public QObject
{
    Q_OBJECT

public:
    FingerprintKeeper(Workspace &ws, const QString &dataDir, QObject *parent = nullptr);
    ~FingerprintKeeper() override;
    // Remembers the files now (tests; the keeper's own timer otherwise).
    void rememberNow();
    bool busy() const { return worker != nullptr; }

private:
    Workspace &ws;
    QString dataDir;
    QTimer *delay;
    QThread *worker = nullptr;
    bool again = false;
};

#endif // FINGERPRINTKEEPER_H
