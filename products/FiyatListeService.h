#pragma once
// The price list report and the price matrix without widgets: the shared product filter as
// SQL (values only through sqlQuote), the report rows with cost and highest prices, the
// matrix with one column per price list the user may see, and the report's workbook.
#include "core/IleriBildirimler.h"
#include "products/FiyatListesiService.h"

#include <QStringList>
#include <optional>

namespace talvo {

struct FiyatListeFiltre {
    bool modelBazli = false;
    // each set only when its check box is ticked
    std::optional<QStringList> cinsler;
    std::optional<QString> modelKod, stokKod, listeNo;   // typed filters for TDm::GetFilter
    std::optional<QStringList> ozelKod[5], tema, sezon, kategori;
};

class FiyatListeService {
public:
    explicit FiyatListeService(TDm& dm) : m_dm(dm) {}

    // The " and ..." conditions of the filter on the stock card sk and the line d.
    static QString kosul(const FiyatListeFiltre& f);

    // Fills the report table (SiraNo, Grup, GrupUnvan, DetKod, DetUnvan, Maliyet, TL1, TL2,
    // USd, EUR): per stock code or model the highest prices over the lines of the lists the
    // user may see; `sifirsiz` leaves out rows whose four prices are all 0. A cost with a USD
    // or EUR part asks for today's missing rate (TDm::KurBul) instead of counting it as 0.
    void rapor(MemTable& mt, const FiyatListeFiltre& f, bool sifirsiz, const QDate& bugun,
               const FiyatIlerleme& ilerleme = {});
    static void raporAlanlari(MemTable& mt);

    // The lists the user may see, in number order.
    QList<int> gorunenListeler();
    // Rebuilds the matrix: Kod, Unvan, one field per visible list (named by its number) with
    // the price in `pb` ("TL": tl1 + tl2, "USD", "EUR"); only active stock cards.
    void matris(MemTable& mt, const FiyatListeFiltre& f, const QString& pb, const FiyatIlerleme& ilerleme = {});

    // "FIYAT LISTESI" in D1, the rows from row 3: Grup, DetKod, Maliyet, TL1, TL2, USd, EUR.
    static void excelYaz(const MemTable& mt, const QString& yol);

private:
    QString haklar(const QString& alan) const;
    TDm& m_dm;
};

} // namespace talvo
