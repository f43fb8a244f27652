// A closed sale of 100 lines (despatch, invoice, ledger rows, the invoice's vouchers and the
// closing cash receipt in one write transaction) against plain prepared inserts of the same
// rows in one transaction, on the embedded engine and over loopback TCP.
// Prints one ratio (service / plain) each; run: build/bin/bench_satis_kapanis [saves]
#include "core/tests/HesapPlaniOrtami.h"
#include "bench/FaturaOrtak.h"
#include "core/Dm.h"
#include "platform/Settings.h"
#include "platform/testing/FirebirdServer.h"
#include "platform/testing/TestDb.h"
#include "sales/SatisKayit.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>

using namespace talvo;

namespace {

// Times a fixed sale of 100 lines, built by satis(), once through SatisKayitService and once
// through the hand-written inserts of plain(). For each connection, oran() opens a company,
// inserts the cards the sale refers to and saves one untimed sale. The vouchers of that sale are
// read into a FisKopyasi, which plain() writes out again, so this order cannot change. main() runs
// the embedded engine first and then, if a server is available, the same measurement over TCP.
SatisKaydi satis()
{
    SatisKaydi k;
    k.b.cariNo = QStringLiteral("M00001");
    k.b.depoKod = QStringLiteral("D01");
    k.b.paraBirimi = QStringLiteral("TL");
    k.b.tarih = QDate(2026, 12, 15);
    k.b.saat = QTime(10, 0);
    k.b.kur1 = 32;
    k.b.kur2 = 36;
    k.b.kur3 = 40;
    k.b.indirilenIskonto = 10;
    k.b.magazaKod = QStringLiteral("001");
    for (int i = 0; i < 100; ++i) {
        SatisSatiri s;
        s.siraNo = i + 1;
        // Ten stock codes, S0 to S9, repeat over the 100 lines. oran() inserts exactly these
        // cards, so a larger modulus here needs more cards there.
        s.stokKod = QStringLiteral("S%1").arg(i % 10);
        s.modelKod = QStringLiteral("M%1").arg(i % 10);
        // The figures of a line fit together: 2 × (40 + 10) = 100 for tutar, 20 % of 2 × 40 = 16
        // for kdvTutar, and 100 + 16 = 116 for topTutar. They are typed in rather than computed,
        // so a change to one means changing the others.
        s.miktar = 2;
        s.birimFiyat = 40;
        s.bcode = 10;
        s.tutar = 100;
        s.kdvOran = 20;
        s.kdvTutar = 16;
        s.topTutar = 116;
        k.b.satirlar << s;
    }
    // Asks for the closing too; the cash account named next is the one oran() puts into the chart
    // of accounts.
    k.kapat = true;
    k.kasaNo = QStringLiteral("100.01.00001");
    k.kasaPb = QStringLiteral("TL");
    k.cariUnvan = QStringLiteral("Müşteri");
    return k;
}

// The same rows, each statement prepared once, in one transaction; the vouchers are those a
// first sale wrote, every column as stored.
void plain(TDm& dm, const SatisKaydi& k, qint64 no, const bench::FisKopyasi& fisler)
{
    DbConnection& w = dm.DbWrite;
    // Everything up to the commit at the end belongs to this one transaction, so the plain side
    // pays for a single commit per sale.
    w.startTransaction();
    w.exec(QStringLiteral("insert into sss_hr_bassevk (id, hareketno, carino, depokod, parabirimi, tarih, saat, kur1, kur2, "
                          "kur3, silindi, kayit_form) values ('{b}', :n, 'M00001', 'D01', 'TL', :t, '10:00:00', 32, 36, 40, "
                          "0, 230100)"),
           {{QStringLiteral("n"), no}, {QStringLiteral("t"), k.b.tarih}});
    // The parameter t is used twice, for tutar and tl_tutar, as the sale is in TL. The other
    // currencies are divided by the header's rates: 100 becomes 3.125 at 32 and 2.5 at 40.
    SqlQuery sevk = w.query(QStringLiteral(
        "insert into sss_hr_detsevk (id, hareketno, sirano, depokod, stokkod, modelkod, miktar, birimfiyat, bcode, "
        "parabirimi, tutar, kdvoran, kdvtutar, toptutar, tl_tutar, usd_tutar, eur_tutar, gbp_tutar) values ('{b}', :n, "
        ":s, 'D01', :k, :m, :mi, :bf, :bc, 'TL', :t, :ko, :kt, :tt, :t, :u, :e, :g)"));
    SqlQuery fat = w.query(QStringLiteral(
        "insert into om_hr_detfatura (sistemno, faturaid, sirano, stokkod, hesapno, miktar, birimfiyat, bcode, tutar, "
        "tcode, kdvoran, kdvtutar, toptutar, parabirimi) values (:n, '{b}', :s, :k, '600.01.00001', :mi, :bf, :bc, :t, "
        ":tc, :ko, :kt, :tt, 'TL')"));
    for (const SatisSatiri& s : k.b.satirlar) {
        sevk.bindAll({{QStringLiteral("n"), no}, {QStringLiteral("s"), s.siraNo}, {QStringLiteral("k"), s.stokKod},
                      {QStringLiteral("m"), s.modelKod}, {QStringLiteral("mi"), s.miktar},
                      {QStringLiteral("bf"), s.birimFiyat}, {QStringLiteral("bc"), s.bcode},
                      {QStringLiteral("t"), s.tutar}, {QStringLiteral("ko"), s.kdvOran},
                      {QStringLiteral("kt"), s.kdvTutar}, {QStringLiteral("tt"), s.topTutar},
                      {QStringLiteral("u"), s.tutar / 32}, {QStringLiteral("e"), s.tutar / 36},
                      {QStringLiteral("g"), s.tutar / 40}})
            .exec();
        // Here the 100 of a despatch line is split into tutar 2 × 40 = 80 and tcode 2 × 10 = 20.
        // Both are literals, so they do not follow a change of the quantities or prices in
        // satis().
        fat.bindAll({{QStringLiteral("n"), no}, {QStringLiteral("s"), s.siraNo}, {QStringLiteral("k"), s.stokKod},
                     {QStringLiteral("mi"), s.miktar}, {QStringLiteral("bf"), s.birimFiyat},
                     {QStringLiteral("bc"), s.bcode}, {QStringLiteral("t"), 80.0}, {QStringLiteral("tc"), 20.0},
                     {QStringLiteral("ko"), s.kdvOran}, {QStringLiteral("kt"), s.kdvTutar},
                     {QStringLiteral("tt"), s.topTutar}})
            .exec();
    }
    w.exec(QStringLiteral("insert into om_hr_basfatura (id, sistemno, faturano, tip, tarih, carino, origintablo, "
                          "originidler, link_onmhsfisno, silindi, parabirimi) values ('{b}', :n, 'b', 'SF', :t, 'M00001', "
                          "'SEVK', 'b,', '0', 0, 'TL')"),
           {{QStringLiteral("n"), no}, {QStringLiteral("t"), k.b.tarih}});
    SqlQuery cari = w.query(QStringLiteral(
        "insert into om_hr_carihareket (hareketno, carino, tarih, tip, drm, aciklama, karsiliksiz, parabirimi, dparabirimi, "
        "kur, origintablo, originid, borc, alacak, dborc_tl, silindi) values (:h, 'M00001', :t, '3', '1', 'b', '0', 'TL', "
        "'TL', 1, 'Sevk', 'b', 100, 0, 100, 0)"));
    SqlQuery eslesme = w.query(QStringLiteral(
        "insert into om_hr_detcarihareket (carino, karsiliksiz, parabirimi, borchareketno, alacakhareketno, tutar) values "
        "('M00001', '0', 'TL', :h, 0, 100)"));
    // Four ledger rows, each with a matching row that refers to it by number. Multiplying by ten
    // keeps consecutive sales apart: 900000 takes 9000000 to 9000003, and 900001 starts at
    // 9000010.
    for (int i = 0; i < 4; ++i) {
        cari.bindAll({{QStringLiteral("h"), no * 10 + i}, {QStringLiteral("t"), k.b.tarih}}).exec();
        eslesme.bindAll({{QStringLiteral("h"), no * 10 + i}}).exec();
    }
    // Writes the copied vouchers on the same connection before the commit, so their cost counts as
    // part of the plain save.
    fisler.yaz(w, no * 10);
    w.exec(QStringLiteral("insert into om_hr_detkasatahsil (id, hareketno, sirano, hesapno, tutar) values ('{b}', :n, 1, "
                          "'M00001', 100)"),
           {{QStringLiteral("n"), no}});
    w.exec(QStringLiteral("insert into om_hr_baskasatahsil (id, hareketno, kasano, tarih, parabirimi, shn, ht, silindi) "
                          "values ('{b}', :n, '100.01.00001', :t, 'TL', :n, 1, 0)"),
           {{QStringLiteral("n"), no}, {QStringLiteral("t"), k.b.tarih}});
    w.commit();
}

// One company on the given connection: the rows the sale needs, then both ways timed.
double oran(const ConnectionParams& p, int saves, const char* ad)
{
    TDm dm;
    dm.DbYolu = p.database;
    dm.DbServerYolu = p.server;
    dm.Acilis();
    dm.glbKullaniciAdi = QStringLiteral("bench");
    DbConnection& w = dm.DbWrite;
    w.startTransaction();
    // The sale names this account as M00001, that is the letter M followed by kartno.
    w.exec(QStringLiteral("insert into om_kr_mskart (kebir, kartno, unvan, onmhshesapno) values ('120', '00001', "
                          "'Müşteri', '120.01.00001')"));
    w.exec(QStringLiteral("insert into sss_kr_depo (depokod, unvan, flgaktif) values ('D01', 'Depo', 1)"));
    // Matching on hesapno makes this work whether or not the chart already holds the account; a
    // plain insert could meet an existing row.
    w.exec(QStringLiteral("update or insert into om_kr_hesapplani (hesapno, unvan, flgalt, aktif) values ('100.01.00001', "
                          "'KASA', 1, 1) matching (hesapno)"));
    for (int i = 0; i < 10; ++i)
        w.exec(QStringLiteral("insert into sss_kr_stokkart (stokkod, modelkod, unvan, satishesapno, aktif) values (:k, :m, "
                              "'Ürün', '600.01.00001', 1)"),
               {{QStringLiteral("k"), QStringLiteral("S%1").arg(i)}, {QStringLiteral("m"), QStringLiteral("M%1").arg(i)}});
    talvo::testing::hesaplariAc(w);   // the chart accounts the cards, stock cards and VAT keys name
    w.commit();

    SatisKayitService sv(dm);
    // Left out of the timing: it produces the vouchers that are copied next, and it takes the cost
    // of the first save away from the measured ones.
    sv.kaydet(satis());
    bench::FisKopyasi fisler;
    // The condition accepts every row, which fits only here, while a single sale has been saved.
    // After the timed saves it would pick up the vouchers of all of them.
    fisler.oku(dm.DbBaglanti, QStringLiteral("1 = 1"));
    // Both sides call satis() anew for each save, so the cost of building the record falls on
    // each. The index gives every plain sale a movement number of its own, from 900000 upwards.
    const auto [tServis, tDuz] = bench::timeSaves(
        saves, [&] { sv.kaydet(satis()); }, [&](int i) { plain(dm, satis(), 900000 + i, fisler); });
    // the invoice's vouchers alone, built again for the first sale
    const double tFis = bench::fisYenidenKurmaSuresi(dm, saves);
    // The times are totals over all saves and are divided for printing; in the ratio the division
    // cancels out.
    std::printf("closed sale of 100 lines (%s, %d voucher lines): %.2f ms service, %.2f ms plain, ratio %.2f\n", ad,
                fisler.satirSayisi(), tServis / saves, tDuz / saves, tServis / tDuz);
    std::printf("  of which the invoice's vouchers (built again alone): %.2f ms\n", tFis / saves);
    return tServis / tDuz;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    bench::initBench();
    // atoi gives 0 for text that is not a number; the lower bound of 1 turns that, and negative
    // values, into one save, so the averages never divide by zero.
    const int saves = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;
    {
        // The inner block removes the embedded company before the server is asked for.
        talvo::testing::TempCompanyDb company;
        oran(company.params(), saves, "embedded");
    }
    talvo::testing::FirebirdServer* server = talvo::testing::FirebirdServer::shared();
    // A machine without a server is not a failure: the reason is printed and the exit code stays
    // 0, with the embedded result already shown.
    if (!server) {
        std::printf("loopback: no server (%s)\n", qPrintable(talvo::testing::FirebirdServer::sharedError()));
        return 0;
    }
    // A new company is needed because oran() inserts the same cards again.
    talvo::testing::TempCompanyDb company;
    const ConnectionParams p = server->paramsFor(company.path());
    // The directory and the settings file in it are deleted when dir goes out of scope, so dir has
    // to outlive the run below.
    QTemporaryDir dir;
    const QString ini = dir.filePath(QStringLiteral("Kurulum.ini"));
    QFile f(ini);
    if (!f.open(QIODevice::WriteOnly))
        return 1;
    f.write("[Veritabani]\nKullanici=SYSDBA\nParola=" + p.password.toUtf8() + '\n');
    // Closing flushes the buffered text; the settings must be complete on disk before oran() opens
    // its connection.
    f.close();
    InstallSettings::setFileForTests(ini);
    oran(p, saves, "loopback TCP");
    InstallSettings::setFileForTests(QString());
    return 0;
}
