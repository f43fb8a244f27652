// Cost of the note transfers' bordro lookup (the kind's live bordros within the user's
// portfolio cards) over 100,000 note bordros of all kinds, against the same plain SELECT of
// the transfers without the rights, both read row by row, on a fresh copy of the template.
// Prints the ratio; run: build/bin/bench_senet_bordro_arama [bordros]
#include "bench/BenchOrtak.h"
#include "cheques/BordroService.h"
#include "core/Dm.h"
#include "platform/testing/TestDb.h"
#include "promissory_notes/SenetTurleri.h"

#include <QCoreApplication>

using namespace talvo;
using namespace talvo::bench;

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    initBench();
    const int count = argc > 1 ? std::atoi(argv[1]) : 100000;

    talvo::testing::TempCompanyDb company;
    TDm dm;
    dm.openConnections(company.params());
    numbersTable(dm.DbWrite, 1000);
    // eleven kinds, forty source portfolios, one bordro in fifty deleted
    const double filled = timeIt([&] {
        dm.DbWrite.startTransaction();
        dm.DbWrite.exec(QStringLiteral("INSERT INTO om_hr_bassenet (bordrono, senettip, geldigikartno, gittigikartno, tarih, "
                                       "parabirimi, drm, aciklama, silindi) SELECT a.i * 1000 + b.i + 1, MOD(b.i, 11), "
                                       "'121.01.' || LPAD(MOD(a.i * 7 + b.i, 40), 5, '0'), '121.01.00099', "
                                       "DATEADD(MOD(b.i, 300) DAY TO DATE '2026-01-01'), 'TL', '1', 'bench', "
                                       "IIF(MOD(b.i, 50) = 0, 1, 0) FROM bench_n a CROSS JOIN bench_n b "
                                       "WHERE a.i <= %1 / 1000 and a.i * 1000 + b.i < %1")
                            .arg(count));
        dm.DbWrite.commit();
    });
    refreshStatistics(dm.DbWrite);
    std::printf("%d note bordros written in %.1f s\n", count, filled / 1000);

    // a user with 20 of the 40 portfolio cards
    dm.glbKullaniciAdi = QStringLiteral("bench");
    dm.CekRoot = 0;
    for (int i = 0; i < 40; i += 2)
        dm.SLCekKartYetki << QStringLiteral("121.01.%1").arg(i, 5, 10, QLatin1Char('0'));
    BordroService nakil(dm, *senetTuru(2));
    const QString arama = nakil.aramaSql();
    const QString plain = QStringLiteral("select b.bordrono as BordroNo, b.tarih as Tarih, b.geldigikartno as GeldigiKartNo, "
                                         "b.gittigikartno as GittigiKartNo, b.aciklama as Aciklama from om_hr_bassenet b "
                                         "where b.senettip = 2 and b.silindi = 0 order by b.bordrono");
    int nArama = 0, nPlain = 0;
    const auto [tPlain, tArama] = bestOf(3, [&] { nPlain = countRows(dm.DbBaglanti, plain); },
                                         [&] { nArama = countRows(dm.DbBaglanti, arama); });
    std::printf("bordro lookup: %d transfers within the cards (plain SELECT %d)\n", nArama, nPlain);
    std::printf("%-44s lookup %9.1f ms  plain %9.1f ms  ratio %.2f\n", "note bordro lookup / plain SELECT", tArama, tPlain,
                tArama / tPlain);
    return nArama > 0 && nArama < nPlain ? 0 : 1;
}
