// Cost of saving a store exchange of 50 given and 10 taken-back lines with two card payments
// (both sides in four currencies, the return header, instalments, goods and payment vouchers,
// counters, in one write transaction) against plain prepared inserts of the same rows in one
// transaction. Prints the ratio (save / plain); run: build/bin/bench_perakende_degisim_kayit [saves]
#include "bench/BenchOrtak.h"
#include "core/Dm.h"
#include "platform/testing/TestDb.h"
#include "pos/HizliSatisKayit.h"
#include "sales/PerakendeDegisimKayit.h"

#include <QCoreApplication>
#include <cstdio>

using namespace talvo;

namespace {

void degisim(HizliSatisFisi& f)
{
    f.yeniFis(QDate(2026, 12, 15), QTime(10, 0));
    f.DepoKod = QStringLiteral("D1");
    f.ParaBirimi = QStringLiteral("TL");
    f.CariNo = QStringLiteral("P000001");
    f.CariUnvan = QStringLiteral("MÜŞTERİ");
    f.OnMhsHesapNo = QStringLiteral("125.01.00001");
    f.IslemKurUsd = 30;
    f.IslemKurEur = 33;
    f.IslemKurGbp = 38;
    f.Pesin = 1;
    for (int i = 0; i < 50; ++i)
        f.mtSatis.appendRow(QVariantMap{{QStringLiteral("SiraNo"), i + 1},
                                        {QStringLiteral("StokKod"), QStringLiteral("STK%1").arg(i % 10)},
                                        {QStringLiteral("Miktar"), 1.0}, {QStringLiteral("ListeFiyat"), 100.0},
                                        {QStringLiteral("BCode"), 100.0}, {QStringLiteral("BCode2"), 120.0},
                                        {QStringLiteral("Tutar"), 100.0}, {QStringLiteral("Tutar2"), 120.0},
                                        {QStringLiteral("IskTutar"), 0.0}, {QStringLiteral("Iskonto"), 0.0},
                                        {QStringLiteral("ParaBirimi"), QStringLiteral("TL")}});
    QList<DegisimSatiri> geri;
    for (int i = 0; i < 10; ++i)
        geri << DegisimSatiri{21 + i, QStringLiteral("STK%1").arg(i), QString(), QString(), QStringLiteral("TL"),
                              100, 120, 100, 120, 1};
    f.degisim = geri;
    for (int k = 0; k < 2; ++k) {
        f.kart[k].islemNo = QString::number(900 + k);
        f.kart[k].posNo = QStringLiteral("001");
        f.kart[k].portfoyNo = QStringLiteral("108.01.00001");
        f.kart[k].tutar = 2000;
        f.taksitler.append(HizliSatisKayitService::taksitlendir(f.kart[k].islemNo, 2000, 6, f.DTarih));
    }
}

// The same rows, each statement prepared once, in one transaction.
void plain(TDm& dm, const HizliSatisFisi& f, qint64 no)
{
    dm.DbWrite.startTransaction();
    for (const char* tablo : {"sss_hr_detperakendedegisim", "sss_hr_detperakendeiade"}) {
        SqlQuery det = dm.DbWrite.query(QStringLiteral(
            "insert into %1 (id, hareketno, sirano, stokkod, miktar, listefiyat, bcode, bcode2, parabirimi, tutar, "
            "tutar2, toptutar, tl_tutar, usd_tutar, eur_tutar, gbp_tutar) values ('{bench}', :h, :s, :k, 1, 100, 100, "
            "120, 'TL', 100, 120, 100, 100, 3.3, 3.0, 2.6)").arg(QLatin1String(tablo)));
        const int n = QLatin1String(tablo) == QLatin1String("sss_hr_detperakendeiade") ? 10 : 50;
        for (int r = 0; r < n; ++r)
            det.bind(QStringLiteral("h"), no).bind(QStringLiteral("s"), r + 1)
                .bind(QStringLiteral("k"), QStringLiteral("STK%1").arg(r % 10)).exec();
    }
    SqlQuery tak = dm.DbWrite.query(QStringLiteral(
        "insert into om_hr_detkkodemeperakende (islemno, taksitno, vade, tutar) values (:i, :t, :v, :u)"));
    for (const KartTaksiti& t : f.taksitler)
        tak.bind(QStringLiteral("i"), t.islemNo).bind(QStringLiteral("t"), t.taksitNo).bind(QStringLiteral("v"), t.vade)
            .bind(QStringLiteral("u"), t.tutar).exec();
    SqlQuery basfis = dm.DbWrite.query(QStringLiteral(
        "insert into om_hr_basfis (hareketno, tarih, saat, drm, origintablo, origintip, originid, ttm, gunlukfisno) "
        "values (:h, :t, :s, '2', 'PERAKENDE', 'PERAKENDEDEGISIM', :o, 'MAHSUP', 0)"));
    SqlQuery detfis = dm.DbWrite.query(QStringLiteral(
        "insert into om_hr_detfis (hareketno, sirano, hesapno, alacaktutar, alacaktutartl, alacaktutarusd, parabirimi) "
        "values (:h, :s, '600.01.001', 100, 100, 3.3, 'TL')"));
    for (qint64 v : {no * 2, no * 2 + 1}) {
        basfis.bind(QStringLiteral("h"), v).bind(QStringLiteral("t"), f.DTarih).bind(QStringLiteral("s"), f.DSaat)
            .bind(QStringLiteral("o"), QString::number(no)).exec();
        const int satirlar = v == no * 2 ? 62 : 3;
        for (int s = 1; s <= satirlar; ++s)
            detfis.bind(QStringLiteral("h"), v).bind(QStringLiteral("s"), s).exec();
    }
    for (const char* tablo : {"sss_hr_basperakendedegisim", "sss_hr_basperakendeiade"})
        dm.DbWrite.exec(QStringLiteral("insert into %1 (id, hareketno, depokod, tarih, parabirimi, carino, kk_islemno, "
                                       "kktutar, kk_islemno2, kktutar2, onmhsfisno, odemeturu) values ('{bench}', :h, "
                                       "'D1', :t, 'TL', 'MÜŞTERİ', '900', 2000, '901', 2000, '1,2', 0)")
                            .arg(QLatin1String(tablo)),
                        {{QStringLiteral("h"), no}, {QStringLiteral("t"), f.DTarih}});
    dm.DbWrite.commit();
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    bench::initBench();
    const int saves = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;

    talvo::testing::TempCompanyDb company;
    TDm dm;
    dm.DbYolu = company.path();
    dm.Acilis();
    dm.glbKullaniciAdi = QStringLiteral("bench");
    Dm = &dm;
    dm.DbWrite.exec(QStringLiteral("insert into om_kr_hesapplani (hesapno, unvan, flgalt, aktif) values ('600.01.001', 'SATIŞ', 1, 1)"));
    for (int i = 0; i < 10; ++i)
        dm.DbWrite.exec(QStringLiteral("insert into sss_kr_stokkart (stokkod, unvan, satishesapno) values (:k, :k, '600.01.001')"),
                        {{QStringLiteral("k"), QStringLiteral("STK%1").arg(i)}});
    PerakendeDegisimKayitService servis(dm);
    // a new exchange each time: the add mode draws its own numbers whatever the receipt held
    HizliSatisFisi ornek;
    degisim(ornek);
    servis.kaydet(ornek);
    plain(dm, ornek, 100000);
    const double ours = bench::timeIt([&] {
        for (int i = 0; i < saves; ++i)
            servis.kaydet(ornek);
    });
    const double direct = bench::timeIt([&] {
        for (int i = 0; i < saves; ++i)
            plain(dm, ornek, 100001 + i);
    });
    std::printf("%d saves of an exchange of 50 given and 10 taken-back lines with two card payments: save %.1f ms/save  "
                "plain inserts %.1f ms/save  ratio %.2f\n",
                saves, ours / saves, direct / saves, ours / direct);
    Dm = nullptr;
    return 0;
}
