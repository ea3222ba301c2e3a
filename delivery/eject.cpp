// SPDX-License-Identifier: GPL-3.0-or-later
#include "delivery/eject.h"

#include "delivery/cardwriter.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusInterface>
#include <QDBusObjectPath>
#include <QDBusReply>
#include <QFileInfo>
#include <QVariantMap>

namespace eject {

namespace {

// Every interface below is reached through this UDisks2 service name on the system bus.
const char kService[] = "org.freedesktop.UDisks2";

// The window's texts, translated in its context.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(MainWindow)
};

} // namespace

// Each early return leaves the default Result::NoUDisks with the message set just below. Only a
// reply to Unmount changes the result.
Outcome ejectVolume(const volumes::Volume &volume)
{
    Outcome out;
    const QString name = volume.displayName();
    out.message = cardwriter::safeToRemoveText(name);
    QDBusConnection bus = QDBusConnection::systemBus();
    if (!bus.isConnected() || !bus.interface()
        || !bus.interface()->isServiceRegistered(QLatin1String(kService)).value())
        return out;
    // canonicalFilePath follows symbolic links and is empty for a path that does not exist. A link
    // resolves to the kernel node, e.g. /dev/sdb1, and its file name "sdb1" names the UDisks2
    // block object.
    const QString device = QFileInfo(volume.device).canonicalFilePath();
    if (device.isEmpty())
        return out;
    const QString block = QStringLiteral("/org/freedesktop/UDisks2/block_devices/") + QFileInfo(device).fileName();

    QDBusInterface filesystem(QLatin1String(kService), block, QStringLiteral("org.freedesktop.UDisks2.Filesystem"), bus);
    // The call blocks until UDisks2 answers. A refusal comes back as an error message, and its
    // text is shown to the user.
    const QDBusMessage unmounted = filesystem.call(QStringLiteral("Unmount"), QVariantMap());
    if (unmounted.type() == QDBusMessage::ErrorMessage) {
        out.result = Result::Failed;
        out.message = Text::tr("%1 could not be unmounted: %2").arg(name, unmounted.errorMessage());
        return out;
    }
    out.result = Result::Ejected;
    out.message = Text::tr("%1 is unmounted: it is safe to remove.").arg(name);

    // Powering the drive off is a courtesy; readers that cannot still leave the card safe.
    QDBusInterface properties(QLatin1String(kService), block, QStringLiteral("org.freedesktop.DBus.Properties"), bus);
    // The block's Drive property, read through the standard Properties interface, holds the object
    // path of the drive the partition belongs to.
    const QDBusReply<QVariant> drive = properties.call(QStringLiteral("Get"), QStringLiteral("org.freedesktop.UDisks2.Block"),
                                                       QStringLiteral("Drive"));
    if (drive.isValid()) {
        const QString path = qvariant_cast<QDBusObjectPath>(drive.value()).path();
        // An empty or "/" path means no drive object is named, so there is nothing to power off.
        if (!path.isEmpty() && path != QLatin1String("/")) {
            QDBusInterface driveIf(QLatin1String(kService), path, QStringLiteral("org.freedesktop.UDisks2.Drive"), bus);
            // The reply is not read, so the outcome stays Ejected whether or not the drive powers
            // off.
            driveIf.call(QStringLiteral("PowerOff"), QVariantMap());
        }
    }
    return out;
}

} // namespace eject
