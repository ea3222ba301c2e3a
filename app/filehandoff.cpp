// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/filehandoff.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLocalServer>
#include <QLocalSocket>

#include <unistd.h>

namespace {

// A request is one line of JSON; anything longer than this is not ours.
constexpr qint64 kMaxRequest = 1024 * 1024;
// The receiver's whole answer to a request; send accepts a handoff only when the bytes it reads
// equal this line exactly.
const QByteArray kTaken = QByteArrayLiteral("taken\n");

// Resolves links so that two spellings of one folder give one socket name; canonicalFilePath is
// empty for a path that does not exist, and the cleaned absolute path is used then.
QString canonicalFolder(const QString &dataDirectory)
{
    const QFileInfo info(dataDirectory);
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
}

} // namespace

FileHandoff::FileHandoff(QObject *parent) : QObject(parent) {}

FileHandoff::~FileHandoff() = default;

QString FileHandoff::serverName(const QString &dataDirectory)
{
    const QByteArray digest =
        QCryptographicHash::hash(canonicalFolder(dataDirectory).toUtf8(), QCryptographicHash::Sha256).toHex();
    // The user id keeps users apart, and 24 hex digits of the digest keep folders apart, while the
    // name stays the same length however long the folder path is.
    return QStringLiteral("padsmith-%1-%2").arg(::getuid()).arg(QString::fromLatin1(digest.left(24)));
}

bool FileHandoff::listen(const QString &dataDirectory)
{
    delete server;
    server = new QLocalServer(this);
    server->setSocketOptions(QLocalServer::UserAccessOption);
    const QString name = serverName(dataDirectory);
    // The caller holds the folder's lock: a socket left under this name is
    // a crashed window's.
    QLocalServer::removeServer(name);
    if (!server->listen(name))
        return false;
    connect(server, &QLocalServer::newConnection, this, &FileHandoff::takeConnection);
    return true;
}

void FileHandoff::takeConnection()
{
    // One newConnection signal may stand for several clients, so every pending one is taken.
    while (QLocalSocket *socket = server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            // Nothing is read until a whole line has arrived; more than kMaxRequest bytes without
            // a newline ends the connection.
            if (!socket->canReadLine()) {
                if (socket->bytesAvailable() > kMaxRequest)
                    socket->abort();
                return;
            }
            // Bad JSON or a document that is not an array gives an empty list: the sender is still
            // told taken, but nothing is emitted.
            const QJsonDocument request = QJsonDocument::fromJson(socket->readLine(kMaxRequest));
            QStringList files;
            for (const QJsonValue &v : request.array()) {
                if (v.isString() && QFileInfo(v.toString()).isAbsolute())
                    files << v.toString();
            }
            // The answer goes out before filesReceived, so the sender is not kept waiting while
            // the files are imported.
            socket->write(kTaken);
            socket->flush();
            socket->disconnectFromServer();
            if (!files.isEmpty())
                emit filesReceived(files);
        });
    }
}

bool FileHandoff::send(const QString &dataDirectory, const QStringList &files, int timeoutMs)
{
    QLocalSocket socket;
    socket.connectToServer(serverName(dataDirectory));
    if (!socket.waitForConnected(timeoutMs))
        return false;
    // Paths are made absolute here against the sender's working directory, because the receiver
    // keeps only absolute ones.
    QJsonArray list;
    for (const QString &file : files)
        list.append(QFileInfo(file).absoluteFilePath());
    socket.write(QJsonDocument(list).toJson(QJsonDocument::Compact) + '\n');
    if (!socket.waitForBytesWritten(timeoutMs))
        return false;
    QByteArray answer;
    // Reads at most kTaken.size() bytes, stopping at a newline or when nothing arrives within
    // timeoutMs; the six bytes of taken and its newline end the loop.
    while (!answer.endsWith('\n') && answer.size() < kTaken.size()) {
        if (!socket.bytesAvailable() && !socket.waitForReadyRead(timeoutMs))
            break;
        answer += socket.read(kTaken.size() - answer.size());
    }
    return answer == kTaken;
}
