#pragma once
// What the benchmarks share: timing, the environment of a run and the set-wise filling of
// movement tables from a table of 1000 numbers.
#include "platform/Database.h"

#include <QElapsedTimer>
#include <QStringList>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <utility>
#include <vector>

namespace talvo::bench {

inline double timeIt(const std::function<void()>& fn)
{
    QElapsedTimer t;
    t.start();
    fn();
    return double(t.nsecsElapsed()) / 1e6;
}

// The build's Firebird root and test template unless the caller chose others; the driver's
// note on every SET STATISTICS is not a result.
inline void initBench()
{
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& msg) {
        if (!msg.startsWith(QStringLiteral("numRowsAffected")))
            std::fprintf(stderr, "%s\n", qPrintable(msg));
    });
    if (qEnvironmentVariableIsEmpty("TALVO_FIREBIRD_ROOT"))
        qputenv("TALVO_FIREBIRD_ROOT", TALVO_BUILD_FIREBIRD_ROOT);
    if (qEnvironmentVariableIsEmpty("TALVO_TEMPLATE_DB"))
        qputenv("TALVO_TEMPLATE_DB", TALVO_BUILD_TEST_TEMPLATE);
    initFirebirdEnvironment(QString());
}

// bench_n (i) holding 0 .. n-1: rows are made from it set-wise, none crosses the driver.
inline void numbersTable(DbConnection& db, int n)
{
    db.exec(QStringLiteral("CREATE TABLE bench_n (i INTEGER)"));
    // one statement: a thousand numbers by recursion (its depth is bounded), squared
    db.exec(QStringLiteral("INSERT INTO bench_n (i) WITH RECURSIVE r (i) AS (SELECT 0 FROM rdb$database UNION ALL "
                           "SELECT i + 1 FROM r WHERE i < 999) SELECT a.i * 1000 + b.i FROM r a CROSS JOIN r b "
                           "WHERE a.i <= %1 / 1000 AND a.i * 1000 + b.i < %1")
                .arg(n));
}

// The stock benches' cards: 10 warehouses D0 .. D9 and 1,000 stock cards STK0000 .. STK0999 of
// 100 models, over a bench_n of at least 1,000 numbers.
inline void depoVeStokKartlari(DbConnection& db)
{
    db.startTransaction();
    db.exec(QStringLiteral("INSERT INTO sss_kr_depo (depokod, unvan) SELECT 'D' || i, 'Depo ' || i FROM bench_n WHERE i < 10"));
    db.exec(QStringLiteral("INSERT INTO sss_kr_stokkart (stokkod, modelkod, unvan, olcu_birimi, aktif) "
                           "SELECT 'STK' || LPAD(i, 4, '0'), 'MDL' || LPAD(MOD(i, 100), 3, '0'), 'Stok ' || i, 'Adet', 1 "
                           "FROM bench_n WHERE i < 1000"));
    db.commit();
}

// A kind of document for belgeleriYaz: its header and line tables, the header's own columns
// and their values over bench_n's `i`, the lines' own columns and values over `a.i`, `b.i`.
struct BelgeTuru {
    const char *head, *line, *headCols, *headVals, *lineCols, *lineVals;
    int count;
};

// Each kind's `count` documents of a line per bench_n number (1 to 5 pieces of stock `stok`),
// dated over 2026, numbered on from one kind to the next; one transaction a kind.
inline void belgeleriYaz(DbConnection& db, const QList<BelgeTuru>& kinds, const QString& stok)
{
    int first = 0;
    for (const BelgeTuru& k : kinds) {
        db.startTransaction();
        db.exec(QStringLiteral("INSERT INTO %1 (hareketno, tarih, %2) SELECT i + %3, DATE '2026-01-01' + MOD(i, 365), %4 "
                               "FROM bench_n WHERE i < %5")
                    .arg(QLatin1String(k.head), QLatin1String(k.headCols))
                    .arg(first + 1)
                    .arg(QLatin1String(k.headVals))
                    .arg(k.count));
        db.exec(QStringLiteral("INSERT INTO %1 (hareketno, sirano, stokkod, miktar, %2) SELECT a.i + %3, b.i + 1, %4, "
                               "1 + MOD(b.i, 5), %5 FROM bench_n a CROSS JOIN bench_n b WHERE a.i < %6")
                    .arg(QLatin1String(k.line), QLatin1String(k.lineCols))
                    .arg(first + 1)
                    .arg(stok, QLatin1String(k.lineVals))
                    .arg(k.count));
        db.commit();
        first += k.count;
    }
}

// Runs a query to its end, reading the first `columns` values of each row the way a grid
// shows them: the row count.
inline int readRows(DbConnection& db, const QString& sql, int columns, const QVariantMap& binds = {})
{
    SqlQuery q = db.query(sql);
    q.bindAll(binds).exec();
    int n = 0;
    while (q.next()) {
        for (int c = 0; c < columns; ++c)
            (void)q.value(c);
        ++n;
    }
    return n;
}

// Runs a query and keeps the first `columns` values of every row, the way a table is filled:
// the row count.
inline int loadRows(DbConnection& db, const QString& sql, int columns)
{
    SqlQuery q = db.query(sql);
    q.exec();
    std::vector<QVariantList> v;
    while (q.next()) {
        QVariantList r;
        for (int c = 0; c < columns; ++c)
            r << q.value(c);
        v.push_back(std::move(r));
    }
    return int(v.size());
}

// Runs a query to its end and counts its rows (a list read the way a screen reads it).
inline int countRows(DbConnection& db, const QString& sql, const QVariantMap& binds = {})
{
    return readRows(db, sql, 0, binds);
}

// Runs both once for warm caches, then times each once more: the two times in ms.
inline std::pair<double, double> timePair(const std::function<void()>& a, const std::function<void()>& b)
{
    a();
    b();
    const double ta = timeIt(a);
    return {ta, timeIt(b)};
}

// Times `a` and `b` in turn, `rounds` times: the best time of each (the caller warms the
// caches first where it should).
inline std::pair<double, double> bestOf(int rounds, const std::function<void()>& a, const std::function<void()>& b)
{
    double ta = 1e300, tb = 1e300;
    for (int i = 0; i < rounds; ++i) {
        ta = std::min(ta, timeIt(a));
        tb = std::min(tb, timeIt(b));
    }
    return {ta, tb};
}

// A save against its plain writes: one warm-up of each, then `saves` of each. `plain` gets 0
// for its warm-up, then 1 .. saves (to number its rows). The two total times in ms.
inline std::pair<double, double> timeSaves(int saves, const std::function<void()>& ours,
                                           const std::function<void(int)>& plain)
{
    ours();
    plain(0);
    const double t = timeIt([&] {
        for (int i = 0; i < saves; ++i)
            ours();
    });
    return {t, timeIt([&] {
                for (int i = 1; i <= saves; ++i)
                    plain(i);
            })};
}

// Fresh selectivity for the indexes of the tables just filled.
inline void refreshStatistics(DbConnection& db)
{
    SqlQuery q = db.query(QStringLiteral("SELECT TRIM(rdb$index_name) FROM rdb$indices WHERE rdb$system_flag = 0"));
    q.exec();
    QStringList names;
    while (q.next())
        names << q.value(0).toString();
    for (const QString& n : names)
        db.exec(QStringLiteral("SET STATISTICS INDEX %1").arg(n));
}

// A scan against its plain read on a document growing to 10 and to 500 lines: ten of each at
// both sizes (the codes 0 .. 999 in turn), both ratios (scan / plain) and their growth
// printed under `ne`.
inline void satirBuyumesi(const char* ne, const std::function<int()>& satirlar, const std::function<void(int)>& tara,
                          const std::function<void(int)>& duz)
{
    double oran10 = 0, oran500 = 0;
    int sira = 0;
    for (const int hedef : {10, 500}) {
        while (satirlar() < hedef - 10)
            tara(sira++ % 1000);
        double s = 0, p = 0;
        for (int k = 0; k < 10; ++k) {
            s += timeIt([&] { tara(sira % 1000); });
            p += timeIt([&] { duz(sira % 1000); });
            ++sira;
        }
        std::printf("%s, growing to %d lines  scan %7.3f ms  plain reads %7.3f ms  ratio %.2f\n", ne, satirlar(), s / 10,
                    p / 10, s / p);
        (hedef == 10 ? oran10 : oran500) = s / p;
    }
    std::printf("growth from 10 to 500 lines: %.2f\n", oran500 / oran10);
}

} // namespace talvo::bench
