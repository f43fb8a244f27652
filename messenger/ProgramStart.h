#pragma once
// talvo.mesaj's start-up: the private Firebird root, the data module on the hand-over, then
// the main window as the main form; closing it ends the program.

namespace mesaj {

int runMesaj(int argc, char** argv);

} // namespace mesaj
