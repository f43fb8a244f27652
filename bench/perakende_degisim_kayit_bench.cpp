// Cost of saving a store exchange of 50 given and 10 taken-back lines with two card payments
// (both sides in four currencies, the return header, instalments, goods and payment vouchers,
// counters, in one write transaction) against plain prepared inserts of the same rows in one
// transaction. Prints the ratio (save / plain); run: build/bin/bench_perakende_degisim_kayit [saves]
#include "bench/PerakendeOrtak.h"
#include "platform/testing/TestDb.h"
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
    bench::kartlarlaOde(f, 2000);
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
    bench::taksitVeFisler(dm, f, no, QStringLiteral("PERAKENDEDEGISIM"), 62, 100, 3.3);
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
    bench::perakendeSirketi(dm, company.path());
    PerakendeDegisimKayitService servis(dm);
    // a new exchange each time: the add mode draws its own numbers whatever the receipt held
    HizliSatisFisi ornek;
    degisim(ornek);
    bench::kayitlariKarsilastir(saves, "an exchange of 50 given and 10 taken-back lines with two card payments",
                                [&] { servis.kaydet(ornek); }, [&](qint64 no) { plain(dm, ornek, no); });
    Dm = nullptr;
    return 0;
}
