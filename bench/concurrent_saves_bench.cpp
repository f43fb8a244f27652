// Several workstations saving invoices with their vouchers on one company database at once,
// on the embedded engine (SuperClassic, one file) and on a Firebird server on loopback,
// beside one workstation alone. Prints saves per second, time per save and retries per
// save, and whether every number stayed gap-free and unique.
// Run: build/bin/bench_concurrent_saves [saves per workstation = 150] [longest pause ms = 300]
#include "bench/SaveLoad.h"
#include "platform/testing/FirebirdServer.h"
#include "platform/testing/TestDb.h"

#include <QApplication>
#include <cstdio>

using namespace talvo;
using talvo::testing::FirebirdServer;
using talvo::testing::TempCompanyDb;

namespace {

// Measures one setup on a company database of its own, so no run sees numbers drawn by an earlier
// one. paramsFor turns the database path into connection parameters, which is all that differs
// between embedded and server.
bool run(const char* label, const std::function<ConnectionParams(const QString&)>& paramsFor, int processes,
         int saves, int maxPause)
{
    TempCompanyDb company;
    const ConnectionParams params = paramsFor(company.path());
    {
        // The inner block ends this connection before the workers start, so it does not count as
        // one more client during the measurement.
        DbConnection db(QStringLiteral("hazirlik"));
        db.open(params);
        saveload::prepareCompany(db);
    }
    const saveload::RunResult r =
        saveload::runWorkers(QStringLiteral(TALVO_SAVE_WORKER), params, processes, saves, maxPause);
    DbConnection check(QStringLiteral("denetim"));
    check.open(params);
    const QStringList problems = saveload::numberProblems(check, r.saved);
    const int expected = processes * saves;
    // The rate divides by wall time and the time per save by busyMs, so they are not reciprocals:
    // 600 saves in 120,000 ms give 5.00 saves/s, while a busyMs of 90,000 gives 150.0 ms/save.
    // With nothing saved, the per-save figures print as 0 instead of dividing by zero.
    std::printf("%-10s %d x %3d  saved %4d/%4d  %6.1f s  %6.2f saves/s  %6.1f ms/save  retries %5lld (%.3f/save)  "
                "numbers %s\n",
                label, processes, saves, r.saved, expected, r.wallMs / 1000, r.saved / (r.wallMs / 1000),
                r.saved ? r.busyMs / r.saved : 0.0, r.retries, r.saved ? double(r.retries) / r.saved : 0.0,
                problems.isEmpty() ? "consecutive, none repeated" : qPrintable(problems.join(QStringLiteral("; "))));
    for (const QString& e : r.errors)
        std::printf("    %s\n", qPrintable(e));
    // Shows the finished result before the next long run, even when the output goes to a pipe or
    // file.
    std::fflush(stdout);
    return r.saved == expected && problems.isEmpty() && r.errors.isEmpty();
}

} // namespace

int main(int argc, char** argv)
{
    // Must be set before QApplication is constructed, which loads the platform plugin. As with the
    // two variables below, a value already in the environment wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("TALVO_FIREBIRD_ROOT"))
        qputenv("TALVO_FIREBIRD_ROOT", TALVO_BUILD_FIREBIRD_ROOT);
    if (qEnvironmentVariableIsEmpty("TALVO_TEMPLATE_DB"))
        qputenv("TALVO_TEMPLATE_DB", TALVO_BUILD_TEST_TEMPLATE);
    QApplication app(argc, argv);
    initFirebirdEnvironment(QString());
    const int saves = argc > 1 ? std::atoi(argv[1]) : 150;
    const int maxPause = argc > 2 ? std::atoi(argv[2]) : 300;
    std::printf("invoices of %d lines with two vouchers each, pauses of 0..%d ms between saves\n", saveload::kLines,
                maxPause);

    bool ok = true;
    const auto embedded = [](const QString& path) { return talvo::testing::localParams(path); };
    // &= evaluates its right side even when ok is already false, so a failed run does not stop the
    // later ones; && would skip them.
    ok &= run("embedded", embedded, 1, saves, maxPause);
    ok &= run("embedded", embedded, 4, saves, maxPause);

    // Without a server the embedded results alone decide the exit code.
    if (!FirebirdServer::unavailableReason().isEmpty()) {
        std::printf("server: %s\n", qPrintable(FirebirdServer::unavailableReason()));
        return ok ? 0 : 1;
    }
    FirebirdServer server;
    server.start();
    const auto remote = [&](const QString& path) { return server.paramsFor(path); };
    ok &= run("server", remote, 1, saves, maxPause);
    ok &= run("server", remote, 4, saves, maxPause);
    return ok ? 0 : 1;
}
