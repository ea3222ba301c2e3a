// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef DELIVERYMENU_H
#define DELIVERYMENU_H

// The button beside Export that takes the content out of the editor: "Write
// to card…", "Export set…", "Import set…" and "Find missing files…".

#include "app/prompter.h"
#include "delivery/cardwriter.h"
#include "delivery/volumes.h"

#include <QObject>

#include <memory>

class CardDialog;
class FingerprintKeeper;
class MissingFilesDialog;
class QAction;
class QToolButton;
class QWidget;
class SetTransfer;
class Workspace;
class WorkspaceStore;

class DeliveryMenu : public QObject
{
    Q_OBJECT

public:
    // The button goes right of `beside`, in its layout.
    DeliveryMenu(QToolButton *beside, Workspace &ws, WorkspaceStore *store, QWidget *window);
    ~DeliveryMenu() override;
    void setPrompter(Prompter *p);

    QToolButton *button() const { return menuButton; }
    SetTransfer *sets() const { return transfer; }
    FingerprintKeeper *fingerprints() const { return keeper; }
    // Tests list folders as cards and replace the card's file operations.
    void setVolumeSource(std::unique_ptr<volumes::VolumeSource> source);
    void setCardIo(cardwriter::CardIo *io) { cardIo = io; }

    // Made on demand; shown without blocking by the actions.
    CardDialog *cardDialog();
    MissingFilesDialog *missingFilesDialog();

signals:
    void statusMessage(const QString &text);

public slots:
    void writeToCard();
    void findMissingFiles();

private:
    Workspace &ws;
    WorkspaceStore *store;
    QWidget *window;
    Prompter *prompter = nullptr;
    QToolButton *menuButton;
    SetTransfer *transfer;
    FingerprintKeeper *keeper;
    std::unique_ptr<volumes::VolumeSource> volumeSource;
    cardwriter::CardIo *cardIo = nullptr;
    CardDialog *card = nullptr;
    MissingFilesDialog *missing = nullptr;
};

#endif // DELIVERYMENU_H
