#pragma once
// The company of the profitability tests: today's USD and EUR rates, two warehouses, model and
// stock cards, documents of one line written straight into their tables, users with their
// warehouse rights, and a row of a result as text.
#include "core/Dm.h"
#include "platform/MemTable.h"
#include "platform/Settings.h"
#include "reports/tests/RaporFixture.h"
#include "shell/MenuServicePrefs.h"

#include <QDate>
#include <tuple>

namespace talvo::testing {

class KarlilikFixture : public RaporFixture {
protected:
    void SetUp() override
    {
        RaporFixture::SetUp();
        eskiTercih = userPrefs();
        bugun = TDm::GetSqlDate();
        gun = bugun.addDays(-1);
        kur("USD", 40);
        kur("EUR", 44);
        for (const char* d : {"MG2", "MG5"})
            exec("insert into sss_kr_depo (depokod, unvan, flgaktif) values (:d, :d, 1)", {{"d", d}});
    }
    void TearDown() override
    {
        userPrefs() = eskiTercih;
        InstallSettings::setFileForTests({});
        RaporFixture::TearDown();
    }
    void kur(const char* pb, double k)
    {
        exec("insert into kurlar (tarih, parabirimi, satiskur) values (:t, :pb, :k)", {{"t", bugun}, {"pb", pb}, {"k", k}});
    }
    void model(const char* kod, double tl, double usd = 0, double eur = 0, const char* pb2 = "")
    {
        exec("insert into sss_kr_modelkart (modelkod, unvan, mal_toptutar_0, mal_toptutar_1, mal_toptutar_2, pb2) values "
             "(:m, :u, :t0, :t1, :t2, :pb)",
             {{"m", kod}, {"u", QStringLiteral("AD ") + QLatin1String(kod)}, {"t0", tl}, {"t1", usd}, {"t2", eur}, {"pb", pb2}});
    }
    void stok(const char* kod, const char* model, const char* ok1 = "", double alis2 = 0, double maliyet = 0)
    {
        exec("insert into sss_kr_stokkart (stokkod, modelkod, unvan, ok1, alisfiyat2, mal_toptutar_0) values (:s, :m, :u, "
             ":o, :a, :mt)",
             {{"s", kod}, {"m", model}, {"u", QStringLiteral("STOK ") + QLatin1String(kod)}, {"o", ok1}, {"a", alis2},
              {"mt", maliyet}});
    }
    // One line of a document of kind `bas`/`det`.
    void belge(const char* bas, const char* det, qint64 no, const char* depo, const QDate& t, const char* kod, double miktar,
               double fiyat)
    {
        exec(QStringLiteral("insert into %1 (hareketno, tarih, depokod, silindi) values (:n, :t, :d, 0)")
                 .arg(QLatin1String(bas))
                 .toUtf8()
                 .constData(),
             {{"n", no}, {"t", t}, {"d", depo}});
        exec(QStringLiteral("insert into %1 (hareketno, sirano, stokkod, miktar, birimfiyat, parabirimi) values (:n, 1, "
                            ":s, :m, :f, 'TL')")
                 .arg(QLatin1String(det))
                 .toUtf8()
                 .constData(),
             {{"n", no}, {"s", kod}, {"m", miktar}, {"f", fiyat}});
    }
    void giris(qint64 no, const char* depo, const QDate& t, const char* kod, double m, double f)
    {
        belge("sss_hr_basmalgiris", "sss_hr_detmalgiris", no, depo, t, kod, m, f);
    }
    void sevk(qint64 no, const char* depo, const QDate& t, const char* kod, double m, double f)
    {
        belge("sss_hr_bassevk", "sss_hr_detsevk", no, depo, t, kod, m, f);
    }
    void iade(qint64 no, const char* depo, const QDate& t, const char* kod, double m, double f)
    {
        belge("sss_hr_bassevkiade", "sss_hr_detsevkiade", no, depo, t, kod, m, f);
    }
    void kullanici(const char* ad, int kok = 0)
    {
        exec("insert into kullanici (kullaniciadi, deporoot) values (:k, :r)", {{"k", ad}, {"r", kok}});
    }
    void depoHakki(const char* ad, const char* depo, int yetki)
    {
        exec("insert into kartyetkileri (tip, kartno, kullaniciadi, yetki) values ('DEPO', :d, :k, :y)",
             {{"d", depo}, {"k", ad}, {"y", yetki}});
    }
    // Model M (pre-cost 100) with stock M-1: receipts of 5 for 60 (in 2020) and 15 for 260
    // (yesterday) into MG2, a priced transfer of 10 worth 250 into D1, closings of 60 and 60
    // (bmiktar 10 and 10) of root order 1 and 30 (bmiktar 5) of root order 2, all in TL.
    void maliyetKaynaklari()
    {
        model("M", 100);
        stok("M-1", "M");
        giris(1, "MG2", QDate(2020, 1, 5), "M-1", 5, 12);
        giris(2, "MG2", gun, "M-1", 15, 260.0 / 15);
        exec("insert into sss_hr_basnakilfiyatli (hareketno, tarih, gittigidepokod, geldigidepokod, silindi) values (3, "
             ":t, 'D1', 'MG2', 0)",
             {{"t", gun}});
        exec("insert into sss_hr_detnakilfiyatli (hareketno, sirano, stokkod, miktar, birimfiyat, parabirimi) values (3, "
             "1, 'M-1', 10, 25, 'TL')");
        int sira = 0;
        for (const auto& [kok, tutar, bmiktar] : {std::tuple{1, 60.0, 10.0}, {1, 60.0, 10.0}, {2, 30.0, 5.0}})
            exec("insert into tek_hr_basuretimemrikapatma (kokueno, modelkod, sirano, dpb, tutar, bmiktar) values (:k, "
                 "'M', :s, 'TL', :t, :b)",
                 {{"k", kok}, {"s", ++sira}, {"t", tutar}, {"b", bmiktar}});
    }
    // The named fields of a row, amounts with two decimals, an empty cell "-".
    static QString satir(const MemTable& mt, int r, const QStringList& alanlar)
    {
        QStringList l;
        for (const QString& a : alanlar) {
            const QVariant v = mt.value(r, a);
            l << (v.isNull() ? QStringLiteral("-")
                  : v.typeId() == QMetaType::Double ? QString::number(v.toDouble(), 'f', 2)
                                                      : v.toString());
        }
        return l.join(u' ');
    }

    UserPrefs eskiTercih;
    QDate bugun, gun;
};


} // namespace talvo::testing
