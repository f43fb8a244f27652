#pragma once
// Several workstations saving at once, for the bench and its test: a document-shaped save
// (an invoice of 20 lines and its vouchers in one write transaction), worker processes that
// repeat it on one company database, and the check that every number stayed gap-free and
// unique afterwards.
#include "core/Dm.h"

#include <QStringList>

#include <functional>
#include <memory>

class QProcess;
class QTemporaryDir;

namespace talvo::saveload {

constexpr int kLines = 20;

// The cards the saves post to; once on a fresh copy of the template.
void prepareCompany(DbConnection& db);
// One invoice of kLines lines and its two vouchers, as the invoice forms save it: the
// invoice's number is drawn first, so a conflict comes before the save has done much.
qint64 saveInvoice(TDm& dm, int seq);

struct RunResult {
    int saved = 0;
    int failed = 0;
    qint64 retries = 0;
    double busyMs = 0;   // time spent inside saves, summed over the workers
    double wallMs = 0;   // from the first start to the last end
    QStringList errors;
};
// Starts `processes` copies of the worker program at once, each saving `saves` invoices with
// random pauses of 0..maxPauseMs between them, and waits for all of them.
RunResult runWorkers(const QString& workerProgram, const ConnectionParams& params, int processes, int saves,
                     int maxPauseMs);
// What is wrong with the numbers after `expected` invoices; empty when nothing is.
QStringList numberProblems(DbConnection& db, int expected);

// The worker program: <database> <server or -> <saves> <max pause ms>; a server's password
// comes on standard input. Prints "saved N failed N retries N busy_ms X".
int workerMain(const QStringList& args);

// main() of a worker program: an offscreen application on the Firebird root `firebirdRoot`
// (unless the environment names another) running `work` on the program's arguments.
int workerProgram(int argc, char** argv, const char* firebirdRoot, const std::function<int(const QStringList&)>& work);

// What one worker process left behind.
struct WorkerOutput {
    int exitCode = -1;
    bool finished = false;   // false: killed after the time-out
    QString out, err;
};
// Starts `program` with `args`, handing it the password on standard input (never on a command
// line); nullptr when it did not start, with why in `errors`.
std::unique_ptr<QProcess> startProcess(const QString& program, const QStringList& args, const QString& password,
                                       QStringList& errors);
// Starts `processes` copies of `program` with `args` at once, handing each the password on
// standard input (never on a command line), and waits up to `timeoutMs` for each. Workers
// that did not start are left out, with why in `errors`.
QList<WorkerOutput> runProcesses(const QString& program, const QStringList& args, const QString& password,
                                 int processes, int timeoutMs, QStringList& errors);
// Workers racing round by round: `processes` copies of `program` get <database> <server or ->
// <rounds> <start, ms since the epoch> <round ms> and begin round r all at the same moment,
// `roundMs` after round r - 1 (the first once every worker had time to open the company).
// Each prints one summary line of words and counts ("won 3 refused 2 errors 0 retries 1");
// the counts of `words` are summed over the workers. A worker without the line, with a
// non-zero exit or with a count above 0 under the word `errorWord` goes into `errors`.
struct RoundsResult {
    QList<qint64> counts;   // by `words`
    double wallMs = 0;      // from the first start to the last end
};
RoundsResult runRounds(const QString& program, const ConnectionParams& p, int processes, int rounds, int roundMs,
                       const QStringList& words, const QString& errorWord, QStringList& errors);

// A worker's side: the password from standard input into a settings file only this process
// reads (in `dir`, which outlives the session), then `dm` opens `database` (on `server` when
// it is not empty) as the program does. False when the file cannot be written; throws Error.
bool openAsWorker(TDm& dm, const QTemporaryDir& dir, const QString& database, const QString& server);

} // namespace talvo::saveload
