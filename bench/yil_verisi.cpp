// Grows a company database (the demo company, as a rule) by a year of data, to try the
// program at size: talvo_yil_verisi <company database> [scale = 1] [--demo]; with --demo the
// demo company's own rows go in first (on a fresh copy of the template).
#include "bench/BenchOrtak.h"
#include "bench/YilVerisi.h"
#include "core/Dm.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <cstdio>

using namespace talvo;

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 2 || !QFileInfo::exists(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "usage: talvo_yil_verisi <company database> [scale = 1] [--demo]\n");
        return 2;
    }
    bench::initBench();
    const double olcek = argc > 2 && std::atof(argv[2]) > 0 ? std::atof(argv[2]) : 1.0;
    const bool demo = argc > 2 && QString::fromLocal8Bit(argv[argc - 1]) == QLatin1String("--demo");
    try {
        TDm dm;
        dm.DbYolu = QFileInfo(QString::fromLocal8Bit(argv[1])).absoluteFilePath();
        dm.Acilis();
        if (demo) {
            bench::demoyuBuyut(dm.DbWrite, olcek);
        } else {
            const bench::YilOlcusu o = bench::YilOlcusu::olcekli(olcek);
            const double t = bench::timeIt([&] { bench::yilVerisiYaz(dm.DbWrite, o); });
            std::printf("%d stock cards, %d accounts, %d ledger rows, %d movement lines, %d cheques, %d invoices added "
                        "in %.1f s\n",
                        o.stokKarti, o.cari, o.defter, o.hareketSatiri, o.cek, o.fatura, t / 1000);
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
