#pragma once
// Product tracking: each model of a chosen basis (production orders, receipts from
// production or sales) with its production order, cutting, received, sold, on-hand and
// in-production quantities and the number of its production orders.
#include "core/IleriBildirimler.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>

namespace talvo {

class UrunTakipService {
public:
    enum class Secenek { UretimEmri = 0, MalGiris = 1, Satis = 2 };
    struct Filtre {
        Secenek secenek = Secenek::UretimEmri;
        bool tarih = false;
        QDate tarih1, tarih2;
        QString modelKod, stokKod, partiNo, barkodNo, depoKod, cariNo;   // empty: not filtered
        QStringList cinsler;                                             // empty: not filtered
        QList<QStringList> okler;                                        // ticked values of codes 1..5
    };
    struct Miktarlar {
        double UEMiktar = 0, ISTMiktar = 0, UMGMiktar = 0, SVMiktar = 0, KLMiktar = 0, AUretim = 0;
        int Rpt = 0;
    };
    using Adim = std::function<bool(int konum, int toplam)>;   // false: cancelled

    explicit UrunTakipService(TDm& dm) : m_dm(dm) {}

    static void alanlar(MemTable& mt);
    // One model's all-time figures (deleted documents counted nowhere).
    Miktarlar MiktarBul(const QString& modelKod);
    // The result rows into mt, sorted by ModelKod. False when cancelled (mt then empty).
    bool calistir(const Filtre& f, MemTable& mt, const Adim& adim = {});
    // The workbook "URUN TAKIP"; returns the path written.
    static QString kitapYaz(const MemTable& mt, const QString& yol);

private:
    TDm& m_dm;
};

} // namespace talvo
