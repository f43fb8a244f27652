#pragma once
// What the benchmarks share: timing, the environment of a run and the set-wise filling of
// movement tables from a table of 1000 numbers.
#include "platform/Database.h"

#include <QElapsedTimer>
#include <QStringList>
#include <cstdio>
#include <functional>
#include <utility>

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
    db.startTransaction();
    for (int i = 0; i < n; ++i)
        db.exec(QStringLiteral("INSERT INTO bench_n (i) VALUES (%1)").arg(i));
    db.commit();
}

// Runs a query to its end and counts its rows (a list read the way a screen reads it).
inline int countRows(DbConnection& db, const QString& sql, const QVariantMap& binds = {})
{
    SqlQuery q = db.query(sql);
    q.bindAll(binds).exec();
    int n = 0;
    while (q.next())
        ++n;
    return n;
}

// Runs both once for warm caches, then times each once more: the two times in ms.
inline std::pair<double, double> timePair(const std::function<void()>& a, const std::function<void()>& b)
{
    a();
    b();
    const double ta = timeIt(a);
    return {ta, timeIt(b)};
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

} // namespace talvo::bench
