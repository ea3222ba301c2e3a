#ifndef CONTENT_TEXTS_H
#define CONTENT_TEXTS_H

#include <QCoreApplication>

namespace content {
// The user texts of the content code share the window's translation context,
// so one translation serves the window and the command-line tool.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(MainWindow)
};
} // namespace content

#endif // CONTENT_TEXTS_H
