// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef APPMENU_H
#define APPMENU_H

// The "☰" button in the window's header and its menu: recent data files,
// the data folder, the keyboard shortcuts, the handbook, About and Quit.

#include <QObject>
#include <QStringList>

#include <functional>

class Prompter;
class QAction;
class QBoxLayout;
class QMenu;
class QToolButton;
class QUrl;
class ShortcutsDialog;
class Workspace;

class AppMenu : public QObject
{
    Q_OBJECT

public:
    // The button goes at the end of `header`; `importFile` imports a data
    // file as the Import button does.
    AppMenu(QWidget *window, QBoxLayout *header, Workspace &ws, std::function<void(const QString &)> importFile);

    void setPrompter(Prompter *p) { prompter = p; }
    // Folders and the handbook are opened through this (the desktop's
    // opener by default); false when nothing could open it.
    void setUrlOpener(std::function<bool(const QUrl &)> opener) { openUrl = std::move(opener); }

    QToolButton *button() const { return menuButton; }
    QMenu *menu() const { return mainMenu; }
    QAction *quitAction() const { return quit; }
    // The data files imported last, newest first, as the settings keep them.
    static QStringList recentFiles();
    // The handbook: the installed one, else the source tree's.
    static QString handbookPath();

public slots:
    void openDataFolder();
    void showShortcuts();
    void showHelp();
    void showAbout();

private:
    void noteImports();
    void fillRecentMenu();
    void openRecent(const QString &path);

    QWidget *window;
    Workspace &ws;
    std::function<void(const QString &)> importFile;
    std::function<bool(const QUrl &)> openUrl;
    Prompter *prompter = nullptr;
    QToolButton *menuButton = nullptr;
    QMenu *mainMenu = nullptr;
    QMenu *recentMenu = nullptr;
    QAction *quit = nullptr;
    ShortcutsDialog *shortcuts = nullptr;
    QStringList knownFiles;
};

#endif // APPMENU_H
