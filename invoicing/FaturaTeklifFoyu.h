#pragma once
// The offer sheet of a stored invoice ("Excel e Gönder"): header block, the lines with their
// second prices, the totals and the account's balance before and after the invoice, as
// "Fatura(<kind code>).xlsx" in the data folder. Nothing is written to the database.
#include "core/IleriBildirimler.h"

#include <QDate>
#include <QList>
#include <QString>

namespace talvo {

struct TeklifFoyuSatiri {
    QString modelKod, hesapNo, hesapUnvan, aciklama;
    double miktar = 0, birimFiyat = 0, bcode = 0, tutar = 0, tcode = 0;
};

struct TeklifFoyuGirdi {
    QString tip, sistemNo, faturaNo, tarih, cariNo, cariUnvan, paraBirimi, aciklama;
    QDate dtarih;   // the record date: the balance is taken up to it
    QList<TeklifFoyuSatiri> satirlar;
};

class FaturaTeklifFoyu {
public:
    explicit FaturaTeklifFoyu(TDm& dm) : m_dm(dm) {}

    // The file for a kind code: "Fatura(SI).xlsx" in the writable data folder.
    QString dosyaYolu(const QString& tip) const;
    // Writes the sheet and returns its path. A file that cannot be replaced (still open in the
    // spreadsheet program) throws Error "Excel dosyası zaten açık. Kapatıp tekrar deneyin" and
    // leaves the old file as it was.
    QString yaz(const TeklifFoyuGirdi& g) const;

private:
    TDm& m_dm;
};

} // namespace talvo
