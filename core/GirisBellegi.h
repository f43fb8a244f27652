#pragma once
// What the logins of both programs share: where the remembered choices of a workstation
// and the settings of a user are kept, the key that protects a remembered password, and
// the check of a typed password against the user administration's credential.
#include "core/IleriBildirimler.h"

#include <QString>

namespace talvo {

namespace GirisBellegi {

// "Forms.ini" in the data folder: the last server, company and period of either program.
QString formsIni();
// "Forms<operating-system user>.ini" in the data folder: [ŞifreGiriş], the remembered login.
QString workstationIni();
// "Forms<user>.ini" of a program user in the data folder (the name made safe for a file).
QString userIni(const QString& user);
// The companies database that db/db.ini [Firma] Yol names: the file itself, or its folder.
QString firmalarVeritabani(const QString& yol);
// The per-operating-system-user key file (owner-only) that protects a remembered password.
QString rememberKeyFile();
// A password protected under that key; empty stays empty.
QString sifrele(const QString& plain);
// The clear password, or empty when the value does not open with this user's key (another
// user's key file, another machine, a damaged value).
QString coz(const QString& stored);

} // namespace GirisBellegi

// The typed password against the stored credential of the user (kullanici.parola, the name
// bound): a hash, or an old value still in clear. An unknown user, a name longer than the
// column or a user without a credential never match.
bool kimlikDogru(DbConnection& db, const QString& user, const QString& password);

} // namespace talvo
