#pragma once
// What the second main-menu layout reads and writes without its window: the two rows of
// its rate grid, the rows of its warnings grid, the day's agenda notes and the user's
// personal menu.
#include "core/IleriBildirimler.h"
#include "shell/MenuLauncher.h"

#include <QDate>
#include <QList>
#include <QString>
#include <array>

namespace talvo {

// ---- rate grid ---------------------------------------------------------------------------

struct KurSatiri {
    QString pb;
    double alis = 0, satis = 0, parite = 0;
};
// "USD" then "EUR" from the session's rates; a parity whose divisor is 0 is 0.
std::array<KurSatiri, 2> kurIzgaraSatirlari(const TDm& dm);
inline const QString kPariteBicimi = QStringLiteral("###,##0.0000");

// ---- warnings grid -----------------------------------------------------------------------

struct UyariGridSatiri {
    QString tip, metin, not_;
    bool operator==(const UyariGridSatiri&) const = default;
};
// Step 10: the user's notes of table ajanda dated `bugun`.
int ajandaNotSayisi(TDm& dm, const QString& user, const QDate& bugun);
// Runs the sixteen steps for the user and appends one row per pending matter the user
// holds the right for. Without a user nothing. A failing query throws; the rows appended
// before it stay in `rows`.
void uyariSatirlariEkle(TDm& dm, const QString& user, const QDate& bugun, QList<UyariGridSatiri>& rows);
// The kind word and the text of a step's row (the critical-stock text is made from its
// warehouses); empty for a step without a row.
QString uyariTipi(int adim);
QString uyariMetni(int adim);

// ---- personal menu --------------------------------------------------------------------------

// The user's entries of the catalogue, by menu id (ParentId 1, ImageIndex 8).
QList<MiniMenuTreeRow> kisiselMenu(TDm& dm, const QString& user);
// Adds / removes one entry of kisisel_menu, each in its own write transaction; throws on
// failure.
void kisiselMenuEkle(TDm& dm, const QString& user, int menuId);
void kisiselMenuCikart(TDm& dm, const QString& user, int menuId);

} // namespace talvo
