// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/appmenu.h"

#include "app/datalocation.h"
#include "app/prompter.h"
#include "app/shortcutsdialog.h"
#include "app/version.h"
#include "app/windowtext.h"
#include "app/workspace.h"

#include <QAction>
#include <QApplication>
#include <QBoxLayout>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>
#include <QSettings>
#include <QToolButton>
#include <QUrl>

using windowtext::tr;

namespace {
// Settings key under which the recent list is kept as absolute paths, newest first.
const char *const kRecentKey = "recentDataFiles";
// noteImports drops the oldest entries beyond this count.
constexpr int kRecentCount = 8;

// The menu indicator is hidden so the button shows only its glyph, and the focus border makes the
// button visible when Tab reaches it.
const char *const kButtonStyle =
    "QToolButton{color:white; background:transparent; border:1px solid #5A5A5A; border-radius:4px;"
    " padding:3px 8px;} QToolButton::menu-indicator{image:none;}"
    " QToolButton:focus{border:2px solid #1E90FF;}";

// Writes through a fresh settings object on each call, so every change goes straight to the
// settings file.
void storeRecent(const QStringList &files)
{
    datalocation::settings()->setValue(QLatin1String(kRecentKey), files);
}
} // namespace

// Parented to the window, so the menu object goes with it; openUrl starts as the desktop opener
// and setUrlOpener can replace it.
AppMenu::AppMenu(QWidget *w, QBoxLayout *header, Workspace &workspace,
                 std::function<void(const QString &)> import)
    : QObject(w), window(w), ws(workspace), importFile(std::move(import)),
      openUrl([](const QUrl &url) { return QDesktopServices::openUrl(url); })
{
    menuButton = new QToolButton(w);
    menuButton->setObjectName(QStringLiteral("btAppMenu"));
    menuButton->setText(QStringLiteral("☰"));
    menuButton->setToolTip(tr("Menu: recent files, shortcuts, help, about, quit"));
    menuButton->setAccessibleName(tr("Menu"));
    menuButton->setAccessibleDescription(tr("Recent data files, the data folder, keyboard shortcuts, help, "
                                            "about Padsmith and quit"));
    // InstantPopup opens the menu on a plain click, with no separate arrow part.
    menuButton->setPopupMode(QToolButton::InstantPopup);
    menuButton->setStyleSheet(QLatin1String(kButtonStyle));
    menuButton->setFocusPolicy(Qt::StrongFocus);
    header->addWidget(menuButton);

    mainMenu = new QMenu(menuButton);
    mainMenu->setObjectName(QStringLiteral("appMenu"));
    recentMenu = mainMenu->addMenu(tr("Recent data files"));
    recentMenu->setObjectName(QStringLiteral("recentMenu"));
    // The submenu is rebuilt from the settings each time it is about to open, so it shows the list
    // as stored at that moment.
    connect(recentMenu, &QMenu::aboutToShow, this, &AppMenu::fillRecentMenu);
    mainMenu->addAction(tr("Open data folder"), this, &AppMenu::openDataFolder);
    mainMenu->addSeparator();
    mainMenu->addAction(tr("Keyboard shortcuts"), this, &AppMenu::showShortcuts);
    // The action is also added to the window because a shortcut only fires from a widget that is
    // shown; the closed menu is not, so Help's key works only through the window.
    QAction *help = mainMenu->addAction(tr("Help"), this, &AppMenu::showHelp);
    help->setShortcut(QKeySequence::HelpContents);
    help->setShortcutContext(Qt::WindowShortcut);
    window->addAction(help);
    mainMenu->addAction(tr("About Padsmith"), this, &AppMenu::showAbout);
    mainMenu->addSeparator();
    // Quit closes the window rather than the application, so the window's own close handling runs
    // first; Ctrl+Q reaches it through the window as Help's key does.
    quit = mainMenu->addAction(tr("Quit"), window, &QWidget::close);
    quit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    quit->setShortcutContext(Qt::WindowShortcut);
    window->addAction(quit);
    menuButton->setMenu(mainMenu);
    fillRecentMenu();

    // The data files the workspace holds now were imported before; those
    // that come later are this run's imports.
    for (const READ_PRCD_FILE &f : ws.prcdFileList())
        knownFiles << f.fileName;
    connect(&ws, &Workspace::dataFilesChanged, this, &AppMenu::noteImports);
}

QStringList AppMenu::recentFiles()
{
    return datalocation::settings()->value(QLatin1String(kRecentKey)).toStringList();
}

// Each file name that appears since the last call goes to the front of the recent list, any older
// copy removed first so no path is listed twice: recent [A, B] and a new import of B give [B, A].
// Files already known and empty names are passed over.
void AppMenu::noteImports()
{
    QStringList now;
    for (const READ_PRCD_FILE &f : ws.prcdFileList())
        now << f.fileName;
    QStringList recent = recentFiles();
    bool changed = false;
    for (const QString &file : now) {
        if (knownFiles.contains(file) || file.isEmpty())
            continue;
        // Made absolute so the same file reached through a relative name matches its stored entry.
        const QString path = QFileInfo(file).absoluteFilePath();
        recent.removeAll(path);
        recent.prepend(path);
        changed = true;
    }
    // knownFiles becomes the current list, so a file dropped from the workspace and imported again
    // counts as a new import.
    knownFiles = now;
    if (!changed)
        return;
    // Trims from the oldest end: a ninth entry pushes out the last.
    while (recent.size() > kRecentCount)
        recent.removeLast();
    storeRecent(recent);
    fillRecentMenu();
}

void AppMenu::fillRecentMenu()
{
    recentMenu->clear();
    const QStringList files = recentFiles();
    for (const QString &file : files) {
        // Each entry shows just the file name; the lambda keeps its own copy of the full path,
        // which the tool tip and status tip also show.
        QAction *a = recentMenu->addAction(QFileInfo(file).fileName(), this, [this, file] { openRecent(file); });
        a->setToolTip(QDir::toNativeSeparators(file));
        a->setStatusTip(QDir::toNativeSeparators(file));
    }
    // A disabled placeholder keeps the submenu from opening empty.
    if (files.isEmpty())
        recentMenu->addAction(tr("No data file imported yet"))->setEnabled(false);
}

void AppMenu::openRecent(const QString &path)
{
    // A path that is no longer a file is taken off the stored list and the menu refilled; the
    // warning is shown only when a prompter has been set.
    if (!QFileInfo(path).isFile()) {
        QStringList recent = recentFiles();
        recent.removeAll(path);
        storeRecent(recent);
        fillRecentMenu();
        if (prompter)
            prompter->warning(tr("Recent data files"),
                              tr("%1 is no longer there; it is taken off the list.").arg(QDir::toNativeSeparators(path)),
                              Prompter::Ok);
        return;
    }
    // Hands the path over in native separators, as a path chosen in the file dialog would be.
    importFile(QDir::toNativeSeparators(path));
}

void AppMenu::openDataFolder()
{
    const QString folder = datalocation::dataDirectory();
    QDir().mkpath(folder);
    // The warning needs both a failed open and a prompter; the folder is created beforehand so the
    // opener never gets a missing path.
    if (!openUrl(QUrl::fromLocalFile(folder)) && prompter)
        prompter->warning(tr("Open data folder"),
                          tr("No program could open %1.").arg(QDir::toNativeSeparators(folder)), Prompter::Ok);
}

// Deletes any earlier dialog, deleting a null pointer on the first call being harmless, and makes
// a new one parented to the window.
void AppMenu::showShortcuts()
{
    // Made anew each time: it lists the shortcuts as they are now.
    delete shortcuts;
    shortcuts = new ShortcutsDialog(window);
    shortcuts->show();
    shortcuts->raise();
    shortcuts->activateWindow();
}

// Returns the first candidate that is an existing file, cleaned of "..", so the order of the list
// is the order of precedence.
QString AppMenu::handbookPath()
{
    // Installed beside the program (PREFIX/bin and PREFIX/share/doc), else
    // the build's source tree.
    const QDir programDir(QCoreApplication::applicationDirPath());
    const QStringList candidates{
        programDir.absoluteFilePath(QStringLiteral("../share/doc/padsmith/handbook.md")),
        QStringLiteral("/usr/share/doc/padsmith/handbook.md"),
#ifdef PADSMITH_SOURCE_DOC_DIR
        QStringLiteral(PADSMITH_SOURCE_DOC_DIR "/handbook.md"),
#endif
    };
    for (const QString &candidate : candidates) {
        if (QFileInfo(candidate).isFile())
            return QDir::cleanPath(candidate);
    }
    // Empty when no candidate exists; showHelp then reports the handbook as not installed.
    return QString();
}

void AppMenu::showHelp()
{
    const QString path = handbookPath();
    // Returns quietly only when the handbook was found and the opener succeeded; otherwise the
    // warning tells the two cases apart.
    if (!path.isEmpty() && openUrl(QUrl::fromLocalFile(path)))
        return;
    if (prompter)
        prompter->warning(tr("Help"),
                          path.isEmpty() ? tr("The handbook is not installed.")
                                         : tr("No program could open %1.").arg(QDir::toNativeSeparators(path)),
                          Prompter::Ok);
}

void AppMenu::showAbout()
{
    // Without a prompter there is no way to show the text, so nothing happens.
    if (!prompter)
        return;
    const QString text =
        tr("Padsmith %1\n\n"
           "Prepares the kits, sounds and MIDI songs of an electronic percussion pad, and the data file "
           "that carries them to the instrument.\n\n"
           "Copyright 2026 The Padsmith developers.\n"
           "Padsmith is free software under the GNU General Public License, version 3 or later "
           "(GPL-3.0-or-later). It comes with NO WARRANTY.\n\n"
           "Credits: built with Qt; sounds are converted by FFmpeg; MIDI input through RtMidi; "
           "sets are packed with libzip.")
            .arg(QStringLiteral(PADSMITH_VERSION));
    // The last choice is the one Escape gives.
    const int choice =
        prompter->choose(Prompter::Box::Information, tr("About Padsmith"), text, {tr("About Qt"), tr("Close")});
    // Index 0 is the first button, "About Qt"; "Close" or Escape give another index and just
    // close.
    if (choice == 0)
        QMessageBox::aboutQt(window, tr("About Qt"));
}
