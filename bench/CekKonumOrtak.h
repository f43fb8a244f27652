#pragma once
// What the cheque list benches share: `count` position rows of count / 5 bordros in four
// currencies with their rates, three position words, forty current accounts and 360 bank
// branches; one bordro in fifty deleted, one row in four retired.
#include "bench/BenchOrtak.h"

namespace talvo::bench {

inline void cekKonumlariYaz(DbConnection& db, int count)
{
    numbersTable(db, 1000);
    const int bordros = std::max(1, count / 5);
    db.startTransaction();
    db.exec(QStringLiteral("INSERT INTO om_hr_bascek (bordrono, cektip, tarih, geldigikartno, gittigikartno, parabirimi, "
                           "karsiliksiz, drm, silindi, kur1, kur2, kur3) "
                           "SELECT a.i * 1000 + b.i + 1, MOD(b.i, 11), DATE '2025-01-01' + MOD(b.i, 300), 'M' || MOD(a.i, 90), "
                           "'101.01.' || LPAD(MOD(b.i, 40), 5, '0'), DECODE(MOD(b.i, 4), 0, 'TL', 1, 'USD', 2, 'EUR', 'GBP'), "
                           "'0', '1', IIF(MOD(b.i, 50) = 0, 1, 0), 32, 35, 40 "
                           "FROM bench_n a CROSS JOIN bench_n b WHERE a.i <= %1 / 1000 and a.i * 1000 + b.i < %1")
                .arg(bordros));
    db.exec(QStringLiteral("INSERT INTO om_hr_detcekgiris (bordrono, sirano, belgeno, cekno, bk, sk, tutar, vade, sonyerno, "
                           "sonyerhesapno, sonbordrono, sondurum) SELECT MOD(a.i * 1000 + b.i, %1) + 1, "
                           "(a.i * 1000 + b.i) / %1 + 1, 'M' || (a.i * 1000 + b.i), b.i, MOD(a.i, 12) + 10, MOD(b.i, 30), 100 + b.i, "
                           "DATE '2025-06-01' + MOD(a.i, 200), DECODE(MOD(a.i, 3), 0, 'PORTFOY', 1, 'BANKA', 'CARI'), "
                           "'101.01.' || LPAD(MOD(b.i, 40), 5, '0'), MOD(a.i * 1000 + b.i, %1) + 1, IIF(MOD(b.i, 4) = 0, 0, 1) "
                           "FROM bench_n a CROSS JOIN bench_n b WHERE a.i <= %2 / 1000 and a.i * 1000 + b.i < %2")
                .arg(bordros)
                .arg(count));
    db.commit();
    refreshStatistics(db);
}

} // namespace talvo::bench
