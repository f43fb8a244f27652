// Saving an invoice of 100 lines from 10 despatches through the save of the invoice from
// movements (checks, counters, postings, lines, header, marking and voucher in one write
// transaction) against plain prepared inserts of the same rows in one transaction.
// Prints the ratio (service / plain); run: build/bin/bench_sss_fatura_kayit [saves]
#include "core/tests/HesapPlaniOrtami.h"
#include "bench/FaturaOrtak.h"
#include "core/Dm.h"
#include "invoicing/FaturaTurleri.h"
#include "invoicing/SSSFaturaKayit.h"
#include "platform/testing/TestDb.h"

#include <QCoreApplication>
#include <cstdio>

using namespace talvo;

namespace {

// Builds invoices that differ only in their numbers and saves them by two routes, SSSFaturaKayit
// and a hand-written transaction. girdi turns a running number into one invoice with ten
// despatches of its own, and sonraki in main hands those numbers out, so no despatch goes into two
// invoices. The first save has to come before the timings, because its vouchers are read into
// fisler and written again by plain. At the end the line count in the table shows whether all the
// saves and plain writes took place.
SSSFaturaGirdi girdi(int tur)
{
    SSSFaturaGirdi g;
    // This tur is the kind of invoice; the parameter of the same name is the running number behind
    // the invoice and despatch numbers.
    g.tur = faturaTuruBul(QStringLiteral("Sevk"));
    g.cariNo = QStringLiteral("M00001");
    g.faturaNo = QStringLiteral("FT-%1").arg(tur + 1);
    g.tarih = QDate(2026, 12, 15);
    g.vade = g.tarih;
    g.saat = QTime(10, 0);
    g.kurUsd = 32;
    g.kurEur = 35;
    g.kurGbp = 40;
    g.grup = Gruplama::Stok;
    for (int d = 0; d < 10; ++d) {
        // Running number 3 takes despatches 31 to 40, and the ranges of two running numbers never
        // meet. The ids have to stay consecutive and ascending, because plain marks them as one
        // range.
        const qint64 no = tur * 10 + d + 1;
        g.secili << BekleyenHareket{no, QStringLiteral("sss_hr_bassevk")};
        // A comma follows each id, the last one too, so the text for two ids would be 31,32, with
        // the comma at its end.
        g.originIdler += QString::number(no) + QLatin1Char(',');
        for (int s = 0; s < 10; ++s) {
            SSSKayitSatiri l;
            l.stokKod = QStringLiteral("MD%1-S").arg(s);
            l.hesapNo = QStringLiteral("600.01");
            l.pb = QStringLiteral("TL");
            l.birim = QStringLiteral("Adet");
            l.miktar = 2;
            l.birimFiyat = 10 + s;
            l.bcode = 1;
            l.tutar = l.miktar * l.birimFiyat;
            // Quantity times bcode, which is 1 here; another bcode would need the product written
            // out.
            l.tcode = l.miktar;
            l.kdvOran = 20;
            // Worked out on tutar alone, without tcode. For s = 3: tutar is 2 * 13 = 26, tcode 2,
            // kdvTutar 5.2 and the total 33.2.
            l.kdvTutar = l.tutar * 0.2;
            l.topTutar = l.tutar + l.tcode + l.kdvTutar;
            g.satirlar << l;
        }
    }
    return g;
}

// The same rows, each statement prepared once, in one transaction: the invoice, its lines,
// its ledger rows and matches, the despatches marked and the vouchers the save wrote.
void plain(TDm& dm, const SSSFaturaGirdi& g, qint64 no, const bench::FisKopyasi& fisler)
{
    dm.DbWrite.startTransaction();
    // The plain invoices all share the id that the lines repeat in faturaid and are told apart by
    // sistemno. The bind t fills both tarih and dtarih.
    SqlQuery bas = dm.DbWrite.query(QStringLiteral(
        "insert into om_hr_basfatura (sistemno, id, faturano, tip, origintablo, originidler, tarih, dtarih, dsaat, carino, "
        "link_onmhsfisno, link_carihareketnolar, kur1, kur2, kur3, parabirimi, silindi) values (:no, '{bench}', :f, 'SF', "
        "'SEVK', :o, :t, :t, :s, :c, '0', '', 32, 35, 40, 'TL', 0)"));
    bas.bind(QStringLiteral("no"), no).bind(QStringLiteral("f"), g.faturaNo).bind(QStringLiteral("o"), g.originIdler)
        .bind(QStringLiteral("t"), g.tarih).bind(QStringLiteral("s"), g.saat).bind(QStringLiteral("c"), g.cariNo).exec();
    SqlQuery det = dm.DbWrite.query(QStringLiteral(
        "insert into om_hr_detfatura (sistemno, faturaid, sirano, stokkod, hesapno, miktar, birimfiyat, bcode, tutar, "
        "tcode, kdvoran, kdvtutar, toptutar, parabirimi, birim) values (:no, '{bench}', :sira, :k, :h, :m, :bf, :bc, :t, "
        ":tc, :ko, :kt, :tt, 'TL', 'Adet')"));
    // Counts on across the despatches, so the 100 lines get numbers 1 to 100.
    int sira = 0;
    for (const SSSKayitSatiri& l : g.satirlar) {
        det.bind(QStringLiteral("no"), no).bind(QStringLiteral("sira"), ++sira).bind(QStringLiteral("k"), l.stokKod)
            .bind(QStringLiteral("h"), l.hesapNo).bind(QStringLiteral("m"), l.miktar).bind(QStringLiteral("bf"), l.birimFiyat)
            .bind(QStringLiteral("bc"), l.bcode).bind(QStringLiteral("t"), l.tutar).bind(QStringLiteral("tc"), l.tcode)
            .bind(QStringLiteral("ko"), l.kdvOran).bind(QStringLiteral("kt"), l.kdvTutar)
            .bind(QStringLiteral("tt"), l.topTutar).exec();
    }
    SqlQuery cari = dm.DbWrite.query(QStringLiteral(
        "insert into om_hr_carihareket (hareketno, carino, tarih, tip, drm, aciklama, karsiliksiz, parabirimi, "
        "dparabirimi, kur, origintablo, originid, borc, alacak, dborc_tl) values (:n, :c, :t, '3', :d, 'bench', '0', 'TL', "
        "'TL', 1, 'Sevk', :o, :b, 0, :b)"));
    SqlQuery eslesme = dm.DbWrite.query(QStringLiteral(
        "insert into om_hr_detcarihareket (carino, karsiliksiz, parabirimi, borchareketno, alacakhareketno, tutar) values "
        "(:c, '0', 'TL', :n, 0, :b)"));
    // Two ledger rows for each invoice, with drm 2 and then 1, and one match for each. Invoice
    // 900000 gets numbers 9000000 and 9000001 and the next one starts at 9000010, so they do not
    // collide. The amounts are a fixed 100, not derived from the lines.
    for (int i = 0; i < 2; ++i) {
        const qint64 n = no * 10 + i;
        cari.bind(QStringLiteral("n"), n).bind(QStringLiteral("c"), g.cariNo).bind(QStringLiteral("t"), g.tarih)
            .bind(QStringLiteral("d"), QString::number(2 - i)).bind(QStringLiteral("o"), QString::number(no))
            .bind(QStringLiteral("b"), 100.0).exec();
        eslesme.bind(QStringLiteral("c"), g.cariNo).bind(QStringLiteral("n"), n).bind(QStringLiteral("b"), 100.0).exec();
    }
    // Marks everything between the first and the last ticked despatch, which equals the ticked
    // ones only because girdi numbers them without gaps.
    dm.DbWrite.exec(QStringLiteral("update sss_hr_bassevk set link_faturasistemno = :s where hareketno between :a and :b"),
                    {{QStringLiteral("s"), no}, {QStringLiteral("a"), g.secili.first().hareketNo},
                     {QStringLiteral("b"), g.secili.last().hareketNo}});
    fisler.yaz(dm.DbWrite, no * 10);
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
    DbConnection& w = dm.DbWrite;
    // The despatches below take (2 * saves + 3) * 10 of these numbers, so 1000 of them are enough
    // for up to 48 saves, which need 990.
    bench::numbersTable(w, 1000);
    w.startTransaction();
    w.exec(QStringLiteral("insert into om_kr_mskart (kebir, kartno, unvan, onmhshesapno) values ('120', '00001', "
                          "'Müşteri', '120.01.00001')"));
    // despatches for every save of both ways, one more to warm the cache
    w.exec(QStringLiteral("insert into sss_hr_bassevk (hareketno, carino, tarih, silindi, link_faturasistemno) select "
                          "i + 1, 'M00001', date '2026-12-15', 0, 0 from bench_n where i < :n"),
           {{QStringLiteral("n"), (2 * saves + 3) * 10}});
    // The account that girdi puts on each line.
    talvo::testing::hesaplariAc(w, {QStringLiteral("600.01")});
    w.commit();

    SSSFaturaKayit kayit(dm);
    // each save and each plain write takes despatches of its own; the plain side writes the
    // vouchers of a first save again
    int sonraki = 0;
    // Takes running number 0 and so despatches 1 to 10; its sistemNo is the key by which the
    // vouchers are read back.
    const SSSFaturaSonuc ilk = kayit.kaydet(girdi(sonraki++));
    bench::FisKopyasi fisler;
    fisler.oku(dm.DbBaglanti, ilk.sistemNo);
    // Both sides build their input inside the timed call, so that cost falls on each of them
    // alike.
    const auto [tServis, tDuz] = bench::timeSaves(
        saves, [&] { kayit.kaydet(girdi(sonraki++)); },
        [&](int i) { plain(dm, girdi(sonraki++), 900000 + i, fisler); });
    // the voucher alone, built again for the first saved invoice
    const double tFis = bench::fisYenidenKurmaSuresi(dm, saves);
    const qint64 yazilan = dm.DbBaglanti.scalar(QStringLiteral("select count(*) from om_hr_detfatura")).toLongLong();
    // The first save and saves + 1 on each side make 2 * saves + 3 invoices of 100 lines: for 20
    // saves 43 invoices and 4,300 lines. With no voucher lines copied the plain side would have
    // less to write than the service, and the ratio would not compare the same work.
    if (yazilan != qint64(2 * saves + 3) * 100 || fisler.satirSayisi() == 0) {
        std::fprintf(stderr, "beklenen satır sayısı tutmadı: %lld\n", static_cast<long long>(yazilan));
        return 1;
    }
    std::printf("invoice of 100 lines from 10 despatches (%d voucher lines): %.2f ms service, %.2f ms plain, ratio %.2f\n",
                fisler.satirSayisi(), tServis / saves, tDuz / saves, tServis / tDuz);
    std::printf("of which the voucher (built again alone): %.2f ms\n", tFis / saves);
    return 0;
}
