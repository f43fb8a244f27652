// Cost of saving a cheque return of 200 cheques (checks, guarded retires, position, exit,
// voucher, ledger and matching rows, counters, one transaction) against writing the same
// rows as plain INSERTs in one transaction, on a fresh copy of the template.
// Prints the ratio (return / plain); run: build/bin/bench_cek_iade [cheques]
#include "bench/BenchOrtak.h"
#include "cheques/BordroKayit.h"
#include "core/Dm.h"
#include "platform/testing/TestDb.h"

#include <QCoreApplication>

using namespace talvo;
using namespace talvo::bench;

namespace {

Bordro baslik(int tip, const QString& geldigi, const QString& gittigi)
{
    Bordro b;
    b.tip = tip;
    b.geldigi = geldigi;
    b.gittigi = gittigi;
    b.tarih = b.dtarih = TDm::GetSqlDate();
    b.dsaat = QTime(10, 0);
    b.drm = QStringLiteral("1");
    b.aciklama = QStringLiteral("bench");
    b.kur1 = 32;
    b.kur2 = 36;
    b.kur3 = 41;
    return b;
}

} // namespace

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
                                   "('101.01.00001', 'PORTFÖY', 1, 1)"));
    dm.DbWrite.exec(QStringLiteral("insert into om_kr_hesapplani (hesapno, unvan, flgalt, aktif) values "
                                   "('120.01.00001', 'ALICI', 1, 1)"));
    dm.DbWrite.exec(QStringLiteral("insert into om_kr_mskart (kebir, kartno, unvan, onmhshesapno, defaultpb, aktif) "
                                   "values ('120', '0001', 'ALICI', '120.01.00001', 'TL', 1)"));

    // the cheques to return, received on one bordro
    Bordro alim = baslik(0, QStringLiteral("M0001"), QStringLiteral("101.01.00001"));
    for (int i = 0; i < adet; ++i) {
        BordroSatiri l;
        l.siraNo = i + 1;
        l.cekNo = QString::number(1000 + i);
        l.bk = QStringLiteral("B");
        l.sk = QStringLiteral("S");
        l.vade = TDm::GetSqlDate().addDays(30 + i % 60);
        l.tutar = 100 + i;
        l.cariPb = QStringLiteral("TL");
        l.cariKur = 1;
        alim.satirlar << l;
    }
    const qint64 alimNo = BordroKayit(dm, *cekTuru(0)).kaydet(alim, true);

    Bordro iade = baslik(3, QStringLiteral("101.01.00001"), QStringLiteral("M0001"));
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
                for (int k = 0; k < 2; ++k)
                    dm.DbWrite.exec(QStringLiteral("insert into om_hr_detfis (hareketno, sirano, hesapno, borctutar) "
                                                   "values (:b, :s, '1', 1)"),
                                    {{QStringLiteral("b"), 900000}, {QStringLiteral("s"), 2 * i + k}});
                dm.DbWrite.exec(QStringLiteral("insert into om_hr_carihareket (hareketno, carino, borc, silindi) "
                                               "values (:b, 'M0001', 1, 0)"),
                                {{QStringLiteral("b"), 900000 + i}});
                dm.DbWrite.exec(QStringLiteral("insert into om_hr_detcarihareket (carino, borchareketno, tutar) "
                                               "values ('M0001', :b, 1)"),
                                {{QStringLiteral("b"), 900000 + i}});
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
