#pragma once
// What the bench_yil_* benches open: the company grown to a year of data (or the one named),
// the way a bench's main starts.
#include "bench/BenchOrtak.h"
#include "bench/YilVerisi.h"
#include "core/Dm.h"
#include "platform/testing/TestDb.h"

#include <QString>
#include <cstdlib>
#include <memory>

namespace talvo::bench {

// argv: [scale = 1] [grown company]
struct YilSirketi {
    YilSirketi(int argc, char** argv)
    {
        initBench();
        kopya = std::make_unique<talvo::testing::TempCompanyDb>();
        yilSirketiniAc(dm, argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString(), kopya->path(),
                       argc > 1 ? std::atof(argv[1]) : 1.0);
    }
    std::unique_ptr<talvo::testing::TempCompanyDb> kopya;
    TDm dm;
};

} // namespace talvo::bench
