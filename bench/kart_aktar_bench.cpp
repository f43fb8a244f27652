// The card transfer's AKTAR of 1,000 stock cards of 100 models from a company database on a
// loopback Firebird server (source read in one snapshot, codes checked, a barcode drawn for
// every tenth card, models, cards, cost and station lines written in one transaction)
// against plain prepared inserts of the same rows into a fresh database, one transaction.
// Prints the ratio (ours / plain); run: build/bin/bench_kart_aktar [cards]
#include "bench/BenchOrtak.h"
#include "core/Dm.h"
#include "marketplace/ModelStokAktarService.h"
#include "platform/IniFile.h"
#include "platform/MemTable.h"
#include "platform/RemoteReader.h"
#include "platform/Settings.h"
#include "platform/testing/FirebirdServer.h"
#include "platform/testing/TestDb.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <map>

using namespace talvo;

namespace {

// yazilanlar() reads these tables and the plain inserts replay what it found, so a table left out
// here would also be missing from the plain side's work. Their order here has no effect, because
// the rows go into a map sorted by table name.
const char* const kTablolar[] = {"sss_kr_modelkart",  "sss_kr_modelmaliyet", "sss_kr_modelistasyon",
                                 "sss_kr_stokkart",   "sss_kr_stokmaliyet",  "sss_kr_stokistasyon"};

// Every row the copy wrote, by table, as column name -> value.
std::map<QString, QList<QVariantMap>> yazilanlar(DbConnection& db)
{
    std::map<QString, QList<QVariantMap>> m;
    for (const char* t : kTablolar) {
        SqlQuery q = db.query(QStringLiteral("select * from %1").arg(QLatin1String(t)));
        q.exec();
        const QStringList adlar = q.columnNames();
        // operator[] creates the entry even when the table has no rows, which is why main() skips
        // empty lists before taking column names from a first row.
        QList<QVariantMap>& l = m[QString::fromLatin1(t)];
        while (q.next()) {
            // Firebird reports unquoted column names in upper case; lower-casing the keys lets
            // main() look up "stokkod".
            QVariantMap r;
            for (int i = 0; i < adlar.size(); ++i)
                r.insert(adlar[i].toLower(), q.value(i));
            l << r;
        }
    }
    return m;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    bench::initBench();
    const int n = argc > 1 ? std::atoi(argv[1]) : 1000;

    talvo::testing::FirebirdServer server;
    server.start();
    talvo::testing::TempCompanyDb kaynakDb;
    const ConnectionParams kp = server.paramsFor(kaynakDb.path());
    QTemporaryDir ayar;
    const QString ini = ayar.filePath(QStringLiteral("Kurulum.ini"));
    // The Firma passed to listele() below holds only a server and a database, so the user and
    // password go into a settings file that belongs to this run.
    IniFile(ini).writeString(QStringLiteral("Veritabani"), QStringLiteral("Kullanici"), kp.user);
    IniFile(ini).writeString(QStringLiteral("Veritabani"), QStringLiteral("Parola"), kp.password);
    InstallSettings::setFileForTests(ini);

    // the source: n cards of n / 10 models, every card with a cost line and two stations
    {
        DbConnection k(QStringLiteral("kaynak"));
        k.open(kp);
        // Each card is made from one number of bench_n, so the table needs at least n of them.
        bench::numbersTable(k, std::max(n, 1000));
        k.startTransaction();
        // Each text is split at the colon: "KUMAS:H" gives unsur KUMAS and unsurtip H.
        for (const char* u : {"KUMAS:H", "DUGME:Y", "ISCILIK:G"})
            k.exec(QStringLiteral("insert into sss_kr_cinsmaliyet (cinskod, unsur, unsurtip) values ('K1', :u, :t)"),
                   {{QStringLiteral("u"), QString::fromLatin1(u).section(u':', 0, 0)},
                    {QStringLiteral("t"), QString::fromLatin1(u).section(u':', 1)}});
        // With n = 1000 this writes the models M0 to M99, and each gets one cost line and two
        // station lines below.
        k.exec(QStringLiteral("insert into sss_kr_modelkart (modelkod, unvan, tasarimtarihi, satisfiyat1, pb1) "
                              "select 'M' || i, 'Model ' || i, '2026-03-01', 100 + i, 'TL' from bench_n where i < :m"),
               {{QStringLiteral("m"), n / 10}});
        k.exec(QStringLiteral("insert into sss_kr_modelmaliyet (modelkod, kod, unsur, miktar, bf, pb, unvan) "
                              "select 'M' || i, 'KM' || i, 'KUMAS', 1.2, 4, 'EUR', 'Kumaş' from bench_n where i < :m"),
               {{QStringLiteral("m"), n / 10}});
        for (int s = 1; s <= 2; ++s)
            k.exec(QStringLiteral("insert into sss_kr_modelistasyon (modelkod, sirano, istasyonkod, pb, tutar, vfason) "
                                  "select 'M' || i, %1, 'IST%1', 'TL', 5, '0' from bench_n where i < :m")
                       .arg(s),
                   {{QStringLiteral("m"), n / 10}});
        // Integer division puts ten cards on a model: card 57 becomes M5-57 of model M5 with
        // barcode 8691000057, RENK0 (57 mod 3) and B1 (57 mod 4).
        k.exec(QStringLiteral("insert into sss_kr_stokkart (stokkod, modelkod, cinskod, barkod, unvan, nitelikveri1, "
                              "nitelikveri2, tasarimtarihi, satisfiyat1, olcu_birimi) select 'M' || (i / 10) || '-' || i, "
                              "'M' || (i / 10), 'K9', '869' || (1000000 + i), 'Kart ' || i, 'RENK' || mod(i, 3), "
                              "'B' || mod(i, 4), '2026-03-01', 120, 'Adet' from bench_n where i < :n"),
               {{QStringLiteral("n"), n}});
        // The cost and station lines are selected from sss_kr_stokkart, so the cards must be
        // inserted before them.
        k.exec(QStringLiteral("insert into sss_kr_stokmaliyet (stokkod, kod, unsur, miktar, bf, pb, unvan) "
                              "select stokkod, 'DG', 'DUGME', 6, 0.5, 'TL', 'Düğme' from sss_kr_stokkart"));
        for (int s = 1; s <= 2; ++s)
            k.exec(QStringLiteral("insert into sss_kr_stokistasyon (stokkod, sirano, istasyonkod, pb, tutar, vfason) "
                                  "select stokkod, %1, 'IST%1', 'TL', 5, '0' from sss_kr_stokkart")
                       .arg(s));
        // The transfer reads the source through another connection, which sees only committed
        // rows.
        k.commit();
        bench::refreshStatistics(k);
    }

    talvo::testing::TempCompanyDb burasi;
    TDm dm;
    dm.openConnections(burasi.params());
    Dm = &dm;
    dm.glbKullaniciAdi = QStringLiteral("bench");
    dm.glbBarkodTipi = QStringLiteral("CODE128");
    dm.glbFirmaKodu = QStringLiteral("045");
    // Matching on cinskod updates a K1 row that is already there instead of adding a second one;
    // either way its sonbarkod starts at 0.
    dm.DbWrite.exec(QStringLiteral("update or insert into sss_kr_cins (cinskod, unvan, sonbarkod, barkodayrac) values "
                                   "('K1', 'K1', 0, 12) matching (cinskod)"));
    // every tenth source barcode is taken here: those cards draw a new one
    dm.DbWrite.startTransaction();
    // The barcode formula must stay the same as the source's: YEREL10 takes 8691000010, the
    // barcode of source card M1-10. With n = 1000 that makes 100 clashes.
    for (int i = 0; i < n; i += 10)
        dm.DbWrite.exec(QStringLiteral("insert into sss_kr_stokkart (stokkod, barkod) values (:s, :b)"),
                        {{QStringLiteral("s"), QStringLiteral("YEREL%1").arg(i)},
                         {QStringLiteral("b"), QStringLiteral("869%1").arg(1000000 + i)}});
    dm.DbWrite.commit();

    ModelStokAktarService srv(dm);
    RemoteReader kaynak;
    MemTable mt;
    QStringList olanlar;
    const ModelStokAktarService::Firma f{QStringLiteral("B"), kp.server, kp.database};
    // The listing is timed apart from the transfer and is not part of the ratio. The date passed
    // lies before 2026-03-01, the design date of every source card.
    const double liste = bench::timeIt([&] { srv.listele(kaynak, f, QDate(2026, 1, 1), QStringLiteral("K1"), mt, olanlar); });
    // Every listed row is ticked, because the exit code expects all n cards to be copied.
    for (int r = 0; r < mt.rowCount(); ++r)
        mt.setValue(r, QStringLiteral("Onay"), true);
    ModelStokAktarService::Sonuc sonuc;
    const double ours = bench::timeIt([&] {
        sonuc = srv.aktar(kaynak, {QStringLiteral("K1"), {}, QDate(2026, 1, 1)}, mt);
    });
    // Reading the rows back happens outside both timed parts; they become the input of the plain
    // inserts.
    std::map<QString, QList<QVariantMap>> satirlar = yazilanlar(dm.DbBaglanti);
    // the local cards that were here before are not the copy's
    QList<QVariantMap>& stoklar = satirlar[QStringLiteral("sss_kr_stokkart")];
    // The local cards' codes start with YEREL and the source's with M, so the first letter is
    // enough to tell them apart.
    stoklar.erase(std::remove_if(stoklar.begin(), stoklar.end(),
                                 [](const QVariantMap& r) { return r.value(QStringLiteral("stokkod")).toString().startsWith(u'Y'); }),
                  stoklar.end());
    Dm = nullptr;

    // A second fresh database is needed because the same rows already exist in the one the
    // transfer wrote to.
    talvo::testing::TempCompanyDb bos;
    DbConnection w(QStringLiteral("duz"));
    w.open(bos.params());
    int yazilan = 0;
    const double plain = bench::timeIt([&] {
        w.startTransaction();
        // The map is walked in name order, so sss_kr_modelistasyon is filled before
        // sss_kr_modelkart.
        for (const auto& [tablo, rows] : satirlar) {
            if (rows.isEmpty())
                continue;
            // All rows of a table come from one "select *" and have the same keys, so the first
            // row's names serve as column list and as bind names for the rest.
            const QStringList adlar = rows.first().keys();
            QStringList yer;
            for (const QString& a : adlar)
                yer << QLatin1Char(':') + a;
            // The statement is built once per table and run again for each row with new values.
            SqlQuery q = w.query(QStringLiteral("insert into %1 (%2) values (%3)").arg(tablo, adlar.join(u','), yer.join(u',')));
            for (const QVariantMap& r : rows) {
                q.clearBinds();
                for (const QString& a : adlar)
                    q.bind(a, r.value(a));
                q.exec();
                ++yazilan;
            }
        }
        // The commit is inside the timed part, so its cost counts for the plain side.
        w.commit();
    });
    std::printf("listing %d cards: %8.1f ms\n", mt.rowCount(), liste);
    std::printf("AKTAR of %d cards (%d models, %d barcodes drawn, %d rows): ours %8.1f ms  plain inserts %8.1f ms  "
                "ratio %.2f\n",
                sonuc.stok, sonuc.model, sonuc.yeniBarkod, yazilan, ours, plain, ours / plain);
    // The override is dropped while the file still exists; the temporary directory is deleted when
    // main() returns.
    InstallSettings::setFileForTests({});
    // The exit code depends on the number of cards copied, not on the ratio.
    return sonuc.stok == n ? 0 : 1;
}
