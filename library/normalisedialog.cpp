// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/normalisedialog.h"

#include "app/windowtext.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLabel>
#include <QRadioButton>

using windowtext::tr;

// Builds the three scope buttons, the mode box and the target box. choice() reads nothing from
// them until it is called, normally after exec() has returned.
NormaliseDialog::NormaliseDialog(int selected, const QString &kitName, QWidget *parent) : QDialog(parent)
{
    setWindowTitle(tr("Normalise"));
    auto *column = new QVBoxLayout(this);
    column->addWidget(new QLabel(tr("Bring these sounds to one level:"), this));
    selection = new QRadioButton(tr("The selected sounds (%1)").arg(selected), this);
    kit = new QRadioButton(kitName.isEmpty() ? tr("Every sound of the kit on the board")
                                             : tr("Every sound of the kit \"%1\"").arg(kitName),
                           this);
    all = new QRadioButton(tr("Every sound of every kit"), this);
    // A scope with nothing in it is disabled. The checked default is the first enabled button in
    // the order selection, kit, all. For example, with selected 0 and an empty kitName, only
    // "every sound of every kit" is enabled and checked.
    selection->setEnabled(selected > 0);
    kit->setEnabled(!kitName.isEmpty());
    (selected > 0 ? selection : !kitName.isEmpty() ? kit : all)->setChecked(true);
    for (QRadioButton *b : {selection, kit, all})
        column->addWidget(b);

    auto *form = new QFormLayout;
    mode = new QComboBox(this);
    mode->addItems({tr("Peak (dBFS)"), tr("Loudness (LUFS)")});
    target = new QDoubleSpinBox(this);
    // One range and one step serve both units: -70 to 0, in half steps, with one decimal.
    target->setRange(-70.0, 0.0);
    target->setDecimals(1);
    target->setSingleStep(0.5);
    target->setValue(-1.0);
    target->setSuffix(tr(" dBFS"));
    // Changing the mode throws away any typed target and puts in that mode's default: -16 for
    // index 1 (loudness), -1 for peak. The index order must match the addItems list above and the
    // test in choice().
    connect(mode, QOverload<int>::of(&QComboBox::currentIndexChanged), this, [this](int m) {
        target->setValue(m == 1 ? -16.0 : -1.0);
        target->setSuffix(m == 1 ? tr(" LUFS") : tr(" dBFS"));
    });
    form->addRow(tr("Normalise to"), mode);
    form->addRow(tr("Target"), target);
    column->addLayout(form);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    column->addWidget(buttons);
}

NormaliseChoice NormaliseDialog::choice() const
{
    NormaliseChoice c;
    // Sibling radio buttons are exclusive, so at most one is checked. AllKits is the result
    // whenever neither of the first two is checked.
    c.scope = selection->isChecked() ? NormaliseChoice::Scope::Selection
              : kit->isChecked()     ? NormaliseChoice::Scope::CurrentKit
                                     : NormaliseChoice::Scope::AllKits;
    // Index 1 gives Loudness and every other index gives Peak, so this dialog never yields
    // Normalize::None.
    c.mode = mode->currentIndex() == 1 ? SoundShape::Normalize::Loudness : SoundShape::Normalize::Peak;
    c.targetDb = target->value();
    return c;
}

std::optional<NormaliseChoice> NormaliseDialog::ask(int selected, const QString &kitName, QWidget *parent)
{
    NormaliseDialog dialog(selected, kitName, parent);
    // Any result other than Accepted, such as closing the window, gives nullopt. choice() is read
    // while the dialog is still alive on the stack.
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.choice();
}
