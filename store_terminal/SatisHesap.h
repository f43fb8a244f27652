#pragma once
// The sales slip's arithmetic without widgets, for both sales screens and the priced
// documents: a line's amounts when its quantity or price is set, the slip's totals summed
// over its lines (never kept as running differences, which go wrong after a dialog or a
// price-list pass adds or changes lines), the total labels, and which scanned code is read
// and by which reader.
#include "core/IleriBildirimler.h"

#include <QString>

namespace talvo {
}

namespace kaspo {

// One line's amounts, in the slip's currency.
struct SatirTutari {
    double Miktar = 0, ListeFiyat = 0, Iskonto = 0, IskTutar = 0, BCode = 0, BirimFiyat = 0, KdvOran = 0;
    double Tutar = 0, KdvTutar = 0, TopTutar = 0;
};

// TFSatis: Tutar = Miktar × BCode; with TamKdv a set price makes the whole price VAT-bearing
// (BirimFiyat := BCode); KdvTutar = Miktar × BirimFiyat × KdvOran / 100; TopTutar.
void satirHesapla(SatirTutari& s, bool tamKdv, bool fiyatDegisti);
// TFS: as above, and first the list price (the price when it has none) and the discount
// against it (IskTutar = ListeFiyat − BCode, Iskonto in percent).
void satirHesaplaListeli(SatirTutari& s, bool tamKdv);

// The line's amounts in its row, and written back (fields the table lacks are skipped).
SatirTutari satirOku(const talvo::MemTable& mt, int row);
void satirYaz(talvo::MemTable& mt, int row, const SatirTutari& s);

struct SatisToplami {
    double GenelMiktar = 0, GenelTutar = 0, GenelKdvTutar = 0, GenelTopTutar = 0;
};
// Summed over every line of the table, also those a filter hides.
SatisToplami satisToplami(const talvo::MemTable& mt);

// "Mik." in "###,##0"; "Tut." less the slip discount, "Kdv." with the added VAT, "TopTut."
// with both, in "###,##0.00".
struct ToplamEtiketleri {
    QString Miktar, Tutar, KdvTutar, TopTutar;
};
ToplamEtiketleri toplamEtiketleri(const SatisToplami& t, double iskonto, double ekKdv);

enum class SatisEkrani { Satis, S, Iade };   // TFSatis, TFS, TFSatisIade
// Whether the barcode box reads the code: TFSatis from 12 characters; TFS by "BARCODE_TYPE",
// "CODE128" from 12, "EAN13" from 13 (in any letter case), any other type never; the return
// at exactly 12 characters unless they begin "869" or "868" (EAN-13 prefixes), else from 13.
bool barkodOkunur(SatisEkrani ekran, const QString& kod, const QString& barkodTipi);

// The reader by the first character: "6" an assortment, "5" a serial code, else a plain code.
enum class BarkodTuru { Asorti, Seri, Duz };
BarkodTuru barkodTuru(const QString& kod);

} // namespace kaspo
