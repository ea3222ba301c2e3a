// SPDX-License-Identifier: GPL-3.0-or-later
#include "delivery/deliverymenu.h"

#include "app/datalocation.h"
#include "app/windowtext.h"
#include "app/workspace.h"
#include "delivery/carddialog.h"
#include "delivery/fingerprintkeeper.h"
#include "delivery/missingfilesdialog.h"
#include "delivery/settransfer.h"

#include <QBoxLayout>
#include <QMenu>
#include <QSettings>
#include <QToolButton>

using windowtext::tr;

// volumeSource starts as the system's volume list. The QObject parent is the window, so the menu
// lives as long as it does.
DeliveryMenu::DeliveryMenu(QToolButton *beside, Workspace &workspace, WorkspaceStore *s, QWidget *w)
    : QObject(w), ws(workspace), store(s), window(w), volumeSource(new volumes::SystemVolumes)
{
    // The button is made in beside's parent and copies its icon, sizes, style sheet and button
    // style, so the two match.
    menuButton = new QToolButton(beside->parentWidget());
    menuButton->setObjectName(QStringLiteral("btDelivery"));
    menuButton->setText(tr("Card"));
    menuButton->setToolTip(tr("Write to the card, move a set, find missing files"));
    menuButton->setIcon(beside->icon());
    menuButton->setIconSize(beside->iconSize());
    menuButton->setMinimumSize(beside->minimumSize());
    menuButton->setMaximumSize(beside->maximumSize());
    menuButton->setStyleSheet(beside->styleSheet());
    menuButton->setToolButtonStyle(beside->toolButtonStyle());
    menuButton->setPopupMode(QToolButton::InstantPopup);
    // Placed right after beside only when the parent's layout is a QBoxLayout; otherwise it stays
    // an unplaced child.
    if (auto *layout = qobject_cast<QBoxLayout *>(beside->parentWidget()->layout())) {
        const int at = layout->indexOf(beside);
        layout->insertWidget(at + 1, menuButton);
    }
    transfer = new SetTransfer(ws, store, datalocation::dataDirectory(), window);
    connect(transfer, &SetTransfer::statusMessage, this, &DeliveryMenu::statusMessage);
    keeper = new FingerprintKeeper(ws, datalocation::dataDirectory(), this);

    auto *menu = new QMenu(menuButton);
    menu->addAction(tr("Write to card…"), this, &DeliveryMenu::writeToCard);
    menu->addSeparator();
    menu->addAction(tr("Export set…"), transfer, &SetTransfer::exportSet);
    menu->addAction(tr("Import set…"), transfer, &SetTransfer::importSet);
    menu->addSeparator();
    menu->addAction(tr("Find missing files…"), this, &DeliveryMenu::findMissingFiles);
    menuButton->setMenu(menu);
}

DeliveryMenu::~DeliveryMenu() = default;

// prompter starts null. Deleting both dialogs makes cardDialog() and missingFilesDialog() build
// new ones that take the new prompter.
void DeliveryMenu::setPrompter(Prompter *p)
{
    prompter = p;
    transfer->setPrompter(p);
    // The dialogs are made again with the new prompter.
    delete card;
    card = nullptr;
    delete missing;
    missing = nullptr;
}

void DeliveryMenu::setVolumeSource(std::unique_ptr<volumes::VolumeSource> source)
{
    // The dialog is deleted before the move because it holds a raw pointer to the old source,
    // which the move assignment destroys.
    delete card;
    card = nullptr;
    volumeSource = std::move(source);
}

CardDialog *DeliveryMenu::cardDialog()
{
    if (!card) {
        // cardIo stays null unless a test set one, which gives the real card operations. Settings
        // are passed as null and set just below.
        card = new CardDialog(prompter, volumeSource.get(), cardIo, datalocation::dataDirectory(), nullptr, window);
        // The folders chosen per card live in the settings for as long as the dialog does.
        QSettings *kept = datalocation::settings().release();
        kept->setParent(card);
        card->setSettings(kept);
    }
    return card;
}

MissingFilesDialog *DeliveryMenu::missingFilesDialog()
{
    if (!missing)
        missing = new MissingFilesDialog(ws, prompter, datalocation::dataDirectory(), window);
    return missing;
}

void DeliveryMenu::writeToCard()
{
    CardDialog *dialog = cardDialog();
    // refresh() runs before show() so the volume and backup lists are current each time the action
    // is used.
    dialog->refresh();
    dialog->show();
    dialog->raise();
}

void DeliveryMenu::findMissingFiles()
{
    MissingFilesDialog *dialog = missingFilesDialog();
    dialog->refresh();
    dialog->show();
    dialog->raise();
}
