// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/libraryemptyhint.h"

#include "app/windowtext.h"
#include "app/workspace.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using windowtext::tr;

LibraryEmptyHint::LibraryEmptyHint(QAbstractItemView *listView, Workspace &workspace, bool isMidi, QObject *parent)
    : QObject(parent), view(listView), ws(workspace), midi(isMidi)
{
    // Over the list, as the list's sibling: a child of its viewport would be
    // hidden from screen readers, which see an item view's items only.
    box = new QWidget(view->parentWidget());
    box->setObjectName(midi ? QStringLiteral("midiLibraryHint") : QStringLiteral("soundLibraryHint"));
    // Its own ground and text, as a pair, whatever the palette.
    box->setAttribute(Qt::WA_StyledBackground, true);
    box->setStyleSheet(QStringLiteral("#%1{background:#2b2b2b;} QLabel{color:#f0f0f0; background:transparent;}")
                           .arg(box->objectName()));
    auto *layout = new QVBoxLayout(box);
    text = new QLabel(midi ? tr("No songs yet. Add MIDI files, or drop them here.")
                           : tr("No sounds yet. Add audio files, or drop them here."),
                      box);
    text->setWordWrap(true);
    text->setAlignment(Qt::AlignCenter);
    add = new QPushButton(midi ? tr("Add songs...") : tr("Add sounds..."), box);
    add->setAccessibleName(add->text());
    add->setAccessibleDescription(midi ? tr("Choose MIDI files to add to the library")
                                       : tr("Choose audio files to add to the library"));
    layout->addStretch();
    layout->addWidget(text);
    layout->addWidget(add, 0, Qt::AlignHCenter);
    layout->addStretch();
    connect(add, &QPushButton::clicked, this, &LibraryEmptyHint::addRequested);
    connect(&ws, &Workspace::libraryChanged, this, [this](bool changedMidi) {
        if (changedMidi == midi)
            update();
    });
    // The view sees its resize before it lays out its viewport: follow both.
    view->installEventFilter(this);
    view->viewport()->installEventFilter(this);
    update();
}

bool LibraryEmptyHint::eventFilter(QObject *watched, QEvent *event)
{
    if ((watched == view || watched == view->viewport())
        && (event->type() == QEvent::Resize || event->type() == QEvent::Move))
        place();
    return QObject::eventFilter(watched, event);
}

void LibraryEmptyHint::place()
{
    // The list's area below its header.
    const QRect area = view->viewport()->geometry().translated(view->geometry().topLeft());
    box->setGeometry(area);
    box->raise();
}

void LibraryEmptyHint::update()
{
    bool empty = true;
    for (const auto &group : ws.libraryList(midi)) {
        if (!group.items.isEmpty()) {
            empty = false;
            break;
        }
    }
    place();
    box->setVisible(empty);
}
