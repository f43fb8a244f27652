// The approval list of change requests over 100,000 requests between two dates, against
// the same rows read by a plain SELECT into nothing. Prints the ratio (list / plain);
// run: build/bin/bench_istek [requests]
#include "administration/IstekService.h"
#include "core/Dm.h"
#include "platform/MemTable.h"
#include "platform/testing/TestDb.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstdio>

using namespace talvo;

namespace {

// Returns milliseconds with their fraction: 2500000 ns become 2.5.
double timeIt(const std::function<void()>& fn)
{
    QElapsedTimer t;
    t.start();
    fn();
    return double(t.nsecsElapsed()) / 1e6;
}

// Requests made set-wise from a table of 1000 numbers, spread over a year and five users.
void fill(DbConnection& db, int n)
{
    // Created ahead of the explicit transaction, because Firebird lets statements use a new table
    // only once its creation is committed.
    db.exec(QStringLiteral("CREATE TABLE bench_n (i INTEGER)"));
    db.startTransaction();
    for (int i = 0; i < 1000; ++i)
        db.exec(QStringLiteral("INSERT INTO bench_n (i) VALUES (%1)").arg(i));
    db.commit();
    db.startTransaction();
    // The first condition cuts the join down to the thousands needed and the second sets the exact
    // count: 2500 admits a.i 0 to 2, then stops at request 2500. Dates stay within 2026, as a.i =
    // 2 and b.i = 5 give day offset 19, January 20. onay follows a.i, so a whole block of a
    // thousand shares one state.
    db.exec(QStringLiteral("INSERT INTO istek (id, kullaniciadi, tarih, saat, tabloadi, hareketno, islem, aciklama, onay) "
                           "SELECT a.i * 1000 + b.i + 1, 'USER' || MOD(b.i, 5), DATE '2026-01-01' + MOD(a.i * 7 + b.i, 365), "
                           "TIME '10:00:00', 'Kasa Tahsil', b.i + 1, 1 + MOD(b.i, 2), 'Belge numarası yanlış', "
                           "MOD(a.i, 3) FROM bench_n a CROSS JOIN bench_n b WHERE a.i <= %1 / 1000 and a.i * 1000 + b.i < %1")
                .arg(n));
    db.commit();
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // The built-in paths apply only where the variable is unset, so a caller can point to others.
    // Both are set before the Firebird environment and the temporary database are started.
    if (qEnvironmentVariableIsEmpty("TALVO_FIREBIRD_ROOT"))
        qputenv("TALVO_FIREBIRD_ROOT", TALVO_BUILD_FIREBIRD_ROOT);
    if (qEnvironmentVariableIsEmpty("TALVO_TEMPLATE_DB"))
        qputenv("TALVO_TEMPLATE_DB", TALVO_BUILD_TEST_TEMPLATE);
    initFirebirdEnvironment(QString());
    const int n = argc > 1 ? std::atoi(argv[1]) : 100000;

    talvo::testing::TempCompanyDb company;
    TDm dm;
    dm.openConnections(company.params());
    fill(dm.DbWrite, n);
    const QDate t1(2026, 1, 1), t2(2026, 12, 31);

    MemTable mt;
    // The fields have to be in place before listele fills the table.
    IstekService::alanlariKur(mt, true);
    IstekService service(dm);
    service.listele(t1, t2, QString(), mt);   // warm the cache
    double list = 1e300, plain = 1e300;
    int rows = 0;
    for (int round = 0; round < 3; ++round) {
        list = std::min(list, timeIt([&] { service.listele(t1, t2, QString(), mt); }));
        plain = std::min(plain, timeIt([&] {
            SqlQuery q = dm.DbBaglanti.query(
                QStringLiteral("select id, tarih, saat, tabloadi, hareketno, islem, onay, aciklama, kullaniciadi "
                               "from istek where tarih between :t1 and :t2"));
            q.bind(QStringLiteral("t1"), t1).bind(QStringLiteral("t2"), t2).exec();
            // Reset in every round, so rows ends as the count of one read and can be compared with
            // mt.
            rows = 0;
            while (q.next())
                ++rows;
        }));
    }
    std::printf("approval list of %d requests (%d rows)  list %9.1f ms  plain select %9.1f ms  ratio %.2f\n", n,
                mt.rowCount(), list, plain, list / plain);
    // listele has run four times into the same table by now, so this also requires that mt holds
    // the rows of one run and not their sum.
    return mt.rowCount() == rows ? 0 : 1;
}
