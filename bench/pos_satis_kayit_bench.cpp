// Cost of saving a 50-line retail sale with two card payments through the till's save
// (lines in four currencies, instalments, sale and collection vouchers, counters, in one write
// transaction) against plain prepared inserts of the same rows in one transaction.
// Prints the ratio (save / plain); run: build/bin/bench_pos_satis_kayit [saves]
#include "bench/BenchOrtak.h"
#include "core/Dm.h"
#include "platform/testing/TestDb.h"
#include "pos/HizliSatisKayit.h"
#include "shell/MenuServicePrefs.h"

#include <QCoreApplication>
#include <cstdio>

using namespace talvo;

namespace {

void satis(HizliSatisFisi& f)
{
    f.yeniFis(QDate(2026, 12, 15), QTime(10, 0));
    f.DepoKod = QStringLiteral("D1");
    f.KasaNo = QStringLiteral("100.01.00001");
    f.CariNo = QStringLiteral("M000050");
    f.CariUnvan = QStringLiteral("PERAKENDE");
    f.IslemKurUsd = 30;
    f.IslemKurEur = 33;
    f.IslemKurGbp = 38;
    f.planYaz(false);
    for (int i = 0; i < 50; ++i) {
        const int r = f.satirEkle();
        f.mtSatis.setValue(r, QStringLiteral("StokKod"), QStringLiteral("STK%1").arg(i % 10));
        f.mtSatis.setValue(r, QStringLiteral("BarkodNo"), QStringLiteral("869%1").arg(i % 10, 10, 10, QLatin1Char('0')));
        f.mtSatis.setValue(r, QStringLiteral("BCode"), 100.0);
        f.mtSatis.setValue(r, QStringLiteral("BCode2"), 120.0);
        f.miktarYaz(r, 1);
        f.satirKaydedildi(r);
    }
    f.TutarHesapla();
    for (int k = 0; k < 2; ++k) {
        f.kart[k].islemNo = QString::number(900 + k);
        f.kart[k].posNo = QStringLiteral("001");
        f.kart[k].portfoyNo = QStringLiteral("108.01.00001");
        f.kart[k].tutar = 3000;
        f.taksitler.append(HizliSatisKayitService::taksitlendir(f.kart[k].islemNo, 3000, 6, f.DTarih));
    }
}

// The same rows, each statement prepared once, in one transaction.
void plain(TDm& dm, const HizliSatisFisi& f, qint64 no)
{
    dm.DbWrite.startTransaction();
    SqlQuery det = dm.DbWrite.query(QStringLiteral(
        "insert into sss_hr_detperakende (id, hareketno, sirano, stokkod, barkodno, miktar, listefiyat, bcode, bcode2, "
        "parabirimi, tutar, tutar2, toptutar, tl_tutar, usd_tutar, eur_tutar, gbp_tutar) values ('{bench}', :h, :s, :k, :b, "
        "1, 120, 100, 120, 'TL', 100, 120, 120, 120, 4, 3.6, 3.1)"));
    for (int r = 0; r < f.mtSatis.rowCount(); ++r)
        det.bind(QStringLiteral("h"), no).bind(QStringLiteral("s"), r + 1)
            .bind(QStringLiteral("k"), f.mtSatis.value(r, QStringLiteral("StokKod")))
            .bind(QStringLiteral("b"), f.mtSatis.value(r, QStringLiteral("BarkodNo"))).exec();
    SqlQuery tak = dm.DbWrite.query(QStringLiteral(
        "insert into om_hr_detkkodemeperakende (islemno, taksitno, vade, tutar) values (:i, :t, :v, :u)"));
    for (const KartTaksiti& t : f.taksitler)
        tak.bind(QStringLiteral("i"), t.islemNo).bind(QStringLiteral("t"), t.taksitNo).bind(QStringLiteral("v"), t.vade)
            .bind(QStringLiteral("u"), t.tutar).exec();
    SqlQuery basfis = dm.DbWrite.query(QStringLiteral(
        "insert into om_hr_basfis (hareketno, tarih, saat, drm, origintablo, origintip, originid, ttm, gunlukfisno) "
        "values (:h, :t, :s, '2', 'PERAKENDE', 'PERAKENDESATIS', :o, 'MAHSUP', 0)"));
    SqlQuery detfis = dm.DbWrite.query(QStringLiteral(
        "insert into om_hr_detfis (hareketno, sirano, hesapno, alacaktutar, alacaktutartl, alacaktutarusd, parabirimi) "
        "values (:h, :s, '600.01.001', 120, 120, 4, 'TL')"));
    for (qint64 v : {no * 2, no * 2 + 1}) {
        basfis.bind(QStringLiteral("h"), v).bind(QStringLiteral("t"), f.DTarih).bind(QStringLiteral("s"), f.DSaat)
            .bind(QStringLiteral("o"), QString::number(no)).exec();
        const int satirlar = v == no * 2 ? 51 : 3;
        for (int s = 1; s <= satirlar; ++s)
            detfis.bind(QStringLiteral("h"), v).bind(QStringLiteral("s"), s).exec();
    }
    dm.DbWrite.exec(QStringLiteral("insert into sss_hr_basperakende (id, hareketno, depokod, tarih, parabirimi, carino, "
                                   "kk_islemno, kktutar, kk_islemno2, kktutar2, onmhsfisno, odemeturu) values ('{bench}', :h, "
                                   "'D1', :t, 'TL', 'PERAKENDE', '900', 3000, '901', 3000, '1,2', 1)"),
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
    userPrefs().varsayilanmusteri = QStringLiteral("M000050");
    dm.DbWrite.exec(QStringLiteral("insert into om_kr_hesapplani (hesapno, unvan, flgalt, aktif) values ('600.01.001', 'SATIŞ', 1, 1)"));
    dm.DbWrite.exec(QStringLiteral("insert into om_kr_mskart (kebir, kartno, unvan, onmhshesapno) "
                                   "values ('120', '000050', 'PERAKENDE', '120.01.00050')"));
    for (int i = 0; i < 10; ++i)
        dm.DbWrite.exec(QStringLiteral("insert into sss_kr_stokkart (stokkod, unvan, satishesapno) values (:k, :k, '600.01.001')"),
                        {{QStringLiteral("k"), QStringLiteral("STK%1").arg(i)}});
    HizliSatisKayitService servis(dm);
    // a new sale each time: the add mode draws its own numbers whatever the receipt held
    HizliSatisFisi ornek;
    satis(ornek);
    servis.kaydet(ornek, false);
    plain(dm, ornek, 100000);
    const double ours = bench::timeIt([&] {
        for (int i = 0; i < saves; ++i)
            servis.kaydet(ornek, false);
    });
    const double direct = bench::timeIt([&] {
        for (int i = 0; i < saves; ++i)
            plain(dm, ornek, 100001 + i);
    });
    std::printf("%d saves of a 50-line sale with two card payments: save %.1f ms/save  plain inserts %.1f ms/save  "
                "ratio %.2f\n",
                saves, ours / saves, direct / saves, ours / direct);
    Dm = nullptr;
    return 0;
}
