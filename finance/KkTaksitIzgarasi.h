#pragma once
// The instalment grid that "KK TAHSIL" and "KK COZUM" share: the columns, one row per
// instalment with names and today's rate, the amount footer per currency, and the ticked
// rows handed back to the service.
#include "core/IleriBildirimler.h"
#include "finance/KkTahsil.h"

namespace talvo {

void kkTaksitIzgarasiKur(GridView& grid, MemTable& mt, bool linkli);
// Fills the rows; today's rate of a currency comes from the rate lookup (its question when
// the day has none). A row that fails names its collection and stops the filling.
void kkTaksitDoldur(TDm& dm, MemTable& mt, const QList<KkTaksitSatiri>& satirlar);
QList<KkTaksitSatiri> kkSecilenler(const MemTable& mt, const QList<KkTaksitSatiri>& satirlar);

} // namespace talvo
