// Cost of saving a journal voucher of 200 lines, 100 of them on account cards, through the
// voucher service (checks, counters, pre-accounting voucher, ledger rows and matchings in one
// write transaction) against plain prepared inserts of the same rows in one transaction.
// Prints the ratio (service / plain); run: build/bin/bench_serbestfis [saves]
#include "core/tests/HesapPlaniOrtami.h"
#include "bench/BenchOrtak.h"
#include "core/Dm.h"
#include "invoicing/SerbestFisService.h"
#include "platform/testing/TestDb.h"

#include <QCoreApplication>
#include <cstdio>

using namespace talvo;

namespace {

// Builds the sample voucher that both sides of the comparison save. Even indexes become card
// debits and odd ones credits on 600.01.001: i = 2 debits the card M00002 with 102 and i = 3
// credits the same 102, so the voucher balances.
MahsupFisi fis()
{
    MahsupFisi f;
    f.tarih = QDate(2026, 12, 15);
    f.saat = QTime(10, 0);
    f.paraBirimi = QStringLiteral("TL");
    f.drm = QStringLiteral("1");
    f.aciklama = QStringLiteral("bench");
    // plain() repeats these rates, the currency TL, the drm value and the text bench as literals
    // in its SQL, so a change here must be made there too, or the two sides no longer write the
    // same values.
    f.kurUsd = 32;
    f.kurEur = 35;
    f.kurGbp = 40;
    for (int i = 0; i < 200; ++i) {
        MahsupSatiri s;
        s.siraNo = i + 1;
        const bool kart = i % 2 == 0;
        s.hesapNo = kart ? QStringLiteral("M%1").arg(i % 50, 5, 10, QLatin1Char('0')) : QStringLiteral("600.01.001");
        // A card's currency may differ from the voucher's TL: i = 0 gives USD and i = 2 gives TL.
        // Card lines have even indexes, so 25 accounts come up, four times each; M00000 appears at
        // 0, 50, 100 and 150 and gets two lines in USD and two in TL.
        s.cariPb = kart && i % 4 == 0 ? QStringLiteral("USD") : QStringLiteral("TL");
        // every card debit has its credit on the next line
        (kart ? s.borc : s.alacak) = 100 + (i - i % 2);
        s.aciklama = QStringLiteral("satır %1").arg(i + 1);
        f.satirlar << s;
    }
    return f;
}

// The same rows, each statement prepared once, in one transaction.
void plain(TDm& dm, const MahsupFisi& f, qint64 no)
{
    dm.DbWrite.startTransaction();
    SqlQuery bas = dm.DbWrite.query(QStringLiteral(
        "insert into om_hr_basmahsup (id, hareketno, tarih, parabirimi, saat, drm, aciklama, link_onmhsfisno, silindi, "
        "kur1, kur2, kur3, kayit_form) values (:id, :no, :t, 'TL', :s, '1', 'bench', :l, 0, 32, 35, 40, 172800)"));
    bas.bind(QStringLiteral("id"), QStringLiteral("{bench}")).bind(QStringLiteral("no"), no)
        .bind(QStringLiteral("t"), f.tarih).bind(QStringLiteral("s"), f.saat).bind(QStringLiteral("l"), QString::number(no)).exec();
    SqlQuery basfis = dm.DbWrite.query(QStringLiteral(
        "insert into om_hr_basfis (hareketno, tarih, saat, drm, origintablo, origintip, originid, ttm, gunlukfisno, kurusd, "
        "kureur, kurgbp) values (:no, :t, :s, '1', 'SERBEST', 'SERBEST', :o, 'MAHSUP', 1, 32, 35, 40)"));
    basfis.bind(QStringLiteral("no"), no).bind(QStringLiteral("t"), f.tarih).bind(QStringLiteral("s"), f.saat)
        .bind(QStringLiteral("o"), QString::number(no)).exec();
    SqlQuery det = dm.DbWrite.query(QStringLiteral(
        "insert into om_hr_detmahsup (id, hareketno, sirano, hesapno, borctutar, alacaktutar, aciklama, karsiliksiz, cari_pb, "
        "link_carihareketno) values ('{bench}', :no, :sira, :h, :b, :a, :ac, '0', :pb, :link)"));
    // The foreign amounts are worked out by the database from the bound amounts, with the rates of
    // fis() as divisors, so one bound :b or :a fills several columns.
    SqlQuery detfis = dm.DbWrite.query(QStringLiteral(
        "insert into om_hr_detfis (hareketno, sirano, hesapno, borctutar, alacaktutar, aciklama, borctutartl, alacaktutartl, "
        "borctutarusd, alacaktutarusd, borctutareur, alacaktutareur, borctutargbp, alacaktutargbp, parabirimi, dparabirimi) "
        "values (:no, :sira, :h, :b, :a, :ac, :b, :a, :b / 32, :a / 32, :b / 35, :a / 35, :b / 40, :a / 40, 'TL', 'TL')"));
    // Writes debits only, with alacak fixed at 0, which fits because fis() puts no credit on a
    // card line.
    SqlQuery cari = dm.DbWrite.query(QStringLiteral(
        "insert into om_hr_carihareket (hareketno, carino, tarih, saat, tip, drm, aciklama, vade, karsiliksiz, parabirimi, "
        "dparabirimi, kur, origintablo, originid, borc, alacak, dborc_tl, dborc_usd, dborc_eur, dborc_gbp) values (:n, :c, "
        ":t, :s, '1', '1', :ac, :t, '0', :pb, :pb, 1, 'SERBEST', :o, :b, 0, :b, :b / 32, :b / 35, :b / 40)"));
    SqlQuery eslesme = dm.DbWrite.query(QStringLiteral(
        "insert into om_hr_detcarihareket (carino, karsiliksiz, parabirimi, borchareketno, alacakhareketno, tutar) values "
        "(:c, '0', :pb, :n, 0, :b)"));
    // Gives the voucher its own block of ledger numbers: voucher 100001 starts at 100001000 and
    // its first card line gets 100001001. The 100 card lines stay well inside the block; more than
    // 1000 would run into the numbers of the next voucher.
    qint64 n = no * 1000;
    for (const MahsupSatiri& s : f.satirlar) {
        // The service's own rule decides which lines are on cards. A card line takes its ledger
        // number before the detail row is written, because that row already stores it in
        // link_carihareketno; the other lines store 0 there.
        const bool kart = SerbestFisService::kartSatiri(s.hesapNo);
        if (kart)
            ++n;
        det.clearBinds();
        det.bind(QStringLiteral("no"), no).bind(QStringLiteral("sira"), s.siraNo).bind(QStringLiteral("h"), s.hesapNo)
            .bind(QStringLiteral("b"), s.borc).bind(QStringLiteral("a"), s.alacak).bind(QStringLiteral("ac"), s.aciklama)
            .bind(QStringLiteral("pb"), s.cariPb).bind(QStringLiteral("link"), kart ? QString::number(n) : QStringLiteral("0"))
            .exec();
        detfis.clearBinds();
        detfis.bind(QStringLiteral("no"), no).bind(QStringLiteral("sira"), s.siraNo).bind(QStringLiteral("h"), s.hesapNo)
            .bind(QStringLiteral("b"), s.borc).bind(QStringLiteral("a"), s.alacak).bind(QStringLiteral("ac"), s.aciklama).exec();
        // A line on 600.01.001 ends here with two rows, while a card line goes on to a ledger row
        // and a matching row. With the two headers, one voucher comes to 2 + 400 + 200 = 602 rows.
        if (!kart)
            continue;
        cari.clearBinds();
        cari.bind(QStringLiteral("n"), n).bind(QStringLiteral("c"), s.hesapNo).bind(QStringLiteral("t"), f.tarih)
            .bind(QStringLiteral("s"), f.saat).bind(QStringLiteral("ac"), s.aciklama).bind(QStringLiteral("pb"), s.cariPb)
            .bind(QStringLiteral("o"), QString::number(no)).bind(QStringLiteral("b"), s.borc).exec();
        eslesme.clearBinds();
        eslesme.bind(QStringLiteral("c"), s.hesapNo).bind(QStringLiteral("pb"), s.cariPb).bind(QStringLiteral("n"), n)
            .bind(QStringLiteral("b"), s.borc).exec();
    }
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
    dm.DbYolu = company.path();
    dm.Acilis();
    dm.glbKullaniciAdi = QStringLiteral("bench");
    dm.KebirRoot = 1;
    dm.DbWrite.exec(QStringLiteral("insert into om_kr_hesapplani (hesapno, unvan, flgalt, aktif) values ('600.01.001', 'SATIŞ', 1, 1)"));
    // Creates the cards 00000 to 00049, which fis() names with an M in front. Both places pad the
    // number to five digits and must keep doing so, or the voucher would name cards that do not
    // exist.
    for (int i = 0; i < 50; ++i)
        dm.DbWrite.exec(QStringLiteral("insert into om_kr_mskart (kebir, kartno, unvan, onmhshesapno) values ('120', :k, :u, "
                                       "'120.01.00001')"),
                        {{QStringLiteral("k"), QStringLiteral("%1").arg(i, 5, 10, QLatin1Char('0'))},
                         {QStringLiteral("u"), QStringLiteral("Müşteri %1").arg(i)}});
    talvo::testing::hesaplariAc(dm.DbWrite);
    SerbestFisService servis(dm, serbestFisTuru());
    const MahsupFisi ornek = fis();
    const auto [ours, direct] = bench::timeSaves(
        saves,
        [&] {
            // Each save starts from a fresh copy, so whatever kaydet changes in the voucher is not
            // carried into the next save.
            MahsupFisi f = ornek;
            servis.kaydet(f, true);
        },
        [&](int i) { plain(dm, ornek, 100000 + i); });
    std::printf("%d saves of 200 lines (100 on cards): service %.1f ms/save  plain inserts %.1f ms/save  ratio %.2f\n",
                saves, ours / saves, direct / saves, ours / direct);
    return 0;
}
