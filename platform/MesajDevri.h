#pragma once
// The messenger's hand-over: the user and the period database the main program's menu
// hands to talvo.mesaj, in "db/db.ini" section [Mesaj] of the operating-system user's own
// folder, so one user's login never changes what another user's messenger acts as.
#include <QString>

namespace talvo {

struct MesajDevri {
    QString Kullanici, DbYolu, Firma, Donem;
    bool bolumVar = false;   // the file holds a [Mesaj] section
};

// "<user folder>db/db.ini"
QString messengerIniPath();
// Writes the four keys; the folder is made 0700 and the file 0600 before the first key goes
// in, and a file left open to others is closed again. Throws Error when it cannot be written.
void writeMessengerHandOver(const QString& user, const QString& dbYolu, const QString& firma,
                            const QString& donem);
// The keys as written; empty values for a missing file, section or key.
MesajDevri readMessengerHandOver();

} // namespace talvo
