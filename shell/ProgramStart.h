#pragma once
// Start-up of the main program.
#include <QString>

namespace talvo {

// The folder of the period databases: the maker's registry value DbPath, else db/db.ini
// [Firma] Yol, else the folder "db" beside the program. Always ends with "/".
QString locateDbFolder(const QString& exeFolder);

int runTalvo(int argc, char** argv);

} // namespace talvo
