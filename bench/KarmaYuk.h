#pragma once
// Several workstations saving the documents of a working day on one company at once, for the
// benches and their test: closed sales (despatch, invoice, ledger, vouchers and the closing
// cash receipt), cash receipts, stock transfers and production station slips, each through
// its own service. Worker processes save them; a watchdog stops a run that makes no progress
// and prints every process's stack; afterwards every number, stock quantity, ledger row and
// voucher is checked.
#include "core/Dm.h"

#include <QHash>
#include <QList>
#include <QStringList>

namespace talvo::karmayuk {

// The kinds of document, by their letter on a worker's command line.
enum class Tur : char { KapaliSatis = 'S', KasaTahsil = 'K', Nakil = 'N', Istasyon = 'I' };
QString turAdi(Tur t);
constexpr int kSatisSatiri = 10;     // lines of a closed sale
constexpr int kNakilSatiri = 10;     // lines of a stock transfer
constexpr int kIstasyonSatiri = 5;   // lines of a station slip

// The cards, accounts and production orders the saves need (`isciler` workers at most);
// once on a fresh copy of the template.
void hazirla(DbConnection& db, int isciler);

// One workstation: which kinds it saves (in turn), how many, and its pauses.
struct Is {
    QString turler;   // e.g. "S" or "SKNI"
    int kayit = 0;
    int araMs = 0;    // random pause of 0..araMs between saves
};

struct TurSonucu {
    int kaydedilen = 0;
    int reddedilen = 0;
    QList<double> sureler;   // ms of every save that got through
    double p95() const;
};

struct Sonuc {
    QHash<QChar, TurSonucu> turler;
    int kaydedilen = 0, reddedilen = 0;
    qint64 tekrarlar = 0;   // saves run again after a conflict
    qint64 beklemeler = 0;  // counter draws that waited for another save and went on
    double duvarMs = 0;     // from the common start to the last worker's end
    bool takildi = false;   // the watchdog stopped the run
    QStringList hatalar;
};

// Starts one worker process per entry of `isler` at once and waits for them; when no worker
// reports a save for `ilerlemesizMs`, prints every worker's stack (gdb), kills them and marks
// the run stuck.
Sonuc calistir(const QString& isciProgrami, const ConnectionParams& p, const QList<Is>& isler,
               int ilerlemesizMs = 60000);

// What is wrong with the documents after the run: every number consecutive and once, the
// stock, the ledger and the vouchers exact for the saves counted in `s`. Empty when nothing.
QStringList sorunlar(DbConnection& db, const Sonuc& s);

// The worker program: <database> <server or -> <worker no> <kinds> <saves> <pause ms> <start,
// ms since the epoch>; a server's password comes on standard input. Prints "ok <kind> <ms>"
// after every save ("red <kind>" after a refusal) and "bitti kaydedilen N reddedilen N tekrar N
// bekleme N son <ms since the epoch>" at the end.
int isciMain(const QStringList& args);

} // namespace talvo::karmayuk
