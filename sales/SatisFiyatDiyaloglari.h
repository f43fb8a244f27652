#pragma once
// The dialogs the despatch and the return open the same way: pricing and the grid's look-ups.
#include "sales/SatisSatirService.h"

#include <QList>
#include <QString>

class QWidget;

namespace talvo {

class GridView;
class MemTable;

// A grid cell's look-up (`hucre` names the remembered column): the dialog over `sql` from
// `filtre`, then the chosen card's barcode (a chosen model's first card) into the current
// line, or a new one, where the barcode handler fills the line. The row, -1 when nothing
// was chosen or no line could be started.
int hucreArama(QWidget* form, GridView& grid, MemTable& mt, const char* hucre, const QString& sql,
               const QString& sonuc, const QString& genislik, const QString& filtre);

// "Ürün Resmi": the product picture viewer of a model (nothing without one).
void urunResmiAc(QWidget* parent, const QString& modelKod);

// The price-list picker within the user's list rights, its four rates preset and read back;
// false when no list was chosen ("ÇIKIŞ").
bool fiyatListesiSor(QWidget* parent, double oranlar[4], int& listeNo, QString& listePb);
// The earlier-prices popup (full unit price BirimFiyat + BCODE); true when one was chosen
// (TDm::TFGBF).
bool eskiFiyatSor(QWidget* parent, const QList<EskiFiyat>& fiyatlar);

} // namespace talvo
