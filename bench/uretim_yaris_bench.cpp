// Two workstations (processes) racing for the same pieces, on the embedded engine and on a
// Firebird server on loopback: in each round both take, at the same moment, all 20 open
// pieces of one production-order line through the station-movement save. Prints per engine
// the rounds, the winners and the refused, the retries and the time per round, and what, if
// anything, went wrong with the lines (over-taken, below 0, movements not adding up).
// Run: build/bin/bench_uretim_yaris [rounds = 50] [round ms = 150]
#include "bench/BenchOrtak.h"
#include "bench/UretimYaris.h"
#include "platform/testing/FirebirdServer.h"
#include "platform/testing/TestDb.h"

#include <QCoreApplication>
#include <cstdio>

using namespace talvo;
using talvo::testing::FirebirdServer;
using talvo::testing::TempCompanyDb;

namespace {

bool run(const char* label, const std::function<ConnectionParams(const QString&)>& paramsFor, int turlar, int ara)
{
    TempCompanyDb company;
    const ConnectionParams params = paramsFor(company.path());
    {
        DbConnection db(QStringLiteral("hazirlik"));
        db.open(params);
        uretimyaris::hazirla(db, turlar);
    }
    const uretimyaris::Sonuc r =
        uretimyaris::calistir(QStringLiteral(TALVO_URETIM_YARIS_ISCI), params, 2, turlar, ara);
    DbConnection check(QStringLiteral("denetim"));
    check.open(params);
    const QStringList sorun = uretimyaris::sorunlar(check, turlar);
    std::printf("%-10s %3d rounds  won %3d  refused %3d  retries %3lld  %6.1f s  lines %s\n", label, turlar, r.alinan,
                r.reddedilen, r.denemeler, r.duvarMs / 1000,
                sorun.isEmpty() ? "never over-taken, none below 0" : qPrintable(sorun.join(QStringLiteral("; "))));
    for (const QString& e : r.hatalar)
        std::printf("    %s\n", qPrintable(e));
    std::fflush(stdout);
    return r.alinan == turlar && r.reddedilen == turlar && sorun.isEmpty() && r.hatalar.isEmpty();
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    bench::initBench();
    const int turlar = argc > 1 ? std::atoi(argv[1]) : 50;
    const int ara = argc > 2 ? std::atoi(argv[2]) : 150;
    std::printf("two workstations, each round both take the same open %g pieces, rounds %d ms apart\n",
                uretimyaris::kAcik, ara);
    bool ok = run("embedded", [](const QString& path) { return talvo::testing::localParams(path); }, turlar, ara);
    if (!FirebirdServer::unavailableReason().isEmpty()) {
        std::printf("server: %s\n", qPrintable(FirebirdServer::unavailableReason()));
        return ok ? 0 : 1;
    }
    FirebirdServer server;
    server.start();
    ok &= run("server", [&](const QString& path) { return server.paramsFor(path); }, turlar, ara);
    return ok ? 0 : 1;
}
