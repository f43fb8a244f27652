/*
 * Fills a company database with a year of generated cards, stock documents, invoices, ledger rows
 * and cheques, using INSERT ... SELECT over the number table bench_n. yilSirketiniAc opens the
 * company and, when no grown one is named, demoyuBuyut updates the schema and calls yilVerisiYaz.
 * The stages run in a fixed order, because documents use the codes of the cards and the ledger is
 * summed from the invoices. Values are arithmetic on the row number, not random, so one scale
 * gives the same pattern again, with dates counted back from today.
 */
#include "bench/YilVerisi.h"

#include "bench/BenchOrtak.h"
#include "core/Dm.h"
#include "schema/SchemaUpdater.h"

#include <algorithm>
#include <cmath>

namespace talvo::bench {

namespace {

// The rates of the grown documents: TL amounts are divided by them for the other columns.
const char* const kUsd = "32.5";
// Kept as text because the rates are spliced into the SQL as decimal literals.
const char* const kEur = "35.1";
const char* const kGbp = "41.0";
// Cheque bordros are numbered far past what a bordro counter draws in a working year.
constexpr qint64 kCekBordroTabani = 900000000;

// The numbers 0 .. n-1 as `i` over bench_n squared.
QString sira(int n)
{
    // Supplies both FROM and WHERE, so a caller may append " and ..." but no second WHERE. With 0
    // .. 999 in bench_n each number comes once: a.i = 2 and b.i = 345 give 2345. The pairs end at
    // 999999, which caps n at a million rows.
    return QStringLiteral("FROM bench_n a CROSS JOIN bench_n b WHERE a.i * 1000 + b.i < %1").arg(n);
}

// Valid only in a statement that ends in sira(), which defines a and b. The parentheses let
// callers append a factor such as " * 7" to the whole sum.
const QString kI = QStringLiteral("(a.i * 1000 + b.i)");

// Takes the larger of the table's maximum and the counter, since either can be ahead: rows may
// have been written past the counter, or drawn numbers never stored. With neither present the
// result is 0 and numbering starts at 1.
qint64 sonNo(DbConnection& db, const QString& tablo, const QString& kolon, const QString& sayac)
{
    const qint64 enBuyuk = db.scalar(QStringLiteral("select coalesce(max(%1), 0) from %2").arg(kolon, tablo)).toLongLong();
    const qint64 sayacta =
        db.scalar(QStringLiteral("select coalesce(max(referans), 0) from referanslar where tabloadi = :t"),
                  {{QStringLiteral("t"), sayac}})
            .toLongLong();
    return std::max(enBuyuk, sayacta);
}

// The counter moved to the table's largest number, never back.
void sayaciIlerlet(DbConnection& db, const QString& sayac, const QString& tablo, const QString& kolon)
{
    // With a table maximum of 1500, a counter at 1200 is raised to 1500, one at 2000 matches but
    // stays, and a missing one is inserted. Call it after the rows are written: an empty table
    // would give a null maximum.
    db.exec(QStringLiteral("merge into referanslar r using (select cast(:t as varchar(50)) t, max(%1) m from %2) s "
                           "on r.tabloadi = s.t when matched and coalesce(r.referans, 0) < s.m then update set "
                           "referans = s.m when not matched then insert (tabloadi, referans, aciklama) values (s.t, "
                           "s.m, '')")
                .arg(kolon, tablo),
            {{QStringLiteral("t"), sayac}});
}

// An account of the grown set by a number: nine in ten customers ("M"), else suppliers.
QString cariNo(const QString& n, int musteri, int satici)
{
    // The last digit picks the kind and the remainder picks the card. With 90 customers and 10
    // suppliers, 12 gives MY00012 and 29 gives SY00009. Both counts are divisors and must not be
    // 0.
    return QStringLiteral("IIF(MOD(%1, 10) = 9, 'SY' || LPAD(MOD(%1, %3), 5, '0'), 'MY' || LPAD(MOD(%1, %2), 5, '0'))")
        .arg(n)
        .arg(musteri)
        .arg(satici);
}

QString stokKodu(const QString& n, int stok)
{
    // The remainder keeps any number on a written card, provided stok is the count the cards were
    // made with. Four digits hold codes up to YS9999.
    return QStringLiteral("'YS' || LPAD(MOD(%1, %2), 4, '0')").arg(n).arg(stok);
}

// A date of the last year, by a number.
QString gun(const QString& n)
{
    // Goes 0 to 364 days back: number 0 is today, 729 is 364 days ago and 730 is today again.
    return QStringLiteral("DATEADD(-MOD(%1, 365) DAY TO CURRENT_DATE)").arg(n);
}

} // namespace

// Each count is scaled, rounded and kept at 1 or more, because several of them later serve as
// divisors in MOD. The minimums that depend on another count come after the loop, so they see
// scaled values.
YilOlcusu YilOlcusu::olcekli(double olcek)
{
    YilOlcusu o;
    for (int* x : {&o.stokKarti, &o.cari, &o.defter, &o.hareketSatiri, &o.cek, &o.fatura})
        *x = std::max(1, int(std::lround(*x * olcek)));
    // a despatch's 20 lines need a document, an account needs a customer and a supplier
    o.hareketSatiri = std::max(o.hareketSatiri, 60);
    // Ten accounts split into nine customers and one supplier in yilVerisiYaz.
    o.cari = std::max(o.cari, 10);
    // The ledger takes one row per invoice first, so the remainder for payments must not go
    // negative.
    o.defter = std::max(o.defter, o.fatura);
    return o;
}

QString yilDeposu(DbConnection& db)
{
    // Takes the lowest code. Without a warehouse it returns MERKEZ, which yilVerisiYaz then
    // creates.
    const QString d = db.scalar(QStringLiteral("select first 1 depokod from sss_kr_depo order by depokod")).toString();
    return d.isEmpty() ? QStringLiteral("MERKEZ") : d.trimmed();
}

// Meant to run once per company: document numbers continue from what is there, but the card codes
// start again at 0 and a second run would repeat them, as it would the cheque bordro numbers. The
// stages commit separately, so a failure leaves the earlier ones in place.
void yilVerisiYaz(DbConnection& db, const YilOlcusu& o)
{
    numbersTable(db, 1000);
    const QString depo = yilDeposu(db);
    if (db.scalar(QStringLiteral("select count(*) from sss_kr_depo where depokod = :d"), {{QStringLiteral("d"), depo}})
            .toInt() == 0)
        db.exec(QStringLiteral("insert into sss_kr_depo (depokod, unvan, flgaktif) values (:d, 'Merkez Depo', 1)"),
                {{QStringLiteral("d"), depo}});
    const QVariantMap d{{QStringLiteral("depo"), depo}};
    // Integer division gives nine tenths to customers and the rest to suppliers: 15 accounts make
    // 13 and 2.
    const int musteri = std::max(1, o.cari * 9 / 10), satici = std::max(1, o.cari - musteri);

    // stock cards, a critical level for every third in the first warehouse
    db.startTransaction();
    db.exec(QStringLiteral("insert into sss_kr_stokkart (stokkod, modelkod, unvan, cinskod) select %1, 'YM' || "
                           "LPAD(MOD(%2, 300), 3, '0'), 'Ürün ' || %2, 'T' %3")
                .arg(stokKodu(kI, o.stokKarti), kI, sira(o.stokKarti)));
    // The last condition extends the WHERE from sira(). Levels run from 20 to 80; card 9 gets 20 +
    // 2 * 10 = 40.
    db.exec(QStringLiteral("insert into sss_pr_kritik (cinskod, stokkod, depokod, miktar) select 'T', %1, :depo, "
                           "20 + MOD(%2, 7) * 10 %3 and MOD(%2, 3) = 0")
                .arg(stokKodu(kI, o.stokKarti), kI, sira(o.stokKarti)),
            d);
    db.commit();

    // accounts: each currency in turn, on the pre-accounting account of the company's first
    // customer and supplier, so that a save to them posts as to any other
    db.startTransaction();
    // Customers and suppliers share card numbers and differ by kebir; documents put M or S in
    // front, so customer card Y00012 is MY00012 there. The subquery skips cards starting with Y,
    // so the account comes from a card that was there before. It is null when there is none.
    const auto kartlar = [&](const char* kebir, const char* harf, int n) {
        db.exec(QStringLiteral("insert into om_kr_mskart (kebir, kartno, unvan, defaultpb, aktif, yetkili, adres, il, "
                               "semt, vergino, vergidaire, onmhshesapno) select '%1', 'Y' || LPAD(%2, 5, '0'), "
                               "'%3 ' || %2, CASE MOD(%2, 10) WHEN 6 THEN 'USD' WHEN 7 THEN 'USD' WHEN 8 THEN 'EUR' "
                               "WHEN 9 THEN 'EUR' ELSE 'TL' END, 1, 'Yetkili ' || MOD(%2, 97), 'Cadde ' || MOD(%2, 500) "
                               "|| ' No ' || MOD(%2, 40), 'İSTANBUL', 'Semt ' || MOD(%2, 30), LPAD(%2, 10, '7'), "
                               "'VD ' || MOD(%2, 20), (select first 1 onmhshesapno from om_kr_mskart where kebir = '%1' "
                               "and onmhshesapno is not null and kartno not starting with 'Y') %4")
                    .arg(QLatin1String(kebir), kI, QLatin1String(harf), sira(n)));
    };
    kartlar("120", "Müşteri", musteri);
    kartlar("320", "Satıcı", satici);
    db.commit();

    // despatches (half the movement lines), receipts (two fifths) and sales returns, 20 lines each
    struct Belge {
        const char *bas, *det, *sayac;
        double pay;
        bool musteri;
    };
    // The shares add up to 1. Receipts and sales returns draw on the same counter, so their number
    // ranges must not overlap although they live in different tables.
    const Belge belgeler[] = {{"sss_hr_bassevk", "sss_hr_detsevk", "SevkHareketNo", 0.5, true},
                              {"sss_hr_basmalgiris", "sss_hr_detmalgiris", "MalGirisHareketNo", 0.4, false},
                              {"sss_hr_bassevkiade", "sss_hr_detsevkiade", "MalGirisHareketNo", 0.1, true}};
    for (const Belge& b : belgeler) {
        // Rounded per kind, with at least one document: 60 lines give 2, 1 and 1 documents, which
        // is 80 lines rather than 60.
        const int adet = std::max(1, int(std::lround(o.hareketSatiri * b.pay / 20)));
        // Marks the boundary between old and new documents. The line insert below selects headers
        // above it, so existing documents get no extra lines.
        const qint64 ilk = sonNo(db, QLatin1String(b.bas), QStringLiteral("hareketno"), QLatin1String(b.sayac));
        const QString cari = b.musteri ? QStringLiteral("'MY' || LPAD(MOD(%1, %2), 5, '0')").arg(kI).arg(musteri)
                                       : QStringLiteral("'SY' || LPAD(MOD(%1, %2), 5, '0')").arg(kI).arg(satici);
        db.startTransaction();
        db.exec(QStringLiteral("insert into %1 (hareketno, carino, depokod, parabirimi, tarih, silindi, kur1, kur2, kur3) "
                               "select %2 + 1 + %3, %4, :depo, 'TL', %5, 0, %6, %7, %8 %9")
                    .arg(QLatin1String(b.bas), QString::number(ilk), kI, cari, gun(kI), QLatin1String(kUsd),
                         QLatin1String(kEur), QLatin1String(kGbp), sira(adet)),
                d);
        // Factors 7 and 131 spread the lines of a document over the stock cards. The price depends
        // on the document alone: number 41 sells at 10 + 1 = 11 on all its lines.
        db.exec(QStringLiteral("insert into %1 (hareketno, sirano, stokkod, modelkod, miktar, parabirimi, birimfiyat) "
                               "select h.hareketno, s.i + 1, %2, 'YM' || LPAD(MOD(h.hareketno + s.i, 300), 3, '0'), "
                               "%3, 'TL', 10 + MOD(h.hareketno, 40) from %4 h cross join bench_n s where s.i < 20 and "
                               "h.hareketno > %5")
                    .arg(QLatin1String(b.det), stokKodu(QStringLiteral("(h.hareketno * 7 + s.i * 131)"), o.stokKarti),
                         b.musteri ? QStringLiteral("1 + MOD(h.hareketno + s.i, 3)")
                                   : QStringLiteral("2 + MOD(h.hareketno + s.i, 4)"),
                         QLatin1String(b.bas), QString::number(ilk)));
        db.commit();
        // Must run before the next turn of the loop: the sales returns read the counter that the
        // receipts have just moved.
        sayaciIlerlet(db, QLatin1String(b.sayac), QLatin1String(b.bas), QStringLiteral("hareketno"));
    }

    // invoices of four lines: sales, purchases and sales returns; one in five in USD
    const qint64 ilkFatura = sonNo(db, QStringLiteral("om_hr_basfatura"), QStringLiteral("sistemno"),
                                   QStringLiteral("FaturaSistemNo"));
    db.startTransaction();
    // The type and the account use the same row number, so a number ending in 9 gives a purchase
    // invoice and, through cariNo, a supplier. Of twenty invoices two are AF, one is SI and
    // seventeen are SF.
    db.exec(QStringLiteral("insert into om_hr_basfatura (sistemno, faturano, tip, tarih, carino, aciklama, "
                           "flgonmhsetkilemesin, silindi, kur1, kur2, kur3, fb_musteri) select %1 + 1 + %2, 'YF' || "
                           "LPAD(%2, 7, '0'), CASE WHEN MOD(%2, 10) = 9 THEN 'AF' WHEN MOD(%2, 20) = 3 THEN 'SI' "
                           "ELSE 'SF' END, %3, %4, 'Fatura ' || %2, '0', 0, %5, %6, %7, '' %8")
                .arg(QString::number(ilkFatura), kI, gun(kI), cariNo(kI, musteri, satici), QLatin1String(kUsd),
                     QLatin1String(kEur), QLatin1String(kGbp), sira(o.fatura)));
    // Quantities run from 1 to 4 at one price per invoice. Number 111 has price 36, line amounts
    // 36, 72, 108 and 144, and with 20 percent tax a total of 432, which the ledger sums up below.
    db.exec(QStringLiteral("insert into om_hr_detfatura (sistemno, stokkod, miktar, birimfiyat, tutar, kdvoran, kdvtutar, "
                           "tcode, parabirimi) select f.sistemno, %1, 1 + s.i, 25 + MOD(f.sistemno, 50), (1 + s.i) * (25 "
                           "+ MOD(f.sistemno, 50)), 20, (1 + s.i) * (25 + MOD(f.sistemno, 50)) * 0.2, 0, "
                           "IIF(MOD(f.sistemno, 5) = 0, 'USD', 'TL') from om_hr_basfatura f cross join bench_n s where "
                           "s.i < 4 and f.sistemno > %2")
                .arg(stokKodu(QStringLiteral("(f.sistemno * 3 + s.i)"), o.stokKarti), QString::number(ilkFatura)));
    db.commit();
    sayaciIlerlet(db, QStringLiteral("FaturaSistemNo"), QStringLiteral("om_hr_basfatura"), QStringLiteral("sistemno"));

    // the ledger: a row per invoice (state 1), then payments and collections (state 2)
    const qint64 ilkDefter = sonNo(db, QStringLiteral("om_hr_carihareket"), QStringLiteral("hareketno"),
                                   QStringLiteral("CariHareket"));
    // Yields ten values in the order of the last ten columns of defterKolonlari: the plain pair,
    // then TL, USD, EUR and GBP. An amount of 650 becomes 20 in USD. Both arguments must be closed
    // expressions, since a division follows them.
    const auto sutunlar = [](const QString& borc, const QString& alacak) {
        return QStringLiteral("%1, %2, %1, %2, %1 / %3, %2 / %3, %1 / %4, %2 / %4, %1 / %5, %2 / %5")
            .arg(borc, alacak, QLatin1String(kUsd), QLatin1String(kEur), QLatin1String(kGbp));
    };
    const QString defterKolonlari = QStringLiteral(
        "hareketno, carino, tarih, tip, drm, aciklama, karsiliksiz, parabirimi, dparabirimi, kur, origintablo, originid, "
        "silindi, borc, alacak, dborc_tl, dalacak_tl, dborc_usd, dalacak_usd, dborc_eur, dalacak_eur, dborc_gbp, "
        "dalacak_gbp");
    db.startTransaction();
    // Ledger numbers run parallel to invoice numbers: with ilkDefter 500 and ilkFatura 200,
    // invoice 201 gets row 501. Sales invoices go to borc, purchases and returns to alacak.
    db.exec(QStringLiteral("insert into om_hr_carihareket (%1) select %2 + f.sistemno - %3, f.carino, f.tarih, f.tip, "
                           "'1', f.aciklama, '0', 'TL', 'TL', 1, 'FATURA', f.sistemno, 0, %4 from om_hr_basfatura f "
                           "join (select sistemno, sum(tutar + kdvtutar) t from om_hr_detfatura where sistemno > %3 group "
                           "by sistemno) l on l.sistemno = f.sistemno where f.sistemno > %3")
                .arg(defterKolonlari, QString::number(ilkDefter), QString::number(ilkFatura),
                     sutunlar(QStringLiteral("IIF(f.tip = 'SF', l.t, 0)"), QStringLiteral("IIF(f.tip = 'SF', 0, l.t)"))));
    const int odeme = o.defter - o.fatura;
    if (odeme > 0) {
        // Continues right behind the invoice rows: after 500 and 100 invoices, which took 501 to
        // 600, payments start at 601. This relies on the invoices being numbered without gaps.
        const qint64 ilkOdeme = ilkDefter + o.fatura + 1;
        db.exec(QStringLiteral("insert into om_hr_carihareket (%1) select %2 + %3, %4, %5, 'TAHSILAT', '2', 'Ödeme ' || "
                               "%3, '0', 'TL', 'TL', 1, 'KASA', %3, 0, %6 %7")
                    .arg(defterKolonlari, QString::number(ilkOdeme), kI, cariNo(kI + QStringLiteral(" * 7"), musteri, satici),
                         gun(kI),
                         sutunlar(QStringLiteral("IIF(MOD(%1, 10) = 9, 100 + MOD(%1, 900), 0)").arg(kI),
                                  QStringLiteral("IIF(MOD(%1, 10) = 9, 0, 100 + MOD(%1, 900))").arg(kI)),
                         sira(odeme)));
    }
    db.commit();
    sayaciIlerlet(db, QStringLiteral("CariHareket"), QStringLiteral("om_hr_carihareket"), QStringLiteral("hareketno"));

    // cheques received from customers, ten to a bordro
    const int bordro = std::max(1, o.cek / 10);
    db.startTransaction();
    db.exec(QStringLiteral("insert into om_hr_bascek (bordrono, cektip, tarih, geldigikartno, parabirimi, drm, silindi) "
                           "select %1 + %2, 0, %3, 'MY' || LPAD(MOD(%2, %4), 5, '0'), 'TL', '1', 0 %5")
                .arg(QString::number(kCekBordroTabani), kI, gun(kI), QString::number(musteri), sira(bordro)));
    // The first bordro has the base number itself, hence >= here. Bordro 900000012 with s.i = 3
    // gives cheque 0000123, due 51 days after the bordro, over 2200.
    db.exec(QStringLiteral("insert into om_hr_detcekgiris (bordrono, sirano, belgeno, sonbordrono, vade, tutar) select "
                           "c.bordrono, s.i + 1, LPAD(MOD(c.bordrono, 100000) * 10 + s.i, 7, '0'), c.bordrono, c.tarih + 30 + s.i * 7, 1000 + MOD(c.bordrono, 50) * 100 from om_hr_bascek c "
                           "cross join bench_n s where s.i < 10 and c.bordrono >= %1")
                .arg(kCekBordroTabani));
    db.commit();

    // Dropped after the last insert that reads it, so the helper table does not stay in the
    // company. Statistics come last to cover the new rows.
    db.exec(QStringLiteral("drop table bench_n"));
    refreshStatistics(db);
}

void demoyuBuyut(DbConnection& db, double olcek)
{
    const YilOlcusu o = YilOlcusu::olcekli(olcek);
    // The measured time includes both schema updates, which must precede the writing.
    const double t = timeIt([&] {
        SchemaUpdater::update(db, SchemaKind::Company);
        SchemaUpdater::update(db, SchemaKind::Demo);
        yilVerisiYaz(db, o);
    });
    // Prints the scaled targets, not counted rows; rounding to whole documents and bordros can
    // make the real numbers differ.
    std::printf("demo company grown by %d stock cards, %d accounts, %d ledger rows, %d movement lines, %d cheques, "
                "%d invoices in %.1f s\n",
                o.stokKarti, o.cari, o.defter, o.hareketSatiri, o.cek, o.fatura, t / 1000);
}

void yilSirketiniAc(TDm& dm, const QString& hazir, const QString& bos, double olcek)
{
    // An already grown company is used as it is, apart from its schema update, and olcek then has
    // no effect. Otherwise the database at bos is grown in place.
    dm.DbYolu = hazir.isEmpty() ? bos : hazir;
    dm.Acilis();
    if (hazir.isEmpty())
        demoyuBuyut(dm.DbWrite, olcek);
    else
        SchemaUpdater::update(dm.DbWrite, SchemaKind::Company);   // grown by an earlier build
    dm.ReConn_to_DB();
}

} // namespace talvo::bench
