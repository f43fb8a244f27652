#pragma once
// Station tracking without widgets: each production order of the chosen filters with the
// first six stations of its model's route it reached (quantity, first date, planned date,
// days, subcontractor), its receipts and the realised cost of what was received; and the
// workbook of those lines.
#include "core/IleriBildirimler.h"
#include "production/UretimRaporFiltresi.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace talvo {

class IstasyonTakipService {
public:
    explicit IstasyonTakipService(TDm& dm, QDate bugun = QDate::currentDate()) : m_dm(dm), m_bugun(bugun) {}

    // One station of an order's route as it was reached.
    struct Pozisyon {
        QString istasyon, fasoncu;
        double miktar = 0;
        QDate tarih, plan;
        int gun = 0;
    };
    struct Giris {
        double miktar = 0;
        QDate tarih;
        int gun = 0;
    };

    // The fields of the lines in order, and the workbook's columns A … AT.
    static QStringList alanlar();
    static QStringList excelSutunlari();
    // The order choices of `cbSiralama1`.
    static QStringList siralamalar();

    // The station summary of one order: its lines at stations of the model's route, a new
    // position at each change of station (the first row of each gives the date, planned date,
    // days and subcontractor).
    QList<Pozisyon> IstasyonDurumlari(const QString& pModelKod, qint64 pKokuENo, const QDate& pUeTarih,
                                      const UretimRaporKosulu& pFilter);
    // The receipts of one order: their total, the last date and its days.
    std::optional<Giris> UMGDurumlari(const QString& pModelKod, qint64 pKokuENo, const QDate& pUeTarih);
    // The planned date of a station movement; 30.12.1899 without one.
    QDate PlanTar(qint64 pHar);
    // The realised cost in TL of `pMiktar` received pieces: the material consumed for the
    // order, the order's station work in TL and the cost sheet's overheads, converted at
    // today's rates. A missing rate throws naming the currency and the date.
    double GerMaliyet(const QString& pModelKod, double pMiktar, qint64 pKokuENo);

    using Ilerleme = std::function<bool(int konum, int toplam)>;
    // Fills `mt` (fields of alanlar()) with the lines sorted by `siralama`; false when cancelled.
    bool hazirla(const UretimRaporKosulu& f, const QString& siralama, MemTable& mt, const Ilerleme& ilerleme = {});
    // Writes the workbook of the lines; returns the file written.
    static QString excelYaz(const MemTable& mt, const QString& yol);

private:
    double kur(const QString& pb);

    TDm& m_dm;
    QDate m_bugun;
    QHash<QString, double> m_kurlar;
};

} // namespace talvo
