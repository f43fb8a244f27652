// Cost of the cash report in print currency "EUR" (every line converted by its document's own
// rates, the rows without a rate counted, the desk and counter-account names looked up) over
// 200,000 document lines against the plain SELECT of the same lines read row by row, on a
// fresh copy of the template.
// Prints the ratio (report / plain); run: build/bin/bench_kasa_rapor [lines]
#include "bench/BenchOrtak.h"
#include "core/Dm.h"
#include "platform/MemTable.h"
#include "platform/testing/TestDb.h"
#include "reports/KasaBankaRaporService.h"

#include <QCoreApplication>

using namespace talvo;
using namespace talvo::bench;

namespace {

void fill(DbConnection& db, int count)
{
    numbersTable(db, 1000);
    const int bin = std::max(1, count / 4000);   // thousands of headers per kind; two lines each
    db.startTransaction();
    db.exec(QStringLiteral("INSERT INTO om_kr_hesapplani (hesapno, unvan, flgalt, aktif) SELECT "
                           "'100.01.' || LPAD(b.i, 5, '0'), 'KASA ' || b.i, 1, 1 FROM bench_n b WHERE b.i < 10"));
    db.exec(QStringLiteral("INSERT INTO om_kr_hesapplani (hesapno, unvan, flgalt, aktif) SELECT "
                           "'120.01.' || LPAD(b.i, 5, '0'), 'ALICI ' || b.i, 1, 1 FROM bench_n b WHERE b.i < 200"));
    for (const char* tablo : {"kasatahsil", "kasatediye"}) {
        // TL, USD and EUR documents; one in fifty has no EUR rate
        db.exec(QStringLiteral("INSERT INTO om_hr_bas%1 (id, hareketno, kasano, tarih, saat, parabirimi, aciklama, drm, "
                               "kur1, kur2, kur3, silindi) SELECT 'B' || (a.i * 1000 + b.i), a.i * 1000 + b.i, "
                               "'100.01.' || LPAD(MOD(b.i, 10), 5, '0'), DATEADD(-MOD(b.i, 300) DAY TO CURRENT_DATE), "
                               "'10:00:00', DECODE(MOD(b.i, 3), 0, 'TL', 1, 'USD', 'EUR'), 'belge', '1', 32, "
                               "IIF(MOD(b.i, 50) = 7, 0, 35), 41, 0 FROM bench_n a CROSS JOIN bench_n b WHERE a.i < %2")
                    .arg(QLatin1String(tablo))
                    .arg(bin));
        for (int sira = 1; sira <= 2; ++sira)
            db.exec(QStringLiteral("INSERT INTO om_hr_det%1 (id, hareketno, sirano, hesapno, tutar) SELECT "
                                   "'B' || (a.i * 1000 + b.i), a.i * 1000 + b.i, %2, '120.01.' || LPAD(MOD(a.i * 7 + b.i, 200), 5, '0'), "
                                   "MOD(b.i, 97) * 10 + %2 FROM bench_n a CROSS JOIN bench_n b WHERE a.i < %3")
                        .arg(QLatin1String(tablo))
                        .arg(sira)
                        .arg(bin));
    }
    db.commit();
    refreshStatistics(db);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    initBench();
    const int count = argc > 1 ? std::atoi(argv[1]) : 200000;

    talvo::testing::TempCompanyDb company;
    TDm dm;
    dm.openConnections(company.params());
    dm.glbKullaniciAdi = QStringLiteral("Talvo");
    dm.KasaRoot = 1;
    Dm = &dm;
    const double filled = timeIt([&] { fill(dm.DbWrite, count); });
    std::printf("%d document lines written in %.1f s\n", count, filled / 1000);

    KasaRaporService servis(dm, kasaRaporu());
    KasaRaporFiltre f;
    f.dokumPB = QStringLiteral("EUR");
    MemTable mt;
    KurEksigi eksik;
    int plainRows = 0;
    const auto plain = [&] {
        QVariantMap p;
        plainRows = readRows(dm.DbBaglanti, servis.sorgu(KasaRaporFiltre{}, p), 11, p);
    };
    const auto report = [&] {
        eksik.sifirla();
        servis.topla(f, mt, eksik);
    };
    plain();
    report();
    const auto [tPlain, tReport] = bestOf(3, plain, report);
    std::printf("report rows: %d (plain SELECT %d rows), without a EUR rate: %d\n", mt.rowCount(), plainRows, eksik.sayi());
    std::printf("%-44s report %9.1f ms  plain %9.1f ms  ratio %.2f\n", "cash report in EUR / plain SELECT", tReport, tPlain,
                tReport / tPlain);
    Dm = nullptr;
    return mt.rowCount() == plainRows ? 0 : 1;
}
