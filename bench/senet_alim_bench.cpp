// Cost of saving a note receipt of 200 notes on a customer card (checks, note numbers,
// position, voucher, ledger and matching rows, counters, one transaction) against writing
// the same rows as plain INSERTs in one transaction, on a fresh copy of the template.
// Prints the ratio (receipt / plain); run: build/bin/bench_senet_alim [notes]
#include "bench/BordroOrtak.h"
#include "platform/testing/TestDb.h"
#include "promissory_notes/SenetTurleri.h"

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
    bordroSirketi(dm, company.path(), QStringLiteral("121.01.00001"), QStringLiteral("SENET PORTFÖYÜ"));

    Bordro alim = bordroBasligi(0, QStringLiteral("M0001"), QStringLiteral("121.01.00001"));
    for (int i = 0; i < adet; ++i) {
        BordroSatiri l = bordroSatiri(i, 5000);
        l.kesideci = QStringLiteral("KEŞİDECİ");
        alim.satirlar << l;
    }
    const double tAlim = timeIt([&] { BordroKayit(dm, *senetTuru(0)).kaydet(alim, true); });

    // the same rows written plainly
    const double tPlain = timeIt([&] {
        dm.writeTransaction([&] {
            for (int i = 0; i < adet; ++i) {
                const QVariantMap v{{QStringLiteral("b"), 900000 + i}, {QStringLiteral("e"), QStringLiteral("X%1").arg(i)}};
                dm.DbWrite.exec(QStringLiteral("insert into om_hr_detsenetgiris (bordrono, sirano, belgeno, tutar, sondurum) "
                                               "values (:b, 1, :e, 100, 1)"),
                                v);
                yalinFisVeCari(dm, i, false);
            }
        });
    });
    const int satir = dm.DbBaglanti.scalar(QStringLiteral("select count(*) from om_hr_detsenetgiris where bordrono = :b"),
                                           {{QStringLiteral("b"), alim.bordroNo}})
                          .toInt();
    std::printf("receipt of %d notes saved, %d position rows\n", adet, satir);
    std::printf("%-44s receipt %9.1f ms  plain %9.1f ms  ratio %.2f\n", "note receipt save / plain inserts", tAlim, tPlain,
                tAlim / tPlain);
    return satir == adet ? 0 : 1;
}
