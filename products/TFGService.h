#pragma once
// The bulk price entry's work without widgets: one row per model from the document's lines,
// the write-back into the lines by the document kind, the "Satis" discount ceiling and the
// earlier prices of the same account and currency.
#include "core/IleriBildirimler.h"
#include "platform/Database.h"

#include <QList>
#include <QString>
#include <QVariant>
#include <optional>

namespace talvo {

class DocumentLines;

class TFGService {
public:
    enum class Tur { Yok, Satis, SatisIade, SatinAlma, SatinAlmaIade, PD, NakilFiyatli };
    // The kind word compared without regard to letter case; Yok when unknown.
    static Tur turOf(const QString& tip);
    // Account and currency come from the document (not for the retail exchange).
    static bool cariliMi(Tur t) { return t != Tur::PD; }

    // Adds one row per model code to `mt` (ModelKod, Unvan, Miktar, ListeFiyat, BCode,
    // BirimFiyat) from `lines`, which are sorted by ModelKod.
    static void satirlariDoldur(TDm& dm, Tur t, const MemTable& lines, MemTable& mt);

    // Writes the rows' prices into every line of their model by the kind's rule. A line
    // whose model has no row is left as it is. Shows the discount messages of "Satis".
    static void geriYaz(TDm& dm, Tur t, DocumentLines& doc, const MemTable& mt);

    // The largest non-zero discount rate over the price-list lines of the model's stock
    // codes; nothing when there is none.
    static std::optional<double> modelIskontoOrani(DbConnection& db, const QString& modelKod);

    struct EskiFiyat {
        QVariant tarih;
        double birimFiyat = 0;   // the earlier BirimFiyat + BCODE
        QString paraBirimi;
        double miktar = 0;
    };
    // The 10 most recent distinct earlier prices of the model with the account and
    // currency, oldest first; none for the kinds without a source (PD, NakilFiyatli).
    // The rows of a query of date, BirimFiyat, BCODE, currency and quantity, the last ten.
    static QList<EskiFiyat> sonOnFiyat(SqlQuery& q);
    static QList<EskiFiyat> eskiFiyatlar(DbConnection& db, Tur t, const QString& modelKod, const QString& cariNo,
                                         const QString& paraBirimi);
};

} // namespace talvo
