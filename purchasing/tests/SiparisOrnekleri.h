#pragma once
// Order documents for the tests of the order engine (purchase and sales orders and offers):
// a line of card X (model KZK) and a document dated today with a 30-day window and the rates
// USD 32, EUR 35, GBP 40.
#include "core/Dm.h"
#include "purchasing/SatinAlmaSiparisService.h"

namespace talvo::siparistest {

inline SiparisKalemi satir(int sira, double miktar, double fiyat, const char* pb = "TL", int kdv = 0)
{
    SiparisKalemi l;
    l.siraNo = sira;
    l.stokKod = QStringLiteral("X");
    l.barkodNo = QStringLiteral("8690000000011");
    l.modelKod = QStringLiteral("KZK");
    l.miktar = miktar;
    l.birimFiyat = fiyat;
    l.tutar = miktar * fiyat;
    l.pb = QLatin1String(pb);
    l.kdvOran = kdv;
    return l;
}

inline Siparis siparis(QList<SiparisKalemi> satirlar, const char* cari)
{
    Siparis s;
    s.cariNo = QLatin1String(cari);
    s.tarih = QDate::currentDate();
    s.saat = QTime(9, 0);
    s.basTarih = s.tarih;
    s.bitTarih = s.tarih.addDays(30);
    s.kur1 = 32;
    s.kur2 = 35;
    s.kur3 = 40;
    s.satirlar = std::move(satirlar);
    return s;
}

// The refusal of a save, empty when it saved.
inline QString red(SatinAlmaSiparisService& sv, Siparis s, bool yeni = true)
{
    try {
        sv.kaydet(s, yeni);
    } catch (const StokRed& r) {
        return r.message();
    }
    return QString();
}

// Today's selling rates USD 32, EUR 35, GBP 40 in `kurlar` and in the session.
inline void bugununKurlari(TDm& dm)
{
    for (const auto& [pb, k] : {std::pair{"USD", 32.0}, std::pair{"EUR", 35.0}, std::pair{"GBP", 40.0}})
        dm.DbWrite.exec(QStringLiteral("insert into kurlar (tarih, parabirimi, aliskur, satiskur) "
                                       "values (current_date, :p, :k, :k)"),
                        {{QStringLiteral("p"), QLatin1String(pb)}, {QStringLiteral("k"), k}});
    dm.KurSatisUsd = 32;
    dm.KurSatisEur = 35;
    dm.KurSatisGbp = 40;
}

} // namespace talvo::siparistest
