#pragma once
// Workstations racing for the same pieces, for the bench and its test: an order whose every
// line has 20 open pieces; in round r every worker process saves, at the same moment, a
// station movement that takes all 20 of line r. One must win each round, the others must be
// refused, and no line may end over-taken or below 0.
#include "core/Dm.h"

#include <QStringList>

namespace talvo::uretimyaris {

constexpr double kAcik = 20;   // open pieces of every order line

// The kind, stock card, subcontractor and order of `turlar` lines; once on a fresh company.
void hazirla(DbConnection& db, int turlar);

struct Sonuc {
    int alinan = 0;        // saves that took the 20
    int reddedilen = 0;    // saves refused because the line had nothing left
    qint64 denemeler = 0;  // retries after a row conflict, summed over the workers
    double duvarMs = 0;    // from the first start to the last end
    QStringList hatalar;   // anything else a worker reported
};
// Starts `isciler` copies of the worker program at once; round r begins for all of them at the
// same moment, `araMs` after round r - 1.
Sonuc calistir(const QString& isciProgrami, const ConnectionParams& p, int isciler, int turlar, int araMs);
// What is wrong with the order's lines after `turlar` rounds; empty when nothing is.
QStringList sorunlar(DbConnection& db, int turlar);

// The worker program: <database> <server or -> <rounds> <start, ms since the epoch> <round ms>;
// a server's password comes on standard input. Prints "alinan N reddedilen N hata N
// denemeler N".
int isciMain(const QStringList& args);

} // namespace talvo::uretimyaris
