// Cost of saving a note receipt of 200 notes on a customer card (checks, note numbers,
// position, voucher, ledger and matching rows, counters, one transaction) against writing
// the same rows as plain INSERTs in one transaction, on a fresh copy of the template.
// Prints the ratio (receipt / plain); run: build/bin/bench_senet_alim [notes]
#include "bench/BenchOrtak.h"
#include "cheques/BordroKayit.h"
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
    const int adet = argc > 1 ? std::atoi(argv[1]) : 200;

    talvo::testing::TempCompanyDb company;
    TDm dm;
    dm.DbYolu = company.path();
    dm.Acilis();
    dm.glbKullaniciAdi = QStringLiteral("Talvo");
    dm.DbWrite.exec(QStringLiteral("insert into om_kr_hesapplani (hesapno, unvan, flgalt, aktif) values "
                                   "('121.01.00001', 'SENET PORTFÖYÜ', 1, 1)"));
    dm.DbWrite.exec(QStringLiteral("insert into om_kr_hesapplani (hesapno, unvan, flgalt, aktif) values "
                                   "('120.01.00001', 'ALICI', 1, 1)"));
    dm.DbWrite.exec(QStringLiteral("insert into om_kr_mskart (kebir, kartno, unvan, onmhshesapno, defaultpb, aktif) "
                                   "values ('120', '0001', 'ALICI', '120.01.00001', 'TL', 1)"));

    Bordro alim;
    alim.geldigi = QStringLiteral("M0001");
    alim.gittigi = QStringLiteral("121.01.00001");
    alim.tarih = alim.dtarih = TDm::GetSqlDate();
    alim.dsaat = QTime(10, 0);
    alim.drm = QStringLiteral("1");
    alim.aciklama = QStringLiteral("bench");
    alim.kur1 = 32;
    alim.kur2 = 36;
    alim.kur3 = 41;
    for (int i = 0; i < adet; ++i) {
        BordroSatiri l;
        l.siraNo = i + 1;
        l.cekNo = QString::number(5000 + i);
        l.kesideci = QStringLiteral("KEŞİDECİ");
        l.vade = TDm::GetSqlDate().addDays(30 + i % 60);
        l.tutar = 100 + i;
        l.cariPb = QStringLiteral("TL");
        l.cariKur = 1;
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
                for (int k = 0; k < 2; ++k)
                    dm.DbWrite.exec(QStringLiteral("insert into om_hr_detfis (hareketno, sirano, hesapno, borctutar) "
                                                   "values (:b, :s, '1', 1)"),
                                    {{QStringLiteral("b"), 900000}, {QStringLiteral("s"), 2 * i + k}});
                dm.DbWrite.exec(QStringLiteral("insert into om_hr_carihareket (hareketno, carino, alacak, silindi) "
                                               "values (:b, 'M0001', 1, 0)"),
                                {{QStringLiteral("b"), 900000 + i}});
                dm.DbWrite.exec(QStringLiteral("insert into om_hr_detcarihareket (carino, alacakhareketno, tutar) "
                                               "values ('M0001', :b, 1)"),
                                {{QStringLiteral("b"), 900000 + i}});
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
