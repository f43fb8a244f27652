#pragma once
// The warehouse rights of the sales reports: the session's warehouse filter (only granted rows,
// yetki 1, count; the administrator and the warehouse root flag see every warehouse; a user
// granted none sees none), and the installation's general account sees every warehouse too.
#include "core/IleriBildirimler.h"

#include <QString>

namespace talvo {

// The shared general account of the installation ([Sistem] GenelHesap of Kurulum.ini):
// matched exactly, never anyone while it is not set.
bool genelHesapMi(const QString& kullanici);

// The logged-in user's rights as a condition on `kolon` (a column name).
QString depoYetkisiOku(TDm& dm, const QString& kolon);

} // namespace talvo
