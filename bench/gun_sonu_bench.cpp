// Cost of the end-of-day report (the six-section statement, each sale's five payment
// statements, the names and the brought-forward values) over one day of sales and money lines
// against the same main statement run plainly, on a fresh copy of the template.
// Prints the ratio (report / plain); run: build/bin/bench_gun_sonu [sales]
#include "bench/BenchOrtak.h"
#include "core/Dm.h"
#include "platform/Format.h"
#include "platform/MemTable.h"
#include "platform/testing/TestDb.h"
#include "reports/GunSonuService.h"

#include <QCoreApplication>

using namespace talvo;
using namespace talvo::bench;

namespace {

// `satis` sales of one line, each paid by one cash receipt; four voucher lines a sale on
// two cash desks.
void fill(DbConnection& db, int satis)
{
    numbersTable(db, 1000);
    // Sales are written in whole thousands: 5000 gives 5 blocks, and less than 1000 still gives
    // 1000 sales.
    const int bin = std::max(1, satis / 1000);
    db.startTransaction();
    // Sales are numbered from 1 and all dated today. DECODE makes every fourth one USD and leaves
    // the rest in TL.
    db.exec(QStringLiteral("INSERT INTO sss_hr_bassevk (hareketno, tarih, depokod, magaza_kod, parabirimi, carino, aciklama, "
                           "silindi) SELECT a.i * 1000 + b.i + 1, CURRENT_DATE, 'D' || MOD(b.i, 5), '001', "
                           "DECODE(MOD(b.i, 4), 0, 'USD', 'TL'), '120.01.' || LPAD(MOD(b.i, 50), 5, '0'), 'satış', 0 "
                           "FROM bench_n a CROSS JOIN bench_n b WHERE a.i < %1")
                .arg(bin));
    db.exec(QStringLiteral("INSERT INTO sss_hr_detsevk (hareketno, sirano, miktar, listefiyat, birimfiyat, tutar, toptutar, "
                           "parabirimi, bcode) SELECT hareketno, 1, 2, 60, 50, 100, 118, parabirimi, 1 FROM sss_hr_bassevk"));
    // shn holds the number of the sale and ties the receipt to it. The receipt takes the sale's
    // currency, and its single line of 118 equals the sale's toptutar, so each sale is paid in
    // full.
    db.exec(QStringLiteral("INSERT INTO om_hr_baskasatahsil (id, hareketno, kasano, tarih, saat, parabirimi, aciklama, drm, "
                           "silindi, ht, shn) SELECT 'K' || hareketno, hareketno, '100.01.00001', CURRENT_DATE, '10:00:00', "
                           "parabirimi, 'tahsil', '1', 0, 1, hareketno FROM sss_hr_bassevk"));
    db.exec(QStringLiteral("INSERT INTO om_hr_detkasatahsil (id, hareketno, sirano, hesapno, tutar) SELECT id, hareketno, 1, "
                           "'120.01.00001', 118 FROM om_hr_baskasatahsil"));
    // Vouchers 10, 20, 30 and so on are dated yesterday, before the day reported, so that there
    // are amounts to bring forward.
    db.exec(QStringLiteral("INSERT INTO om_hr_basfis (hareketno, tarih, saat, drm, originid) SELECT hareketno, "
                           "IIF(MOD(hareketno, 10) = 0, CURRENT_DATE - 1, CURRENT_DATE), '10:00:00', '1', hareketno "
                           "FROM sss_hr_bassevk"));
    for (int sira = 1; sira <= 4; ++sira)
        db.exec(QStringLiteral("INSERT INTO om_hr_detfis (hareketno, sirano, hesapno, borctutar, alacaktutar, aciklama, "
                               "parabirimi, borctutartl, alacaktutartl) SELECT hareketno, %1, "
                               "IIF(%1 < 3, '100.01.0000' || %1, '120.01.00001'), IIF(MOD(%1, 2) = 1, 118, 0), "
                               "IIF(MOD(%1, 2) = 0, 118, 0), 'satır ' || %1, 'TL', IIF(MOD(%1, 2) = 1, 118, 0), "
                               "IIF(MOD(%1, 2) = 0, 118, 0) FROM om_hr_basfis")
                    .arg(sira));
    db.exec(QStringLiteral("INSERT INTO om_kr_hesapplani (hesapno, unvan, flgalt, aktif) VALUES ('100.01.00001', 'KASA 1', 1, 1)"));
    db.exec(QStringLiteral("INSERT INTO om_kr_hesapplani (hesapno, unvan, flgalt, aktif) VALUES ('100.01.00002', 'KASA 2', 1, 1)"));
    db.commit();
    refreshStatistics(db);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    initBench();
    const int satis = argc > 1 ? std::atoi(argv[1]) : 5000;

    talvo::testing::TempCompanyDb company;
    TDm dm;
    dm.openConnections(company.params());
    dm.glbKullaniciAdi = QStringLiteral("Talvo");
    dm.KasaRoot = 1;
    // The global points to a local object, so it has to be cleared again before main() returns.
    Dm = &dm;
    const double filled = timeIt([&] { fill(dm.DbWrite, satis); });
    std::printf("%d sales and %d voucher lines written in %.1f s\n", satis, satis * 4, filled / 1000);
    // Both calls come after fill(), so that the two cash desks it adds to the chart of accounts
    // are already there.
    dm.FillHesapPlani();
    dm.FillTumHesapPlani();

    GunSonuService servis(dm);
    GunSonuFiltre f;
    f.tarihli = true;
    // Both ends of the period are today, the date of the sales, the receipts and nine vouchers in
    // ten.
    f.tarih1 = f.tarih2 = fmt::dateToStr(QDate::currentDate());
    f.kasaVar = true;
    f.kasa = QStringLiteral("100.01.00001,100.01.00002");
    // Fixed rates given with the filter; fill() writes no rates to the database.
    f.kurUSD = 30;
    f.kurEUR = 32;
    f.kurGBP = 38;
    QVariantMap params;
    // Returns the statement and puts its parameters into params. The plain run uses both, so the
    // two sides work from the same filter, and the ratio shows what the report does beyond its
    // main statement.
    const QString sql = servis.anaSorgu(f, params);
    MemTable mt;
    GunSonuSonucu sonuc;
    KurEksigi eksik;
    int plainRows = 0;
    const auto plain = [&] { plainRows = readRows(dm.DbBaglanti, sql, 9, params); };
    const auto report = [&] { servis.topla(f, mt, sonuc, eksik); };
    plain();
    report();
    // The runs above warmed the cache and are not timed; the best of three counts for each side.
    const auto [tPlain, tReport] = bestOf(3, plain, report);
    std::printf("report rows: %d (plain main statement %d rows)\n", mt.rowCount(), plainRows);
    std::printf("%-44s report %9.1f ms  plain %9.1f ms  ratio %.2f\n", "end of day / main statement", tReport, tPlain,
                tReport / tPlain);
    Dm = nullptr;
    // Each row of the main statement has to give one report row: the payments and names add
    // values, not rows. Two empty results do not pass.
    return mt.rowCount() == plainRows && mt.rowCount() > 0 ? 0 : 1;
}
