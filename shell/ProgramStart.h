#pragma once
// Start-up of the main program.
#include <QString>
#include <QStringList>
#include <QWidget>

namespace talvo {

// The folder of the period databases: the maker's registry value DbPath, else db/db.ini
// [Firma] Yol, else the folder "db" beside the program. Always ends with "/".
QString locateDbFolder(const QString& exeFolder);

// The forms that live for the whole run, created at start-up in this order after the
// login form and the data module; a form not built yet is skipped.
QStringList sharedFormClasses();
QWidget* sharedForm(const QString& className);
void createSharedForms();
void destroySharedForms();

// The shell's own start-up screens and commands: login, both main menus, the lookups, the
// data module's menu commands and the backup.
void registerStartScreens();

int runTalvo(int argc, char** argv);

} // namespace talvo
