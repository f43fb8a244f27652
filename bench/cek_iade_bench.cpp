// Cost of saving a cheque return of 200 cheques (checks, guarded retires, position, exit,
// voucher, ledger and matching rows, counters, one transaction) against writing the same
// rows as plain INSERTs in one transaction, on a fresh copy of the template.
// Prints the ratio (return / plain); run: build/bin/bench_cek_iade [cheques]
#include "bench/BordroOrtak.h"
#include "platform/testing/TestDb.h"

#include <QCoreApplication>

using namespace talvo;
using namespace talvo::bench;

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    initBench();
    const int adet = argc > 1 ? std::atoi(argv[1]) : 200;

    talvo::testing::TempCompanyDb company;
    TDm dm;
    bordroSirketi(dm, company.path(), QStringLiteral("101.01.00001"), QStringLiteral("PORTFÖY"));

    // the cheques to return, received on one bordro
    Bordro alim = bordroBasligi(0, QStringLiteral("M0001"), QStringLiteral("101.01.00001"));
    for (int i = 0; i < adet; ++i) {
        BordroSatiri l = bordroSatiri(i, 1000);
        l.bk = QStringLiteral("B");
        l.sk = QStringLiteral("S");
        alim.satirlar << l;
    }
    const qint64 alimNo = BordroKayit(dm, *cekTuru(0)).kaydet(alim, true);

    Bordro iade = bordroBasligi(3, QStringLiteral("101.01.00001"), QStringLiteral("M0001"));
    iade.satirlar = alim.satirlar;
    for (BordroSatiri& l : iade.satirlar)
        l.oBordroNo = alimNo;
    const double tIade = timeIt([&] { BordroKayit(dm, *cekTuru(3)).kaydet(iade, true); });

    // the same rows written plainly
    const double tPlain = timeIt([&] {
        dm.writeTransaction([&] {
            for (int i = 0; i < adet; ++i) {
                const QVariantMap v{{QStringLiteral("b"), 900000 + i}, {QStringLiteral("e"), QStringLiteral("X%1").arg(i)}};
                dm.DbWrite.exec(QStringLiteral("insert into om_hr_detcekgiris (bordrono, sirano, belgeno, tutar, sondurum) "
                                               "values (:b, 1, :e, 100, 1)"),
                                v);
                dm.DbWrite.exec(QStringLiteral("update om_hr_detcekgiris set sondurum = sondurum where bordrono = :b and "
                                               "belgeno = :e"),
                                v);
                dm.DbWrite.exec(QStringLiteral("insert into om_hr_detcekcikis (bordrono, belgeno) values (:b, :e)"), v);
                yalinFisVeCari(dm, i, true);
            }
        });
    });
    const int satir = dm.DbBaglanti.scalar(QStringLiteral("select count(*) from om_hr_detcekcikis where bordrono = :b"),
                                           {{QStringLiteral("b"), iade.bordroNo}})
                          .toInt();
    std::printf("return of %d cheques saved, %d exit rows\n", adet, satir);
    std::printf("%-44s return %9.1f ms  plain %9.1f ms  ratio %.2f\n", "return save / plain inserts", tIade, tPlain,
                tIade / tPlain);
    return satir == adet ? 0 : 1;
}
