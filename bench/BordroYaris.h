#pragma once
// Two workstations changing the same bordro at once, for the bench and its test: a company of
// `turlar` cheque receipts of a customer, two cheques each. In round r every worker process
// loads bordro r at the same moment, changes its first cheque's amount and saves a moment
// later. Whoever saves second saves from a copy the first made stale: refused, or (when it
// loaded after the first's save) saved after it. Either way each bordro must end with one
// live ledger row per cheque and one voucher.
#include "core/Dm.h"

#include <QStringList>

namespace talvo::bordroyaris {

// The accounts and the `turlar` bordros, saved through the bordro engine on `p` by one run of
// the worker program.
void hazirla(const QString& isciProgrami, const ConnectionParams& p, int turlar);

struct Sonuc {
    int kaydedilen = 0;    // changes saved
    int reddedilen = 0;    // changes refused as made from a stale copy
    qint64 denemeler = 0;  // retries after a row conflict, summed over the workers
    double duvarMs = 0;
    QStringList hatalar;   // anything else a worker reported
};
// Starts `isciler` copies of the worker program at once; round r begins for all of them at the
// same moment, `araMs` after round r - 1.
Sonuc calistir(const QString& isciProgrami, const ConnectionParams& p, int isciler, int turlar, int araMs);
// What is wrong with the bordros after the race: ledger rows or vouchers twice, or missing.
QStringList sorunlar(DbConnection& db, int turlar);

// The worker program: <database> <server or -> <rounds> <start, ms since the epoch>
// <round ms>, or <database> <server or -> hazirla <rounds>; a server's password comes on
// standard input. Prints "kaydedilen N reddedilen N hata N
// denemeler N".
int isciMain(const QStringList& args);

} // namespace talvo::bordroyaris
