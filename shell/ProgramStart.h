#pragma once
// Start-up of the main program.
#include "shell/PaylasilanFormlar.h"

#include <QString>

namespace talvo {

// The folder of the period databases: the maker's registry value DbPath, else db/db.ini
// [Firma] Yol, else the folder "db" beside the program. Always ends with "/".
QString locateDbFolder(const QString& exeFolder);

// The shell's own start-up screens and commands: login, both main menus, the lookups, the
// data module's menu commands and the backup.
void registerStartScreens();

int runTalvo(int argc, char** argv);

} // namespace talvo
