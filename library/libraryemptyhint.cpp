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
    box = new QWidget(view->viewport());
    box->setObjectName(midi ? QStringLiteral("midiLibraryHint") : QStringLiteral("soundLibraryHint"));
    auto *layout = new QVBoxLayout(box);
    text = new QLabel(midi ? tr("No songs yet. Add MIDI files, or drop them here.")
                           : tr("No sounds yet. Add audio files, or drop them here."),
                      box);
    text->setWordWrap(true);
    text->setAlignment(Qt::AlignCenter);
    add = new QPushButton(midi ? tr("Add songs...") : tr("Add sounds..."), box);
    add->setAccessibleName(add->text());
    layout->addStretch();
    layout->addWidget(text);
    layout->addWidget(add, 0, Qt::AlignHCenter);
    layout->addStretch();
    connect(add, &QPushButton::clicked, this, &LibraryEmptyHint::addRequested);
    connect(&ws, &Workspace::libraryChanged, this, [this](bool changedMidi) {
        if (changedMidi == midi)
            update();
    });
    view->viewport()->installEventFilter(this);
    update();
}

bool LibraryEmptyHint::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == view->viewport() && event->type() == QEvent::Resize)
        place();
    return QObject::eventFilter(watched, event);
}

void LibraryEmptyHint::place()
{
    box->setGeometry(view->viewport()->rect());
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
