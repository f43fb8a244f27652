// "Eski Fiyatlar" of a sales return line: the account's last ten despatch prices of one stock
// code among 200,000 despatch lines, against the same search written by hand and against plain
// SQL reading those ten rows by their keys. Prints the ratios (earlier prices / plain);
// run: build/bin/bench_satis_iade_eski_fiyat [despatches = 20000]
#include "bench/BenchOrtak.h"
#include "core/Dm.h"
#include "platform/testing/TestDb.h"
#include "sales/SatisSatirService.h"

#include <QCoreApplication>

using namespace talvo;

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    bench::initBench();
    const int belgeler = argc > 1 ? std::max(1000, std::atoi(argv[1])) : 20000;

    talvo::testing::TempCompanyDb company;
    TDm dm;
    dm.DbYolu = company.path();
    dm.Acilis();
    dm.glbKullaniciAdi = QStringLiteral("Talvo");
    Dm = &dm;
    // despatches of 50 accounts, 10 lines each over 500 stock codes
    bench::numbersTable(dm.DbWrite, belgeler);
    dm.DbWrite.startTransaction();
    dm.DbWrite.exec(QStringLiteral(
        "INSERT INTO sss_hr_bassevk (hareketno, carino, parabirimi, tarih, silindi) SELECT b.i + 1, 'M' || "
        "LPAD(MOD(b.i, 50), 4, '0'), IIF(MOD(b.i, 7) = 0, 'USD', 'TL'), DATEADD(-MOD(b.i, 900) DAY TO CURRENT_DATE), "
        "IIF(MOD(b.i, 97) = 0, 1, 0) FROM bench_n b"));
    for (int s = 1; s <= 10; ++s)
        dm.DbWrite.exec(QStringLiteral("INSERT INTO sss_hr_detsevk (hareketno, sirano, stokkod, miktar, birimfiyat, bcode) "
                                       "SELECT b.i + 1, %1, 'S' || MOD(b.i * 10 + %1, 500), 1 + MOD(b.i, 5), 10 + MOD(b.i, "
                                       "13), MOD(b.i, 3) FROM bench_n b")
                            .arg(s));
    dm.DbWrite.commit();
    bench::refreshStatistics(dm.DbWrite);
    std::printf("despatch lines: %d\n", bench::countRows(dm.DbBaglanti, QStringLiteral("select 1 from sss_hr_detsevk")));

    SatisSatirService sv(dm);
    const QString stok = QStringLiteral("S11"), cari = QStringLiteral("M0001");
    const QList<EskiFiyat> ilk = sv.eskiFiyatlar(stok, cari, QStringLiteral("TL"));
    // the plain read: the ten newest rows of the same account and stock code by their keys
    QList<qint64> anahtarlar;
    {
        SqlQuery q = dm.DbBaglanti.query(QStringLiteral(
            "select first 10 d.hareketno from sss_hr_detsevk d join sss_hr_bassevk b on b.hareketno = d.hareketno where "
            "d.stokkod = :s and b.carino = :c and b.parabirimi = 'TL' and b.silindi = 0 order by b.tarih desc"));
        q.bind(QStringLiteral("s"), stok).bind(QStringLiteral("c"), cari).exec();
        while (q.next())
            anahtarlar << q.value(0).toLongLong();
    }
    const int n = 20;
    double e = 0, p = 0, a = 0;
    for (int k = 0; k < n; ++k) {
        e += bench::timeIt([&] { sv.eskiFiyatlar(stok, cari, QStringLiteral("TL")); });
        // the search written by hand: the ten newest lines of the account and stock code
        a += bench::timeIt([&] {
            SqlQuery q = dm.DbBaglanti.query(QStringLiteral(
                "select first 10 b.tarih, d.birimfiyat, d.bcode, b.parabirimi, d.miktar from sss_hr_detsevk d join "
                "sss_hr_bassevk b on b.hareketno = d.hareketno where d.stokkod = :s and b.carino = :c and "
                "b.parabirimi = 'TL' and b.silindi = 0 order by b.tarih desc"));
            q.bind(QStringLiteral("s"), stok).bind(QStringLiteral("c"), cari).exec();
            while (q.next()) {
            }
        });
        p += bench::timeIt([&] {
            SqlQuery q = dm.DbBaglanti.query(QStringLiteral(
                "select b.tarih, d.birimfiyat, d.bcode, b.parabirimi, d.miktar from sss_hr_detsevk d join sss_hr_bassevk "
                "b on b.hareketno = d.hareketno where d.hareketno = :h and d.stokkod = :s"));
            for (qint64 h : anahtarlar) {
                q.bind(QStringLiteral("h"), h).bind(QStringLiteral("s"), stok).exec();
                while (q.next()) {
                }
            }
        });
    }
    std::printf("earlier prices of one stock code for one account (%lld rows)  screen %7.3f ms  plain search %7.3f ms  "
                "ratio %.2f\n",
                static_cast<long long>(ilk.size()), e / n, a / n, e / a);
    std::printf("  the same ten rows read by their keys %7.3f ms  ratio %.2f\n", p / n, e / p);
    Dm = nullptr;
    return ilk.size() == 10 ? 0 : 1;
}
