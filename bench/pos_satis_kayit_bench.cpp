// Cost of saving a 50-line retail sale with two card payments through the till's save
// (lines in four currencies, instalments, sale and collection vouchers, counters, in one write
// transaction) against plain prepared inserts of the same rows in one transaction.
// Prints the ratio (save / plain); run: build/bin/bench_pos_satis_kayit [saves]
#include "bench/PerakendeOrtak.h"
#include "platform/testing/TestDb.h"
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
    bench::kartlarlaOde(f, 3000);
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
    bench::taksitVeFisler(dm, f, no, QStringLiteral("PERAKENDESATIS"), 51, 120, 4);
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
    bench::perakendeSirketi(dm, company.path());
    userPrefs().varsayilanmusteri = QStringLiteral("M000050");
    dm.DbWrite.exec(QStringLiteral("insert into om_kr_mskart (kebir, kartno, unvan, onmhshesapno) "
                                   "values ('120', '000050', 'PERAKENDE', '120.01.00050')"));
    HizliSatisKayitService servis(dm);
    // a new sale each time: the add mode draws its own numbers whatever the receipt held
    HizliSatisFisi ornek;
    satis(ornek);
    bench::kayitlariKarsilastir(saves, "a 50-line sale with two card payments", [&] { servis.kaydet(ornek, false); },
                                [&](qint64 no) { plain(dm, ornek, no); });
    Dm = nullptr;
    return 0;
}
