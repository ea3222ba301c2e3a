// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KITNAMING_H
#define KITNAMING_H

// Checks of a kit name typed for a new kit or edited in the kit list, and the
// texts of the refusals.

#include <QString>

namespace kitnaming {

constexpr int kMaxKitNameLength = 13;

enum class Problem {
    None,
    BlankNew,     // "Create a new kit" left empty or cancelled
    BlankRename,  // a kit-list edit left empty
    Invalid,      // breaks the naming rule
    TooLong,      // more than 13 characters
};

// The checks in their order: blank, naming rule, length.
Problem checkNewKitName(const QString &name);
Problem checkRenamedKitName(const QString &name);

// Title and text of the information box that reports `problem` (translated in
// the "MainWindow" context). Empty for Problem::None.
QString title(Problem problem);
QString message(Problem problem);

// What in name breaks the rule behind problem, in one sentence that names
// the character ("“#” is not allowed in a name."); empty when there is
// nothing more to say than message(problem).
QString explain(const QString &name, Problem problem);

// The label of the "Create a new kit" dialog.
QString newKitDialogTitle();
QString newKitDialogLabel();

} // namespace kitnaming

#endif // KITNAMING_H
