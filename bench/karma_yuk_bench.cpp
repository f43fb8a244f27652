// Several workstations (separate processes) saving on one company at once, under a watchdog
// that stops a run making no progress for 60 s and prints every process's stack.
//
//   bench_karma_yuk tekrar [runs = 20] [workstations = 4] [sales = 150] [pause ms = 0]
//     closed sales only, repeated on the embedded engine and on a loopback server, each run on a
//     fresh company, every number, stock quantity, ledger row and voucher checked afterwards;
//   bench_karma_yuk karma [saves per workstation = 40] [pause ms = 50]
//     the mixed load (closed sales, cash receipts, stock transfers, station slips, every
//     workstation taking the kinds in turn) on a loopback server at 1, 2, 4 and 8 workstations:
//     saves per second and p95 per kind; then cash receipts alone and beside production slips,
//     and the ratio of the cash receipts' p95.
// Exits non-zero when a run stuck, a save was refused or a check failed.
#include "bench/BenchOrtak.h"
#include "bench/KarmaYuk.h"
#include "platform/testing/FirebirdServer.h"
#include "platform/testing/TestDb.h"

#include <QApplication>
#include <QFile>
#include <cstdio>
#include <functional>

using namespace talvo;
using talvo::testing::FirebirdServer;
using talvo::testing::TempCompanyDb;
namespace ky = talvo::karmayuk;

namespace {

// The worker beside this program (a copy of an older build measures with its own), else the
// one of this build.
QString isciProgrami()
{
    const QString yaninda = QCoreApplication::applicationDirPath() + QStringLiteral("/talvo_karma_yuk_worker");
    return QFile::exists(yaninda) ? yaninda : QStringLiteral(TALVO_KARMA_YUK_ISCI);
}

struct Calisma {
    ky::Sonuc sonuc;
    QStringList sorunlar;
    bool iyi() const { return !sonuc.takildi && sonuc.reddedilen == 0 && sonuc.hatalar.isEmpty() && sorunlar.isEmpty(); }
};

Calisma calis(const std::function<ConnectionParams(const QString&)>& baglanti, const QList<ky::Is>& isler)
{
    TempCompanyDb company;
    const ConnectionParams p = baglanti(company.path());
    {
        DbConnection db(QStringLiteral("hazirlik"));
        db.open(p);
        ky::hazirla(db, int(isler.size()));
    }
    Calisma c;
    c.sonuc = ky::calistir(isciProgrami(), p, isler);
    if (!c.sonuc.takildi) {
        DbConnection db(QStringLiteral("denetim"));
        db.open(p);
        c.sorunlar = ky::sorunlar(db, c.sonuc);
    }
    return c;
}

void hatalariYaz(const Calisma& c)
{
    for (const QString& e : c.sonuc.hatalar)
        std::printf("    %s\n", qPrintable(e));
    for (const QString& e : c.sorunlar)
        std::printf("    sorun: %s\n", qPrintable(e));
}

int tekrar(int kosu, int isci, int satis, int ara, FirebirdServer* server)
{
    std::printf("closed sales of %d lines, %d workstations x %d, pauses 0..%d ms, %d runs per engine\n",
                ky::kSatisSatiri, isci, satis, ara, kosu);
    bool iyi = true;
    const auto motor = [&](const char* ad, const std::function<ConnectionParams(const QString&)>& baglanti) {
        int takilan = 0, kotu = 0;
        double enUzun = 0, toplam = 0;
        for (int k = 1; k <= kosu; ++k) {
            const Calisma c = calis(baglanti, QList<ky::Is>(isci, ky::Is{QStringLiteral("S"), satis, ara}));
            const ky::TurSonucu t = c.sonuc.turler.value(u'S');
            std::printf("%-8s run %2d: %4d/%4d saved, %6.1f s, %5.2f sales/s, p95 %6.0f ms, retries %lld, waits "
                        "%lld, %s\n",
                        ad, k, t.kaydedilen, isci * satis, c.sonuc.duvarMs / 1000,
                        t.kaydedilen / (c.sonuc.duvarMs / 1000), t.p95(), c.sonuc.tekrarlar, c.sonuc.beklemeler,
                        c.sonuc.takildi ? "STUCK" : (c.iyi() ? "exact" : "WRONG"));
            hatalariYaz(c);
            std::fflush(stdout);
            takilan += c.sonuc.takildi;
            kotu += !c.iyi();
            toplam += c.sonuc.duvarMs;
            enUzun = std::max(enUzun, c.sonuc.duvarMs);
        }
        std::printf("%-8s %d runs: %d stuck, %d not exact; mean %.1f s, longest %.1f s\n\n", ad, kosu, takilan, kotu,
                    toplam / kosu / 1000, enUzun / 1000);
        iyi &= kotu == 0;
    };
    motor("embedded", [](const QString& yol) { return talvo::testing::localParams(yol); });
    if (server)
        motor("server", [&](const QString& yol) { return server->paramsFor(yol); });
    return iyi ? 0 : 1;
}

int karma(int kayit, int ara, FirebirdServer* server)
{
    if (!server) {
        std::printf("no server: the mixed load runs on a loopback server\n");
        return 1;
    }
    const auto baglanti = [&](const QString& yol) { return server->paramsFor(yol); };
    std::printf("mixed load on a loopback server: every workstation saves %d documents taking the kinds in turn, "
                "pauses 0..%d ms\n",
                kayit, ara);
    bool iyi = true;
    for (int n : {1, 2, 4, 8}) {
        const Calisma c = calis(baglanti, QList<ky::Is>(n, ky::Is{QStringLiteral("SKNI"), kayit, ara}));
        std::printf("%d workstation(s): %d saved, %d refused, %.1f s, retries %lld, waits %lld%s\n", n,
                    c.sonuc.kaydedilen, c.sonuc.reddedilen, c.sonuc.duvarMs / 1000, c.sonuc.tekrarlar,
                    c.sonuc.beklemeler, c.sonuc.takildi ? ", STUCK" : "");
        for (const ky::Tur t : {ky::Tur::KapaliSatis, ky::Tur::KasaTahsil, ky::Tur::Nakil, ky::Tur::Istasyon}) {
            const ky::TurSonucu s = c.sonuc.turler.value(QChar(char(t)));
            std::printf("    %-13s %4d saved  %6.2f /s  p95 %6.0f ms\n", qPrintable(ky::turAdi(t)), s.kaydedilen,
                        s.kaydedilen / (c.sonuc.duvarMs / 1000), s.p95());
        }
        hatalariYaz(c);
        std::fflush(stdout);
        iyi &= c.iyi();
    }
    // cash receipts at two workstations, alone and beside four production workstations
    const QList<ky::Is> kasa(2, ky::Is{QStringLiteral("K"), kayit, ara});
    const Calisma yalniz = calis(baglanti, kasa);
    const Calisma yanyana = calis(baglanti, kasa + QList<ky::Is>(4, ky::Is{QStringLiteral("I"), kayit, ara}));
    const double p1 = yalniz.sonuc.turler.value(u'K').p95(), p2 = yanyana.sonuc.turler.value(u'K').p95();
    std::printf("cash receipts, 2 workstations: p95 %.0f ms alone, %.0f ms beside 4 production workstations "
                "(%.0f slips/s): ratio %.2f\n",
                p1, p2,
                yanyana.sonuc.turler.value(u'I').kaydedilen / (yanyana.sonuc.duvarMs / 1000), p1 > 0 ? p2 / p1 : 0.0);
    hatalariYaz(yalniz);
    hatalariYaz(yanyana);
    iyi &= yalniz.iyi() && yanyana.iyi();
    return iyi ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    bench::initBench();
    const QString kip = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("karma");
    const auto arg = [&](int i, int varsayilan) { return argc > i ? std::atoi(argv[i]) : varsayilan; };

    std::unique_ptr<FirebirdServer> server;
    if (FirebirdServer::unavailableReason().isEmpty()) {
        server = std::make_unique<FirebirdServer>();
        server->start();
    } else {
        std::printf("server: %s\n", qPrintable(FirebirdServer::unavailableReason()));
    }
    if (kip == QLatin1String("tekrar"))
        return tekrar(arg(2, 20), arg(3, 4), arg(4, 150), arg(5, 0), server.get());
    if (kip == QLatin1String("karma"))
        return karma(arg(2, 40), arg(3, 50), server.get());
    std::fprintf(stderr, "kullanım: bench_karma_yuk tekrar|karma ...\n");
    return 2;
}
