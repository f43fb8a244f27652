#pragma once
// A bench's company: a fresh copy of the test template, opened by the data module (as the
// user given, when one is), which is then the program's data module.
#include "core/Dm.h"
#include "platform/testing/TestDb.h"

namespace talvo::bench {

struct BenchSirketi {
    talvo::testing::TempCompanyDb company;
    TDm dm;
    explicit BenchSirketi(const QString& kullanici = {})
    {
        dm.openConnections(company.params());
        if (!kullanici.isEmpty())
            dm.glbKullaniciAdi = kullanici;
        Dm = &dm;
    }
    ~BenchSirketi()
    {
        if (Dm == &dm)
            Dm = nullptr;
    }
    BenchSirketi(const BenchSirketi&) = delete;
    BenchSirketi& operator=(const BenchSirketi&) = delete;
};

} // namespace talvo::bench
