// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef ACCESSIBLENAMES_H
#define ACCESSIBLENAMES_H

// What screen readers say of the form's controls, and the order Tab goes
// through them. The pads name themselves (PadBoard), as their content changes.

#include <QList>

class QWidget;

namespace Ui {
class MainWindow;
}

namespace accessiblenames {

// Gives every control of the form a name and a description (translated).
void nameControls(Ui::MainWindow *ui);

// Tab and Shift+Tab go through `chain` in its order; null entries are skipped.
void setTabChain(const QList<QWidget *> &chain);

} // namespace accessiblenames

#endif // ACCESSIBLENAMES_H
