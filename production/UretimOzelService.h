#pragma once
// The production overview without widgets: every station line and production-order line with
// work still open, by line or by model, filtered by typed values, with the station's sequence
// label, the model's order count and the root order's date computed once per key.
#include "core/IleriBildirimler.h"
#include "production/UretimRaporFiltresi.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace talvo {

// The production report filters, with the planned date and the grouping by model.
struct UretimOzelFiltresi : UretimRaporKosulu {
    std::optional<QPair<QDate, QDate>> planlanan;
    bool modelBazli = false;
};

class UretimOzelService {
public:
    explicit UretimOzelService(TDm& dm) : m_dm(dm) {}
    static inline const QString kForm = QStringLiteral("FUretimOzel");

    // Whether production-order rows join under the filter.
    static bool emirlerKatilir(const UretimOzelFiltresi& f);
    // The fields of a refresh's result, in order.
    static QStringList alanlar();
    // The result's query with its values in `b` (the refresh runs it and adds the computed fields).
    QString sorgu(const UretimOzelFiltresi& f, QVariantMap& b) const;
    // The distinct non-empty values of one result column ("IstasyonNo", "FasoncuKod",
    // "ModelKod", "StokKod") under the filter: the special report's pick lists.
    QStringList listeDegerleri(const UretimOzelFiltresi& f, const QString& alan) const;
    // Step callback of a long run (toplam 0: not known yet); false once the user cancelled.
    using Ilerleme = std::function<bool(int konum, int toplam)>;
    // Fills `mt` (its fields from alanlar()) with the result, ordered by station,
    // subcontractor, model and stock code; false after a cancel, `mt` unchanged.
    bool yenile(const UretimOzelFiltresi& f, MemTable& mt, const Ilerleme& ilerleme = {});
    // The lowest station movement of the root order (deleted ones too); 0 without one.
    qint64 KesimHareketNo(qint64 kokuENo) const;

    // The workbook of a result: title, the sixteen headers, one row per result row in query
    // order, the totals (one Tutar total per currency when there are several). Returns the file.
    static QString excel(const MemTable& mt, const QString& dosya);

    // "04-PAKET" for station PAKET numbered 4 of the kind; the name alone without one.
    QString IstasyonSiraNo(const QString& cinsKod, const QString& istasyon);
    int RptSayi(const QString& modelKod);
    // The root order's date; 01.01.2019 for a missing one.
    QDate UETarih(qint64 kokuENo);

private:
    // The union of the station and order parts, unordered.
    QString govde(const UretimOzelFiltresi& f, QVariantMap& b) const;
    QString kosullar(const UretimOzelFiltresi& f, bool istasyon, const QString& kart, QVariantMap& b) const;
    TDm& m_dm;
    // look-ups of one refresh, once per key
    QHash<QString, QString> m_istasyon;
    QHash<QString, int> m_rpt;
    QHash<qint64, QDate> m_ueTarih;
};

} // namespace talvo
