// Two workstations (processes) changing the same bordro at once, on the embedded engine and on
// a Firebird server on loopback: in each round both load one cheque receipt at the same moment
// and save a change of it a moment later. Prints per engine the changes saved and refused as
// stale, the retries and the time, and what, if anything, is wrong with the bordros (ledger
// rows or vouchers twice or missing).
// Run: build/bin/bench_bordro_yaris [rounds = 50] [round ms = 150]
#include "bench/BenchOrtak.h"
#include "bench/BordroYaris.h"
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
    const QString isci = QStringLiteral(TALVO_BORDRO_YARIS_ISCI);
    bordroyaris::hazirla(isci, params, turlar);
    const bordroyaris::Sonuc r = bordroyaris::calistir(isci, params, 2, turlar, ara);
    DbConnection check(QStringLiteral("denetim"));
    check.open(params);
    const QStringList sorun = bordroyaris::sorunlar(check, turlar);
    std::printf("%-10s %3d rounds  saved %3d  refused as stale %3d  retries %3lld  %6.1f s  bordros %s\n", label, turlar,
                r.kaydedilen, r.reddedilen, r.denemeler, r.duvarMs / 1000,
                sorun.isEmpty() ? "one set of ledger rows and one voucher each" : qPrintable(sorun.join(QStringLiteral("; "))));
    for (const QString& e : r.hatalar)
        std::printf("    %s\n", qPrintable(e));
    std::fflush(stdout);
    return r.kaydedilen + r.reddedilen == 2 * turlar && r.kaydedilen >= turlar && sorun.isEmpty() && r.hatalar.isEmpty();
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    bench::initBench();
    const int turlar = argc > 1 ? std::atoi(argv[1]) : 50;
    const int ara = argc > 2 ? std::atoi(argv[2]) : 150;
    std::printf("two workstations, each round both change the same cheque receipt, rounds %d ms apart\n", ara);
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
