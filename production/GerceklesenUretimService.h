#pragma once
// Realised production and the station waste of a period without widgets: the summary by
// station or warehouse and kind, its drill-down per model, the seven key figures, and the
// waste lines with their two ratios per model. Both read only.
#include "core/IleriBildirimler.h"

#include <QDate>
#include <QString>
#include <optional>

namespace talvo {

// The key figures of a period; a period without rows gives zeros.
struct UretimRakamlari {
    int kesilenModel = 0, hareketGorenModel = 0, tamamlananModel = 0;
    double uretimAdedi = 0, fireAdedi = 0, satilanAdet = 0;
    double istasyonTutari = 0;   // TL, by the selling rate of each movement's day
    int kurEksik = 0;            // station lines left out of the amount for want of a rate
};

class GerceklesenUretimService {
public:
    static inline const QString kForm = QStringLiteral("FGerceklesenUretim");
    explicit GerceklesenUretimService(TDm& dm) : m_dm(dm) {}

    // The fields of the summary (TabloAdi, Kod, CinsKod, Miktar) and of the detail (also
    // ModelKod, Sayi).
    static void ozetAlanlari(MemTable& mt);
    static void detayAlanlari(MemTable& mt);
    // The five-part summary of the period into `mt` (emptied first); station movements as "HGM".
    void ozet(const QDate& bas, const QDate& bit, MemTable& mt);
    // Per model: every station's movements for "HGM", else parts 1-4 limited to `tabloAdi`.
    // An empty kind does nothing.
    void detay(const QDate& bas, const QDate& bit, const QString& tabloAdi, MemTable& mt);
    UretimRakamlari rakamlar(const QDate& bas, const QDate& bit);

    // The statement of the summary, for the bench.
    static QString ozetSql();

private:
    TDm& m_dm;
};

class UretimFireService {
public:
    static inline const QString kForm = QStringLiteral("FUretimFire");
    explicit UretimFireService(TDm& dm) : m_dm(dm) {}

    static void alanlar(MemTable& mt);
    // The waste lines of the period by date, document, station, subcontractor and model, with
    // the model's ratios over all its lines of every date; a ratio over 0 stays empty.
    void liste(const QDate& bas, const QDate& bit, MemTable& mt);

    // The ratios on their own: order units per unit of waste, received and defective units per
    // defective unit; nothing for a divisor of 0.
    static std::optional<double> fireOrani(double siparis, double fire);
    static std::optional<double> defoOrani(double giris, double defo);

private:
    TDm& m_dm;
};

} // namespace talvo
