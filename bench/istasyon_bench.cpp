// Station movements: saving a movement of 200 lines taken from 200 production-order lines
// through the station-movement service, against the same inserts and increments as plain
// prepared statements; and the subcontract approval list over 50,000 station lines of which
// 5,000 wait, against the same grouped SELECT alone. Prints both ratios.
// Run: build/bin/bench_istasyon [saves = 5] [station movements of the list = 10000]
#include "bench/BenchOrtak.h"
#include "core/Dm.h"
#include "platform/MemTable.h"
#include "platform/testing/TestDb.h"
#include "production/FasonOnay.h"
#include "production/IstasyonHareketService.h"

#include <QCoreApplication>

using namespace talvo;
using namespace talvo::bench;

namespace {

// Used both for the lines of an order and for the lines of a movement, so every movement line
// finds its order line. It cannot exceed 1000, the size of the numbers table that emirler reads.
constexpr int kSatir = 200;

void emirler(DbConnection& db, qint64 ilk, int adet)
{
    db.startTransaction();
    for (qint64 e = ilk; e < ilk + adet; ++e) {
        db.exec(QStringLiteral("INSERT INTO tek_hr_basuretimemri (uretimemrino, silindi, aciklama) VALUES (%1, 0, '')").arg(e));
        db.exec(QStringLiteral("INSERT INTO tek_hr_deturetimemri (uretimemrino, sirano, stokkod, miktar, bmiktar) "
                               "SELECT %1, i + 1, 'STK', 1000, 0 FROM bench_n WHERE i < %2")
                    .arg(e)
                    .arg(kSatir));
    }
    db.commit();
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    initBench();
    talvo::testing::TempCompanyDb company;
    TDm dm;
    dm.openConnections(company.params());
    dm.glbKullaniciAdi = QStringLiteral("bench");
    numbersTable(dm.DbWrite, 1000);
    dm.DbWrite.exec(QStringLiteral("INSERT INTO sss_kr_cins (cinskod, unvan) VALUES ('K', 'K')"));
    dm.DbWrite.exec(QStringLiteral("INSERT INTO sss_kr_stokkart (stokkod, modelkod, unvan, cinskod) VALUES ('STK', 'M', 'Stok', 'K')"));
    // At least one round, because the averages below divide by this number.
    const int tur = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    // The upper limit of 99 keeps the list's movement numbers between 100000 and 198999, inside
    // the range by which the line insert further down picks its headers.
    const int binler = argc > 2 ? std::clamp(std::atoi(argv[2]) / 1000, 1, 99) : 10;
    // Orders 1 and 2 serve the warming saves and each round takes two more. Five rounds need 12
    // orders, the last one used by elle in the fifth round.
    emirler(dm.DbWrite, 1, 2 * tur + 2);
    refreshStatistics(dm.DbWrite);
    dm.FillStokKodList();

    IstasyonHareketService sv(dm, 132500, true);
    // Builds a movement that takes 2 pieces at 1.5 from each line of the given order. elle has the
    // same quantity and price written into its SQL, so a change here needs one there.
    auto hareket = [](qint64 emir) {
        IstasyonHareketi h;
        h.cinsKod = QStringLiteral("K");
        h.istasyon = QStringLiteral("DIKIM");
        h.fasoncu = QStringLiteral("F1");
        h.pb = QStringLiteral("TL");
        h.tarih = QDate::currentDate();
        for (int s = 1; s <= kSatir; ++s) {
            IstasyonSatiri l;
            l.siraNo = s;
            l.stokKod = QStringLiteral("STK");
            l.miktar = 2;
            l.birimFiyat = 1.5;
            l.pb = QStringLiteral("TL");
            l.oKaynak = QStringLiteral("U-%1-%2").arg(emir, 8, 10, QLatin1Char('0')).arg(s, 4, 10, QLatin1Char('0'));
            l.uId = emir;
            l.uSiraNo = s;
            h.satirlar << l;
        }
        return h;
    };
    // the same rows by hand: one prepared insert, one prepared increment, one header touch per line
    auto elle = [&](qint64 emir, qint64 no) {
        // One transaction holds 601 statements: three for each of the 200 lines, and the header.
        dm.writeTransaction([&] {
            // The amount 3 is 2 pieces times 1.5.
            SqlQuery ins = dm.DbWrite.query(QStringLiteral(
                "INSERT INTO tek_hr_detistasyonhareket (hareketno, sirano, stokkod, miktar, birimfiyat, tutar, "
                "okaynakhareketno, kaynakhareketno) VALUES (:h, :s, 'STK', 2, 1.5, 3, :o, :k)"));
            SqlQuery art = dm.DbWrite.query(QStringLiteral(
                "UPDATE tek_hr_deturetimemri SET bmiktar = bmiktar + 2 WHERE uretimemrino = :e AND sirano = :s"));
            // Sets the column to its own value: the data stays as it is, but the header row is
            // still written once per line, and that cost is part of the comparison.
            SqlQuery bas = dm.DbWrite.query(
                QStringLiteral("UPDATE tek_hr_basuretimemri SET aciklama = aciklama WHERE uretimemrino = :e"));
            for (int s = 1; s <= kSatir; ++s) {
                ins.clearBinds();
                art.clearBinds();
                bas.clearBinds();
                ins.bind(QStringLiteral("h"), no).bind(QStringLiteral("s"), s);
                ins.bind(QStringLiteral("o"), QStringLiteral("U-%1-%2").arg(emir, 8, 10, QLatin1Char('0')).arg(s, 4, 10, QLatin1Char('0')));
                ins.bind(QStringLiteral("k"), QStringLiteral("I-%1-%2").arg(no, 8, 10, QLatin1Char('0')).arg(s, 4, 10, QLatin1Char('0')));
                ins.exec();
                art.bind(QStringLiteral("e"), emir).bind(QStringLiteral("s"), s).exec();
                bas.bind(QStringLiteral("e"), emir).exec();
            }
            // The header follows its lines, which works as long as no constraint demands that the
            // header exist first.
            dm.DbWrite.exec(QStringLiteral("INSERT INTO tek_hr_basistasyonhareket (hareketno, silindi) VALUES (:h, 0)"),
                            {{QStringLiteral("h"), no}});
        });
    };
    // warm both, then time `tur` saves each on orders of their own
    IstasyonHareketi ilk = hareket(1);
    sv.kaydet(ilk, true);
    try {
        elle(2, 900000);
    } catch (const Error& e) {
        std::fprintf(stderr, "elle: %s\n", qPrintable(e.message()));
        return 1;
    }
    double tServis = 0, tElle = 0;
    // Round 0 uses orders 3 and 4, round 1 uses 5 and 6, so neither side draws on an order already
    // touched. The movement is built before the timer starts.
    for (int i = 0; i < tur; ++i) {
        IstasyonHareketi h = hareket(3 + 2 * i);
        tServis += timeIt([&] { sv.kaydet(h, true); });
        tElle += timeIt([&] { elle(4 + 2 * i, 900001 + i); });
    }
    std::printf("%-52s service %8.1f ms  plain %8.1f ms  ratio %.2f\n", "save of 200 lines from 200 order lines",
                tServis / tur, tElle / tur, tServis / tElle);

    // the approval list
    dm.DbWrite.startTransaction();
    // Of every thousand movements 100 get fasononay 1. Dates reach back 29 days at most: b.i = 10
    // is a waiting movement of ten days ago at F10.
    dm.DbWrite.exec(QStringLiteral("INSERT INTO tek_hr_basistasyonhareket (hareketno, tarih, istasyonno, fasoncukod, "
                                   "fasononay, silindi) SELECT 100000 + a.i * 1000 + b.i, CURRENT_DATE - MOD(b.i, 30), "
                                   "'DIKIM', 'F' || MOD(b.i, 20), IIF(MOD(b.i, 10) = 0, 1, 0), 0 FROM bench_n a CROSS "
                                   "JOIN bench_n b WHERE a.i < %1")
                        .arg(binler));
    // Prices alternate between 1.25 and 2.25, so a movement's five lines form two price groups, of
    // three lines and of two. The number range keeps out the movements from 900000 up that elle
    // wrote.
    dm.DbWrite.exec(QStringLiteral("INSERT INTO tek_hr_detistasyonhareket (hareketno, sirano, miktar, birimfiyat, tutar, "
                                   "parabirimi) SELECT h.hareketno, n.i + 1, 3, 1.25 + MOD(n.i, 2), 4, 'TL' FROM "
                                   "tek_hr_basistasyonhareket h CROSS JOIN bench_n n WHERE h.hareketno BETWEEN 100000 AND 199999 AND n.i < 5"));
    dm.DbWrite.commit();
    refreshStatistics(dm.DbWrite);
    // Grouping by price gives two rows per waiting movement. With the default of 10 thousand
    // movements, 1000 are waiting and 2000 rows come back.
    const QString grouped = QStringLiteral(
        "Select h.tarih, h.hareketno, h.istasyonno, h.fasoncukod, d.parabirimi, sum(d.miktar), d.birimfiyat, "
        "sum(d.tutar) From tek_hr_basistasyonhareket h Join tek_hr_detistasyonhareket d On d.hareketno=h.hareketno "
        "Where h.fasononay=1 and coalesce(h.silindi, 0)=0 and h.tarih between :b and :e Group By h.tarih, h.hareketno, "
        "h.istasyonno, h.fasoncukod, d.parabirimi, d.birimfiyat Order By h.hareketno, d.parabirimi, d.birimfiyat");
    // Forty days back covers every date written above, so the period leaves out no waiting
    // movement.
    const QDate bit = QDate::currentDate(), bas = bit.addDays(-40);
    MemTable mt;
    mt.addField(QStringLiteral("Onay"), QMetaType(QMetaType::Bool));
    mt.addField(QStringLiteral("Tarih"), QMetaType(QMetaType::QDate));
    mt.addField(QStringLiteral("HareketNo"), QMetaType(QMetaType::LongLong));
    for (const char* f : {"Istasyon", "Fasoncu", "ParaBirimi"})
        mt.addField(QLatin1String(f));
    for (const char* f : {"Miktar", "BirimFiyat", "Tutar"})
        mt.addField(QLatin1String(f), QMetaType(QMetaType::Double));
    FasonOnayService onay(dm);
    long satir = 0;
    auto liste = [&] { return timeIt([&] { onay.liste(bas, bit, mt); }); };
    auto yalin = [&] {
        return timeIt([&] {
            SqlQuery q = dm.DbBaglanti.query(grouped);
            q.bind(QStringLiteral("b"), bas).bind(QStringLiteral("e"), bit).exec();
            while (q.next())
                ++satir;
        });
    };
    liste();
    yalin();
    // Drops the rows counted while warming, so that after the loop satir holds the rows of exactly
    // five reads.
    satir = 0;
    double tListe = 0, tYalin = 0;
    for (int i = 0; i < 5; ++i) {
        tListe += liste();
        tYalin += yalin();
    }
    // Both figures count lines, five to a movement: a thousand movements make 5000 lines, and
    // their 100 waiting ones make 500.
    std::printf("approval list over %d lines, %d waiting           list %8.1f ms  SELECT %8.1f ms  ratio %.2f (%d rows)\n",
                binler * 5000, binler * 500, tListe / 5, tYalin / 5, tListe / tYalin, mt.rowCount());
    // satir covers five reads while mt holds one list, hence the factor: 2000 rows in mt call for
    // 10000. An empty list fails too, since zero would otherwise equal zero.
    return mt.rowCount() > 0 && satir == 5L * mt.rowCount() ? 0 : 1;
}
