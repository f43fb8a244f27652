// Cost of the invoice list (DRM "F", print currency "TL": every line converted through
// GetDokumKur and rounded, the accounts' names and tax data read once) over 100,000 invoice
// lines of 20,000 invoices against the same grouping as one plain SQL statement converting
// with the invoice's own rate inline, on a fresh copy of the template.
// Prints the ratio (list / plain); run: build/bin/bench_fatura_liste [invoice lines]
#include "bench/BenchOrtak.h"
#include "bench/FaturaOrtak.h"
#include "core/Dm.h"
#include "invoicing/FaturaListeService.h"
#include "platform/MemTable.h"
#include "platform/testing/TestDb.h"

#include <QCoreApplication>

using namespace talvo;
using namespace talvo::bench;

namespace {

void fill(DbConnection& db, int satir)
{
    numbersTable(db, 1000);
    const int fatura = std::max(1, satir / 5);
    db.startTransaction();
    db.exec(QStringLiteral("INSERT INTO om_kr_mskart (kebir, kartno, unvan, vergino, vergidaire) SELECT '120', "
                           "LPAD(a.i * 1000 + b.i, 4, '0'), 'MÜŞTERİ ' || (a.i * 1000 + b.i), '12345' || b.i, 'KADIKÖY' "
                           "FROM bench_n a CROSS JOIN bench_n b WHERE a.i < 2"));
    db.exec(QStringLiteral("INSERT INTO om_hr_basfatura (sistemno, faturano, tip, tarih, carino, aciklama, "
                           "flgonmhsetkilemesin, silindi, kur1, kur2, fb_musteri) "
                           "SELECT a.i * 1000 + b.i + 1, 'F' || (a.i * 1000 + b.i + 1), IIF(MOD(b.i, 4) = 0, 'AF', 'SF'), "
                           "DATEADD(-MOD(b.i, 300) DAY TO CURRENT_DATE), 'M' || LPAD(MOD(a.i * 1000 + b.i, 2000), 4, '0'), "
                           "'Fatura', '0', 0, 30, 33, '' FROM bench_n a CROSS JOIN bench_n b WHERE a.i <= %1 / 1000 and a.i * 1000 + b.i < %1")
                .arg(fatura));
    // five lines per invoice, every third in USD
    for (int s = 0; s < 5; ++s)
        db.exec(QStringLiteral("INSERT INTO om_hr_detfatura (sistemno, tutar, tcode, kdvtutar, parabirimi, stokkod) "
                               "SELECT sistemno, 100 + MOD(sistemno, 17) + %1, MOD(sistemno, 3), 20.13, "
                               "IIF(MOD(sistemno + %1, 3) = 0, 'USD', 'TL'), 'M1-K-S' FROM om_hr_basfatura")
                    .arg(s));
    db.commit();
    refreshStatistics(db);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    initBench();
    const int count = argc > 1 ? std::atoi(argv[1]) : 100000;

    talvo::testing::TempCompanyDb company;
    TDm dm;
    dm.openConnections(company.params());
    dm.FinansKurTipi = 0;
    // a user who sees every account
    dm.MusteriRoot = 1;
    dm.SaticiRoot = 1;
    const double filled = timeIt([&] { fill(dm.DbWrite, count); });
    std::printf("%d invoice lines written in %.1f s\n", count, filled / 1000);

    FaturaListeFiltre f;
    f.dokumPB = QStringLiteral("TL");
    f.drm = QStringLiteral("F");
    FaturaListeService servis(dm);
    MemTable mt;
    int plainRows = 0;
    const auto plain = [&] {
        plainRows = 0;
        SqlQuery q = dm.DbBaglanti.query(faturaListesiDuz());
        q.exec();
        while (q.next()) {
            for (int c = 0; c < 12; ++c)
                (void)q.value(c);
            ++plainRows;
        }
    };
    const auto list = [&] { servis.listele(f, mt); };
    plain();
    list();
    double tPlain = 1e300, tList = 1e300;
    for (int i = 0; i < 3; ++i) {
        tPlain = std::min(tPlain, timeIt(plain));
        tList = std::min(tList, timeIt(list));
    }
    std::printf("invoices: %d (plain %d rows)\n", mt.rowCount(), plainRows);
    std::printf("%-44s list %9.1f ms  plain %9.1f ms  ratio %.2f\n", "invoice list (F, TL) / plain SQL", tList, tPlain,
                tList / tPlain);
    return mt.rowCount() == plainRows ? 0 : 1;
}
