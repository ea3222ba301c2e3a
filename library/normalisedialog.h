// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef NORMALISEDIALOG_H
#define NORMALISEDIALOG_H

// "Normalise…": which sounds (the selected ones, every sound of the kit on
// the board, every sound of every kit), to a peak or a loudness target.

#include "media/soundshape.h"

#include <QDialog>

#include <optional>

class QComboBox;
class QDoubleSpinBox;
class QRadioButton;

struct NormaliseChoice {
    enum class Scope { Selection, CurrentKit, AllKits };
    Scope scope = Scope::Selection;
    SoundShape::Normalize mode = SoundShape::Normalize::Peak;
    double targetDb = -1.0;
};

class NormaliseDialog : public QDialog
{
    Q_OBJECT

public:
    // selected: entries chosen in the library; kitName empty: no kit on the board.
    NormaliseDialog(int selected, const QString &kitName, QWidget *parent = nullptr);
    NormaliseChoice choice() const;

    // Shows the dialog; nothing when it was cancelled.
    static std::optional<NormaliseChoice> ask(int selected, const QString &kitName, QWidget *parent);

private:
    QRadioButton *selection;
    QRadioButton *kit;
    QRadioButton *all;
    QComboBox *mode;
    QDoubleSpinBox *target;
};

#endif // NORMALISEDIALOG_H
