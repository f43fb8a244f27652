#pragma once
// Start-up of the store terminal kaspo_v4: the data module with the connection form, the
// login as main window, the main menu made hidden, the lookup dialog; then the message loop
// until the login ends the program. Every way out ends it.
#include <QString>

namespace kaspo {

inline const QString kProgramBasligi = QStringLiteral("Kaspo v2");

// What the terminal hands the shared pieces: its form behaviour, the rates screen of the
// missing-rate question, the lookup dialogs and its one shared form; and its own screens.
// Undone by paylasilanlariBirak.
void paylasilanlariKur();
void paylasilanlariBirak();

// The sequence on the application already made; the program's exit code.
int kaspoCalistir();
// The program: the application ("Kaspo v2"), the private Firebird root, then the sequence.
int runKaspo(int argc, char** argv);

} // namespace kaspo
