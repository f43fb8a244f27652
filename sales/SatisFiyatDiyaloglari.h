#pragma once
// The dialogs the despatch and the return open the same way: pricing and the grid's look-ups.
#include "core/IleriBildirimler.h"
#include "sales/SatisSatirService.h"

#include <QList>
#include <QString>
#include <QVariantMap>

namespace talvo {

// A grid cell's look-up (`hucre` names the remembered column): the dialog over `sql` from
// `filtre`, then the chosen card's barcode (a chosen model's first card) into the current
// line, or a new one, where the barcode handler fills the line. The row, -1 when nothing
// was chosen or no line could be started.
int hucreArama(QWidget* form, GridView& grid, MemTable& mt, const char* hucre, const QString& sql,
               const QString& sonuc, const QString& genislik, const QString& filtre);

// The grid's three code cells of the despatch and the return, each with its look-up over the
// sellable kinds (the stock codes of the line's own model); the search starts from `filtre`,
// the text typed in the cell. The row as hucreArama gives it.
enum class SatirHucresi { BarkodNo, StokKod, ModelKod };
int satirHucresiAra(QWidget* form, GridView& grid, MemTable& mt, SatirHucresi hucre, const QString& filtre);

// What "Fatura" / "İrsaliye" find made already from the shown document: the waybill's number
// or the invoice's system number, read again (another user may have made it); empty when none.
template <class Belge>
QString yapilanBelge(Belge& b, bool irsaliye)
{
    if (irsaliye)
        return b.IrsaliyeKayitliMi();
    b.FaturaKayitliMi();
    return b.Link_FaturaSistemNo != 0 ? QString::number(b.Link_FaturaSistemNo) : QString();
}

// An invoice form over a stored despatch or return, modal, with its presets as properties and
// the right `yetki` as its Tag; false when the form is not there (the caller says so).
bool faturaFormuAc(const QString& sinif, int yetki, const QVariantMap& onAyar);

// "Ürün Resmi": the product picture viewer of a model (nothing without one).
void urunResmiAc(QWidget* parent, const QString& modelKod);

// The price-list picker within the user's list rights, its four rates preset and read back;
// false when no list was chosen ("ÇIKIŞ").
bool fiyatListesiSor(QWidget* parent, double oranlar[4], int& listeNo, QString& listePb);
// The earlier-prices popup (full unit price BirimFiyat + BCODE); true when one was chosen
// (TDm::TFGBF).
bool eskiFiyatSor(QWidget* parent, const QList<EskiFiyat>& fiyatlar);

} // namespace talvo
